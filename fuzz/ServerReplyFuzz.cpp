// libFuzzer target for the readers of the servers' replies and of the cached
// picture lists. Whatever the text, a reader either refuses it or returns
// what the text holds in full: counts that match the fields, numbers in their
// ranges, only safe picture names, and a cached list that reads back as it is
// written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "state/GameConstants.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

void CheckEntries(const RemoteImageEntry& e) { Check(ServerReplies::IsSafeImageName(e.fileName)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t fields = ServerReplies::Split(text).size();

    if (const auto entries = ServerReplies::ParseEntryList(text)) Check(entries->size() * 4 + 2 == fields);

    if (const auto rows = ServerReplies::ParseAirportStates(text)) {
        Check(rows->size() == static_cast<size_t>(GameConstants::AirportSlots));
        for (const AirportStateRow& row : *rows) {
            Check(row.state == 0 || row.state == 1);
            for (const float demand : {row.demandAScaled, row.demandBScaled})
                Check(std::isfinite(demand) && demand >= 0 && demand < 2147483648.0f && demand == std::trunc(demand));
        }
    }

    if (const auto lists = ServerReplies::ParseImageList(text)) {
        for (const auto& list : lists->lists)
            for (const RemoteImageEntry& e : list) {
                CheckEntries(e);
                Check(e.id != 1);
            }
        for (const std::string& name : lists->refusedNames) Check(!ServerReplies::IsSafeImageName(name));
    }

    for (int list = 0; list < 2; ++list) {
        const auto cached = ServerReplies::ParseCachedImageList(text, list);
        if (!cached) continue;
        const auto& entries = cached->lists[static_cast<size_t>(list)];
        for (const RemoteImageEntry& e : entries) CheckEntries(e);
        const auto again = ServerReplies::ParseCachedImageList(ServerReplies::FormatCachedImageList(entries, list), list);
        Check(again && again->lists[static_cast<size_t>(list)] == entries && again->refusedNames.empty());
    }

    // Only the accept word itself gives an airport.
    Check((ServerReplies::ReadAcquireReply(text) == ServerReplies::AcquireAnswer::Accepted) ==
          (text == ServerProtocol::AcquireOk));

    const std::string shortened = ServerReplies::Shorten(text);
    Check(shortened.size() <= 80 * 4 + 3);
    for (const char c : shortened) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    return 0;
}
