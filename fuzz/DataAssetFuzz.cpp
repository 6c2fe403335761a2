// libFuzzer target for the readers of the game-data text assets. One binary
// per asset: build with -DVELMORA_FUZZ_ASSET='"airports"' (or airport_levels,
// countries, world_events, aircraft_types). Whatever the text, a reader must
// stay inside its tables, store no index or count outside the range the game
// can use, and a refusal must be one error line naming the asset and a line
// such that every line before it reads.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/logger.h>

#include "QuietLog.h"
#include "engine/Debug.h"
#include "state/DataAssetReader.h"
#include "state/GameConstants.h"
#include "state/ValueLimits.h"

#ifndef VELMORA_FUZZ_ASSET
#error "build with -DVELMORA_FUZZ_ASSET='\"<asset>\"'"
#endif

namespace {

using namespace GameConstants;

// Fresh tables of the world's sizes for every input.
struct Tables {
    std::vector<Airport> airports = std::vector<Airport>(AirportSlots);
    std::vector<AirportState> states = std::vector<AirportState>(AirportSlots);
    std::vector<WorldEvent> events = std::vector<WorldEvent>(WorldEventCapacity);
    std::vector<int32_t> countryRegion = std::vector<int32_t>(CountryCount);
    std::vector<AircraftType> types = std::vector<AircraftType>(AircraftTypeCount);
};

using Text = std::string_view;

struct Reader {
    const char* name;
    bool (*read)(Text asset, Text text, Tables& t);
};

constexpr Reader Readers[] = {
    {"airports", [](Text a, Text x, Tables& t) { return DataAssetReader::ReadAirports(a, x, t.airports, t.states); }},
    {"airport_levels", [](Text a, Text x, Tables& t) { return DataAssetReader::ReadAirportLevels(a, x, t.states); }},
    {"countries", [](Text a, Text x, Tables& t) { return DataAssetReader::ReadCountries(a, x, t.countryRegion); }},
    {"world_events", [](Text a, Text x, Tables& t) { return DataAssetReader::ReadWorldEvents(a, x, t.events); }},
    {"aircraft_types", [](Text a, Text x, Tables& t) { return DataAssetReader::ReadAircraftTypes(a, x, t.types); }},
};

const Reader& Selected() {
    static const Reader* reader = [] {
        for (const Reader& r : Readers)
            if (std::strcmp(r.name, VELMORA_FUZZ_ASSET) == 0) return &r;
        std::abort();  // an asset this harness does not know
    }();
    return *reader;
}

bool Within(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// Every index and count a reader stored lies in the range its readers check.
bool StoredValuesFit(const Tables& t) {
    using namespace ValueLimits;
    for (const Airport& a : t.airports)
        if (!Within(a.country, 0, CountryCount - 1) || !Within(a.state, 0, 1) || !(a.demandA >= 0.0f) ||
            !(a.demandB >= 0.0f) || !(a.scale >= 0.0f) || !std::isfinite(a.demandAScaled) ||
            !std::isfinite(a.demandBScaled))
            return false;
    for (const AirportState& s : t.states)
        if (!Within(s.level, LowestAirportLevel, TopAirportLevel)) return false;
    for (const WorldEvent& e : t.events)
        if (!Within(e.airport, 0, AirportSlots - 1) || !Within(e.kind, 0, WorldEventKindMax) ||
            !Within(e.startMonth, 0, LastMonth) || !Within(e.duration, 0, LastMonth))
            return false;
    for (int32_t region : t.countryRegion)
        if (!Within(region, 0, RegionCount - 1)) return false;
    for (const AircraftType& a : t.types)
        if (!Within(a.groupIndex, 0, LabelGridRows - 1) || !Within(a.seriesIndex, 0, LabelGridColumns - 1) ||
            !Within(a.seats, 0, SeatLimit) || !Within(a.cabinClasses, 0, SeatClassCount) ||
            !(a.speed > 0.0f || a.name.empty()))
            return false;
    return true;
}

// Reads `text` and returns the log lines it wrote.
std::vector<std::string> Read(std::string_view text, bool& ok) {
    Tables tables;
    engine::LogCapture log;
    ok = Selected().read(std::string("data/") + Selected().name, text, tables);
    if (!StoredValuesFit(tables)) std::abort();
    return log.lines();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Keep the error lines of refused inputs off the fuzzer's output; the harness captures them.
    fuzzing::KeepLogOffConsole();
    Selected();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool ok = false;
    const std::vector<std::string> lines = Read(text, ok);
    if (ok) {
        if (!lines.empty()) std::abort();  // an accepted text logs nothing
        return 0;
    }
    // The refusal: "game data: asset data/<name>, line <n>...".
    if (lines.size() != 1) std::abort();
    const std::string prefix = std::string("game data: asset data/") + Selected().name + ", line ";
    if (lines[0].rfind(prefix, 0) != 0) std::abort();
    const char* digits = lines[0].c_str() + prefix.size();
    std::size_t line = 0;
    if (std::from_chars(digits, lines[0].c_str() + lines[0].size(), line).ec != std::errc{} || line == 0) std::abort();
    // The named line is a line of the text, and the lines before it read without an error.
    std::size_t end = 0;  // where the named line starts
    for (std::size_t k = 1; k < line; ++k) {
        end = text.find('\n', end);
        if (end == std::string_view::npos) std::abort();
        ++end;
    }
    if (text.find('\n', end) == std::string_view::npos) std::abort();
    bool prefixOk = false;
    Read(text.substr(0, end), prefixOk);
    if (!prefixOk) std::abort();
    return 0;
}
