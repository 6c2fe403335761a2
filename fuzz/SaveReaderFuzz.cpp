// libFuzzer target for the save reader and for what a save that loads can do
// to the month turn. The plain-text parser and the header reader must refuse
// anything that is not a save, with a reason, and never read or write outside
// a table; a text they accept is loaded into the game like any saved game and
// one month turn is played on it, so that a value the reader lets through and
// the month turn cannot take (an overflow, a float that does not fit an int)
// is found by the sanitizers. Seed the corpus with real saves (the save
// fixtures): a scrambled file is unscrambled first. An input that is neither
// a plain nor a scrambled save text is spliced into a small valid save text,
// so that short inputs reach the inner blocks too.
//
// An input "#" b (n e)... pushes a save to the edges of what the reader
// admits before the month is played: save b (the small valid one, or a file
// of the folder VELMORA_FUZZ_SAVES) is loaded, and every field of the n-th
// name the walk of the save gives goes to the low (e even) or high end of its
// range.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/logger.h>

#include "QuietLog.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "persistence/GameFiles.h"
#include "persistence/SaveText.h"
#include "simulation/MonthTurn.h"
#include "state/GameManager.h"
#include "support/RangeEdges.h"

#ifndef VELMORA_FUZZ_SAVES
#define VELMORA_FUZZ_SAVES ""
#endif

namespace {

// Worlds to read into, made once and kept for the whole run: their tables are megabytes.
SavedWorld& NewWorld() {
    static std::vector<std::unique_ptr<SavedWorld>> worlds;
    worlds.push_back(std::make_unique<SavedWorld>());
    worlds.back()->AllocateSavedTables();
    return *worlds.back();
}

// A small world of two companies with two aircraft and two routes each, every
// value inside its range.
const std::string& ValidText() {
    static const std::string text = [] {
        SavedWorld& w = NewWorld();
        w.companyCount = 2;
        w.firstRivalIndex = 1;
        w.rivalCount = 1;
        w.currentMonth = 130;
        w.endMonth = 840;
        w.fuelPrice = 338.0f;
        for (int c = 0; c < 2; ++c) {
            w.companyNames[c] = c == 0 ? "Fuzz Air" : "Company";
            w.companyHomeAirport[c] = 10 + c;
            w.companyMoney[c] = 300000;
            w.fleetCount[c] = 2;
            w.routeCount[c] = 2;
            for (int i = 0; i < 2; ++i) {
                Aircraft& a = w.fleets[c][i];
                a.id = i + 1;
                a.typeIndex = 40 + i;
                a.serviceLifeMonths = 200;
                a.condition = 700;
                a.seats = {120, 12, 0};
                a.routeSerial = i + 1;
                a.speed = 0.8f;
                a.fuelEfficiency = 0.9f;
                Route& r = w.routes[c][i];
                r.serial = i + 1;
                r.kind = i;
                r.airports = {3 + i, 40 + i};
                r.aircraftIds = {i + 1, -1, -1, -1, -1};
                r.weeklyFlights = 10;
                r.fares = {300, 700, 0};
                r.serviceLevel = 100.0f;
            }
        }
        w.eventCount = 2;
        w.news.resize(2);
        return save::Write(w);
    }();
    return text;
}

std::string& LoadPath() {
    static std::string path;
    return path;
}

// The saves the edge inputs start from: the small valid one and the files of
// VELMORA_FUZZ_SAVES, as plain texts.
const std::vector<std::string>& EdgeBases() {
    static const std::vector<std::string> bases = [] {
        std::vector<std::string> texts{ValidText()};
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(VELMORA_FUZZ_SAVES, ec))
            if (auto bytes = engine::File::ReadAllText(entry.path().string()))
                texts.push_back(save::Unscramble(*bytes, GameFiles::ScrambleKey()));
        return texts;
    }();
    return bases;
}

// The names of the saved fields in the order the walk first meets them, ""
// standing for the 32-bit figures without a range.
const std::vector<std::string>& FieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> seen;
        EdgeWalk collect([&seen](std::string_view what) {
            if (std::find(seen.begin(), seen.end(), what) == seen.end()) seen.emplace_back(what);
            return EdgeWalk::End::Keep;
        });
        SavedWorld& w = NewWorld();
        int32_t version = 0;
        if (!save::Read(ValidText(), w, version)) std::abort();
        SavedWorld::Visit(w, collect);
        return seen;
    }();
    return names;
}

bool LoadIntoTheGame(const std::string& plain) {
    return engine::File::WriteAllTextAtomic(LoadPath(), save::Scramble(plain, GameFiles::ScrambleKey())) &&
           GameFiles::LoadFromFile(LoadPath());
}

// "#" b (n e)...: save b loaded, the fields of the chosen names at their
// chosen ends, one month played.
void PlayAtTheEdges(const uint8_t* data, size_t size) {
    if (size < 2) return;
    const std::vector<std::string>& bases = EdgeBases();
    if (!LoadIntoTheGame(bases[data[1] % bases.size()])) return;
    std::map<std::string_view, EdgeWalk::End> ends;
    for (size_t i = 2; i + 1 < size; i += 2)
        ends[FieldNames()[data[i] % FieldNames().size()]] = data[i + 1] % 2 ? EdgeWalk::End::High : EdgeWalk::End::Low;
    EdgeWalk edges([&ends](std::string_view what) {
        const auto it = ends.find(what);
        return it == ends.end() ? EdgeWalk::End::Keep : it->second;
    });
    SavedWorld::Visit(static_cast<SavedWorld&>(*GameManager::instance()), edges);
    MonthTurn::RunMonthEnd(false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Keep the month turn's log lines off the fuzzer's output.
    fuzzing::KeepLogOffConsole();
    char folder[] = "/tmp/velmora-save-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    engine::Application::SetPersistentDataPath(folder);
    engine::PlayerPrefs::UseFile(std::string(folder) + "/prefs.json");
    LoadPath() = std::string(folder) + "/fuzz.dat";
    engine::Random::SeedForTests(1);
    if (!GameManager::CreateSceneObject() || !GameManager::instance()) std::abort();
    ValidText();
    EdgeBases();
    FieldNames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SavedWorld& parsed = NewWorld();
    static SavedWorld& again = NewWorld();
    if (size >= 1 && data[0] == '#') {
        PlayAtTheEdges(data, size);
        return 0;
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    const auto digitFirst = [](const std::string& t) { return !t.empty() && t[0] >= '0' && t[0] <= '9'; };
    if (!digitFirst(text)) {
        // A save file as the game writes it is scrambled; anything else that is
        // long enough replaces a span of the valid text, chosen by its first bytes.
        if (std::string plain = save::Unscramble(text, GameFiles::ScrambleKey()); digitFirst(plain)) {
            text = std::move(plain);
        } else if (size >= 4) {
            const std::string& base = ValidText();
            const size_t at = ((size_t{data[1]} << 16) | (size_t{data[2]} << 8) | data[3]) % base.size();
            const size_t cut = std::min<size_t>(data[0] >> 1, base.size() - at);
            text = base.substr(0, at) + std::string(reinterpret_cast<const char*>(data + 4), size - 4) +
                   base.substr(at + cut);
        }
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
        // Loaded into the game as a saved game is, and played for a month.
        if (LoadIntoTheGame(text)) MonthTurn::RunMonthEnd(false);
    }
    save::Header header;
    save::ReadHeader(std::string_view(text).substr(0, save::HeaderWindow), header);
    save::Unscramble(text, "key");
    return 0;
}
