#include "persistence/GameFiles.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "persistence/SaveText.h"
#include "simulation/CompanyOps.h"
#include "simulation/RouteSimulation.h"
#include "simulation/RouteTurnSteps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"

using engine::Debug;
using namespace GameConstants;

#ifndef VELMORA_SAVE_SCRAMBLE_KEY
#define VELMORA_SAVE_SCRAMBLE_KEY "Velmora|save text|1960-2030"
#endif

namespace {

constexpr std::string_view BuiltInKey = VELMORA_SAVE_SCRAMBLE_KEY;
static_assert(!BuiltInKey.empty(), "the save scramble key must not be empty");

std::string& LastError() {
    static std::string error;
    return error;
}

int Fail(std::string why) {
    LastError() = std::move(why);
    return 0;
}

// ---- the world to and from a SaveData ----

void Capture(const GameManager& gm, save::SaveData& d) {
    d.version = save::FormatVersion;
    d.saveTime = gm.saveTime;
    d.currentMonth = gm.currentMonth;
    d.scenarioChoice = gm.scenarioChoice;
    d.playerName = gm.companyNames[PlayerCompany];
    d.endMonth = gm.endMonth;
    d.tutorialDone = gm.tutorialDone;
    d.customStart = gm.customStart;
    d.firstRivalIndex = gm.firstRivalIndex;
    d.rivalCount = gm.rivalCount;
    d.gameSetupB = gm.gameSetupB;
    d.periodStartYear = gm.periodStartYear;
    d.periodEndYear = gm.periodEndYear;
    d.preRunYears = gm.preRunYears;
    d.airportsInPlay = gm.gameSetupC;
    d.economyGrowth = gm.economyGrowth;
    d.recessionActive = gm.recessionActive;
    d.recessionStartMonth = gm.recessionStartMonth;
    d.recessionLength = gm.recessionLength;
    d.recoveryLength = gm.recoveryLength;
    d.fuelPrice = gm.fuelPrice;
    d.fuelPriceTrend = gm.fuelPriceTrend;
    d.fuelShockActive = gm.fuelShockActive;
    d.fuelShockStartMonth = gm.fuelShockStartMonth;
    d.fuelShockLength = gm.fuelShockLength;

    for (int a = 0; a < AirportSlots; ++a) {
        const Airport& airport = gm.airports[a];
        save::AirportEntry& e = d.airports[a];
        e.flag = gm.airportFlag[a];
        e.state = airport.state;
        e.demandA = airport.demandA;
        e.demandB = airport.demandB;
        e.scale = airport.scale;
        e.growing = airport.growing;
        e.demandAScaled = airport.demandAScaled;
        e.demandBScaled = airport.demandBScaled;
        e.onlineValue = airport.onlineValue;
        d.airportStates[a] = gm.airportStates[a];
    }

    const int companies = std::clamp(gm.companyCount, 0, CompanyCapacity);
    d.companies.resize(static_cast<std::size_t>(companies));
    for (int c = 0; c < companies; ++c) {
        save::CompanyBlock& b = d.companies[c];
        save::CompanyValues& v = b.values;
        v.name = gm.companyNames[c];
        v.classTable = gm.companyClassTable[c];
        v.logo = gm.companyLogo[c];
        v.money = gm.companyMoney[c];
        v.value = gm.companyValue[c];
        v.homeAirport = gm.companyHomeAirport[c];
        v.regionFloat = gm.companyRegionFloat[c];
        v.regionStaffLevel = gm.companyRegionStaffLevel[c];
        v.floatA = gm.companyFloatA[c];
        v.staffLevel = gm.companyStaffLevel[c];
        v.fuelStock = gm.companyFuelStock[c];
        v.fuelStockPrice = gm.companyFuelStockPrice[c];
        v.intA = gm.companyIntA[c];
        v.intB = gm.companyIntB[c];
        v.costItemPrice = gm.costItemPrice[c];
        v.costItemQuantity = gm.costItemQuantity[c];
        b.record = gm.companies[c];
        const auto cells = gm.companyAirports[c];
        b.airports.assign(cells.begin(), cells.end());

        const int fleet = std::clamp(gm.fleetCount[c], 0, std::min(gm.FleetCapacity(c), save::FleetCapacity(c)));
        b.fleet.assign(gm.fleets[c].begin(), gm.fleets[c].begin() + fleet);
        const int routes = std::clamp(gm.routeCount[c], 0, std::min(gm.RouteCapacity(c), save::RouteCapacity(c)));
        b.routes.assign(gm.routes[c].begin(), gm.routes[c].begin() + routes);
        const auto snapshots = gm.routeSnapshots[c];
        b.snapshots.assign(snapshots.begin(), snapshots.begin() + routes);
    }

    d.economyHistory = gm.economyHistory;
    d.fuelPriceHistory = gm.fuelPriceHistory;
    const int events = std::clamp(gm.eventCount, 0, std::min(EventLogCapacity, static_cast<int>(gm.eventLog.size())));
    d.events.assign(gm.eventLog.begin(), gm.eventLog.begin() + events);
    d.eventUnread = gm.eventUnread;
    // The list's real length, whatever newsCount says.
    d.news.assign(gm.news.begin(), gm.news.begin() + std::min<std::size_t>(gm.news.size(), NewsCapacity));
    d.newsUnread = gm.newsUnread;
    d.globalCounters = gm.globalCounters;

    d.startMonth = gm.startMonth;
    d.periodOver = gm.periodOver;
    d.seasonalEventTargets = gm.seasonalEventTargets;
    d.seasonalEventValues = gm.seasonalEventValues;
}

// Replaces the world by the parsed file. Everything the file holds was checked
// by the reader, so nothing here can fail but the reset's reading of the data assets.
bool Apply(const save::SaveData& d, GameManager& gm) {
    if (!gm.NewGameReset()) return false;

    gm.saveTime = d.saveTime;
    gm.currentMonth = d.currentMonth;
    gm.scenarioChoice = d.scenarioChoice;
    gm.companyNames[PlayerCompany] = d.playerName;
    gm.endMonth = d.endMonth;
    gm.tutorialDone = d.tutorialDone;
    gm.customStart = d.customStart;
    gm.firstRivalIndex = d.firstRivalIndex;
    gm.rivalCount = d.rivalCount;
    gm.companyCount = d.companyCount;
    gm.gameSetupB = d.gameSetupB;
    gm.periodStartYear = d.periodStartYear;
    gm.periodEndYear = d.periodEndYear;
    gm.preRunYears = d.preRunYears;
    gm.gameSetupC = d.airportsInPlay;
    gm.economyGrowth = d.economyGrowth;
    gm.recessionActive = d.recessionActive;
    gm.recessionStartMonth = d.recessionStartMonth;
    gm.recessionLength = d.recessionLength;
    gm.recoveryLength = d.recoveryLength;
    gm.fuelPrice = d.fuelPrice;
    gm.fuelPriceTrend = d.fuelPriceTrend;
    gm.fuelShockActive = d.fuelShockActive;
    gm.fuelShockStartMonth = d.fuelShockStartMonth;
    gm.fuelShockLength = d.fuelShockLength;

    for (int a = 0; a < AirportSlots; ++a) {
        const save::AirportEntry& e = d.airports[a];
        Airport& airport = gm.airports[a];
        gm.airportFlag[a] = e.flag;
        airport.state = e.state;
        airport.demandA = e.demandA;
        airport.demandB = e.demandB;
        airport.scale = e.scale;
        airport.growing = e.growing;
        airport.demandAScaled = e.demandA * e.scale;
        airport.demandBScaled = e.demandB * e.scale;
        gm.airportStates[a] = d.airportStates[a];
    }

    for (int c = 0; c < static_cast<int>(d.companies.size()); ++c) {
        const save::CompanyBlock& b = d.companies[c];
        const save::CompanyValues& v = b.values;
        gm.companyNames[c] = v.name;
        gm.companyClassTable[c] = v.classTable;
        gm.companyLogo[c] = v.logo;
        gm.companyMoney[c] = v.money;
        gm.companyValue[c] = v.value;
        gm.companyHomeAirport[c] = v.homeAirport;
        gm.companyRegionFloat[c] = v.regionFloat;
        gm.companyRegionStaffLevel[c] = v.regionStaffLevel;
        gm.companyFloatA[c] = v.floatA;
        gm.companyStaffLevel[c] = v.staffLevel;
        gm.companyFuelStock[c] = v.fuelStock;
        gm.companyFuelStockPrice[c] = v.fuelStockPrice;
        gm.companyIntA[c] = v.intA;
        gm.companyIntB[c] = v.intB;
        gm.costItemPrice[c] = v.costItemPrice;
        gm.costItemQuantity[c] = v.costItemQuantity;

        Company& company = gm.companies[c];
        company = b.record;
        company.previousRanks = company.ranks;
        auto cells = gm.companyAirports[c];
        std::copy(b.airports.begin(), b.airports.end(), cells.begin());

        gm.fleetCount[c] = b.fleetCount;
        std::copy(b.fleet.begin(), b.fleet.end(), gm.fleets[c].begin());
        gm.routeCount[c] = b.routeCount;
        std::copy(b.routes.begin(), b.routes.end(), gm.routes[c].begin());
        auto snapshots = gm.routeSnapshots[c];
        std::copy(b.snapshots.begin(), b.snapshots.end(), snapshots.begin());
    }

    gm.economyHistory = d.economyHistory;
    gm.fuelPriceHistory = d.fuelPriceHistory;
    gm.eventCount = d.eventCount;
    gm.eventUnread = d.eventUnread;
    std::copy(d.events.begin(), d.events.end(), gm.eventLog.begin());
    gm.news.clear();
    gm.news.insert(gm.news.end(), d.news.begin(), d.news.end());
    gm.newsCount = d.newsCount;
    gm.newsUnread = d.newsUnread;
    gm.globalCounters = d.globalCounters;

    // The tables derived from what was read. The pair table by the month
    // turn's own rule (every route of every active company), as the month turn
    // leaves it: the rivals' next month reads it before anything rebuilds it.
    RouteSimulation::RebuildPairTable(gm);
    RouteOps::RecountAll(gm);
    CompanyOps::BuildRankTable(gm);
    RouteTurnSteps::ListAvailableTypes(gm);

    if (d.hasTail) {
        // The figures exactly as the saved game held them, the ranks among them.
        gm.startMonth = d.startMonth;
        gm.periodOver = d.periodOver;
        gm.seasonalEventTargets = d.seasonalEventTargets;
        gm.seasonalEventValues = d.seasonalEventValues;
        for (int a = 0; a < AirportSlots; ++a) {
            gm.airports[a].demandAScaled = d.airports[a].demandAScaled;
            gm.airports[a].demandBScaled = d.airports[a].demandBScaled;
            gm.airports[a].onlineValue = d.airports[a].onlineValue;
        }
        for (int c = 0; c < static_cast<int>(d.companies.size()); ++c) {
            gm.companies[c].ranks = d.companies[c].record.ranks;
            gm.companies[c].previousRanks = d.companies[c].record.previousRanks;
        }
    }
    return true;
}

// ---- Base64 and UTF-8 ----

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += Alphabet[(v >> s) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool FromBase64(std::string_view text, std::string& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t v = 0;
        for (int j = 0; j < 4; ++j) {
            const int x = j >= 4 - pad ? 0 : value(text[i + j]);
            if (x < 0) return false;
            v = v << 6 | static_cast<uint32_t>(x);
        }
        out += static_cast<char>(v >> 16);
        if (pad < 2) out += static_cast<char>((v >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(v & 0xff);
    }
    return true;
}

// Valid UTF-8 stays as it is; every byte that starts no valid sequence becomes U+FFFD.
std::string SanitiseUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        uint32_t min = 0;
        if (c < 0x80)
            n = 1;
        else if (c >= 0xc2 && c <= 0xdf)
            n = 2, min = 0x80;
        else if (c >= 0xe0 && c <= 0xef)
            n = 3, min = 0x800;
        else if (c >= 0xf0 && c <= 0xf4)
            n = 4, min = 0x10000;
        bool valid = n > 0 && i + n <= s.size();
        uint32_t cp = n > 1 ? c & (0x3fu >> (n - 1)) : c;
        for (std::size_t j = 1; valid && j < n; ++j) {
            const unsigned char t = static_cast<unsigned char>(s[i + j]);
            if ((t & 0xc0) != 0x80) valid = false;
            cp = cp << 6 | (t & 0x3f);
        }
        if (valid && n > 1 && (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) valid = false;
        if (valid) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < GameFiles::SlotCount; }

}  // namespace

std::string_view GameFiles::ScrambleKey() { return BuiltInKey; }

std::string GameFiles::EncodeText(std::string_view plain) { return ToBase64(save::Scramble(plain, ScrambleKey())); }

std::string GameFiles::DecodeText(std::string_view base64) {
    std::string bytes;
    if (!FromBase64(base64, bytes)) return {};
    return SanitiseUtf8(save::Unscramble(bytes, ScrambleKey()));
}

const std::string& GameFiles::lastError() { return LastError(); }

std::string GameFiles::SlotPath(int slot) {
    if (!ValidSlot(slot)) return {};
    return fmt::format("{}/savedgame_{}.dat", engine::Application::persistentDataPath(), slot);
}

int GameFiles::SaveToFile(const std::string& path) {
    LastError().clear();
    GameManager* gm = GameManager::instance();
    if (!gm) return Fail("there is no world to save");
    gm->saveTime = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    auto data = std::make_unique<save::SaveData>();
    Capture(*gm, *data);
    const std::string text = save::Write(*data);
    // Only the size: the plain save text never goes to the log.
    Debug::Log(fmt::format("save: {} bytes of month {} to {}", text.size(), gm->currentMonth, path));
    if (!engine::File::WriteAllTextAtomic(path, save::Scramble(text, ScrambleKey())))
        return Fail(fmt::format("{} could not be written", path));
    return 1;
}

int GameFiles::LoadFromFile(const std::string& path) {
    LastError().clear();
    GameManager* gm = GameManager::instance();
    if (!gm) return Fail("there is no world to load into");
    if (!engine::File::Exists(path)) {
        Debug::Log(fmt::format("load: there is no saved game at {}", path));
        return Fail(fmt::format("{}: no such file", path));
    }
    const std::optional<std::string> bytes = engine::File::ReadAllText(path);
    if (!bytes) return Fail(fmt::format("{}: the file could not be read", path));
    const std::string text = SanitiseUtf8(save::Unscramble(*bytes, ScrambleKey()));
    auto data = std::make_unique<save::SaveData>();
    std::string reason;
    if (!save::Read(text, *data, reason)) {
        Debug::Log(fmt::format("load: {} was not loaded: {}", path, reason));
        return Fail(fmt::format("{}: {}", path, reason));
    }
    if (!Apply(*data, *gm)) return Fail(fmt::format("{}: the game data could not be read again", path));
    Debug::Log(fmt::format("load: month {} from {}", gm->currentMonth, path));
    return 1;
}

int GameFiles::Save(int slot) {
    if (!ValidSlot(slot)) return Fail(fmt::format("there is no save slot {}", slot));
    return SaveToFile(SlotPath(slot));
}

int GameFiles::Load(int slot) {
    if (!ValidSlot(slot)) return Fail(fmt::format("there is no save slot {}", slot));
    return LoadFromFile(SlotPath(slot));
}

int GameFiles::ReadSlotHeader(int slot) {
    if (!ValidSlot(slot)) return 0;
    GameManager* gm = GameManager::instance();
    if (!gm) return 0;
    std::ifstream in(SlotPath(slot), std::ios::binary);
    if (!in) return 0;
    std::string window(save::HeaderWindow, '\0');
    in.read(window.data(), static_cast<std::streamsize>(window.size()));
    // Only the bytes the file has: a short file's window ends with it.
    window.resize(static_cast<std::size_t>(in.gcount()));
    save::Header header;
    if (!save::ReadHeader(SanitiseUtf8(save::Unscramble(window, ScrambleKey())), header)) return 0;
    gm->saveTime = header.saveTime;
    gm->slotHeaderMonth = header.month;
    gm->slotHeaderValue = header.scenarioChoice;
    gm->slotHeaderName = header.playerName;
    return 1;
}

bool GameFiles::SlotExists(int slot) { return ValidSlot(slot) && engine::File::Exists(SlotPath(slot)); }

int GameFiles::DeleteSlot(int slot) {
    if (!ValidSlot(slot)) return 0;
    const std::string path = SlotPath(slot);
    if (!engine::File::Exists(path)) return 1;
    return engine::File::Delete(path) && !engine::File::Exists(path) ? 1 : 0;
}
