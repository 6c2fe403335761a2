// libFuzzer target for the save reader: the plain-text parser and the header
// reader must refuse anything that is not a save, with a reason, and never read
// or write outside a table. Half of the inputs are taken as they come, half are
// spliced into a valid save text so that the fuzzer reaches its inner blocks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/SaveText.h"

namespace {

const std::string& ValidText() {
    static const std::string text = [] {
        save::SaveData d;
        d.playerName = "Fuzz Air";
        d.companies.resize(2);
        for (int c = 0; c < 2; ++c) {
            save::CompanyBlock& b = d.companies[c];
            b.values.name = "Company";
            b.values.homeAirport = 10 + c;
            b.airports.resize(GameConstants::AirportSlots);
            b.fleet.resize(2);
            b.routes.resize(2);
            b.routes[1].kind = 1;
            b.routes[1].airports = {3, 4};
        }
        d.events.resize(2);
        d.news.resize(2);
        return save::Write(d);
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (size >= 4 && (data[0] & 1)) {
        // Replace a span of the valid text, chosen by the first bytes, with the rest.
        const std::string& base = ValidText();
        const size_t at = ((size_t{data[1]} << 16) | (size_t{data[2]} << 8) | data[3]) % base.size();
        const size_t cut = std::min<size_t>(data[0] >> 1, base.size() - at);
        text =
            base.substr(0, at) + std::string(reinterpret_cast<const char*>(data + 4), size - 4) + base.substr(at + cut);
    }
    save::SaveData parsed;
    std::string reason;
    const bool ok = save::Read(text, parsed, reason);
    if (!ok && reason.empty()) std::abort();  // a refusal always says why
    if (ok) {
        // What was accepted fits its tables and writes back to a text that reads again.
        if (parsed.companies.size() > static_cast<size_t>(GameConstants::CompanyCapacity)) std::abort();
        for (size_t c = 0; c < parsed.companies.size(); ++c)
            if (static_cast<int>(parsed.companies[c].fleet.size()) > save::FleetCapacity(static_cast<int>(c)) ||
                static_cast<int>(parsed.companies[c].routes.size()) > save::RouteCapacity(static_cast<int>(c)))
                std::abort();
        save::SaveData again;
        if (!save::Read(save::Write(parsed), again, reason)) std::abort();
    }
    save::Header header;
    save::ReadHeader(std::string_view(text).substr(0, save::HeaderWindow), header);
    save::Unscramble(text, "key");
    return 0;
}
