// libFuzzer target for the save reader: the plain-text parser and the header
// reader must refuse anything that is not a save, with a reason, and never read
// or write outside a table. Half of the inputs are taken as they come, half are
// spliced into a valid save text so that the fuzzer reaches its inner blocks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "persistence/SaveText.h"

namespace {

// Worlds to read into, made once and kept for the whole run: their tables are megabytes.
SavedWorld& NewWorld() {
    static std::vector<std::unique_ptr<SavedWorld>> worlds;
    worlds.push_back(std::make_unique<SavedWorld>());
    worlds.back()->AllocateSavedTables();
    return *worlds.back();
}

const std::string& ValidText() {
    static const std::string text = [] {
        SavedWorld& w = NewWorld();
        w.companyCount = 2;
        for (int c = 0; c < 2; ++c) {
            w.companyNames[c] = c == 0 ? "Fuzz Air" : "Company";
            w.companyHomeAirport[c] = 10 + c;
            w.fleetCount[c] = 2;
            w.routeCount[c] = 2;
            w.routes[c][1].kind = 1;
            w.routes[c][1].airports = {3, 4};
        }
        w.eventCount = 2;
        w.news.resize(2);
        return save::Write(w);
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SavedWorld& parsed = NewWorld();
    static SavedWorld& again = NewWorld();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (size >= 4 && (data[0] & 1)) {
        // Replace a span of the valid text, chosen by the first bytes, with the rest.
        const std::string& base = ValidText();
        const size_t at = ((size_t{data[1]} << 16) | (size_t{data[2]} << 8) | data[3]) % base.size();
        const size_t cut = std::min<size_t>(data[0] >> 1, base.size() - at);
        text =
            base.substr(0, at) + std::string(reinterpret_cast<const char*>(data + 4), size - 4) + base.substr(at + cut);
    }
    int32_t version = 0;
    const FileResult read = save::Read(text, parsed, version);
    if (!read && read.error().empty()) std::abort();  // a refusal always says why
    if (read) {
        // What was accepted fits its tables and writes back to a text that reads again.
        if (parsed.companyCount < 0 || parsed.companyCount > GameConstants::CompanyCapacity) std::abort();
        for (int c = 0; c < parsed.companyCount; ++c)
            if (parsed.fleetCount[c] < 0 || parsed.fleetCount[c] > GameConstants::FleetCapacityFor(c) ||
                parsed.routeCount[c] < 0 || parsed.routeCount[c] > GameConstants::RouteCapacityFor(c))
                std::abort();
        if (!save::Read(save::Write(parsed, version), again, version)) std::abort();
    }
    save::Header header;
    save::ReadHeader(std::string_view(text).substr(0, save::HeaderWindow), header);
    save::Unscramble(text, "key");
    return 0;
}
