#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/Aircraft.h"
#include "state/AirportState.h"
#include "state/Company.h"
#include "state/CompanyAirport.h"
#include "state/EventEntry.h"
#include "state/GameConstants.h"
#include "state/NewsItem.h"
#include "state/Route.h"
#include "state/RouteSnapshot.h"

// The plain save text, before it is scrambled: one version number, then every
// value behind the save separator, taken strictly by position. `SaveData` holds
// exactly what a file holds; writing and reading walk one shared layout, so the
// two can never disagree. Nothing here touches the live world: a file is parsed
// whole into a SaveData, and only a complete, checked SaveData is applied.
namespace save {

// Files of this version carry every field below, the tail included.
inline constexpr int32_t FormatVersion = 137;
// Older files are refused.
inline constexpr int32_t OldestVersion = 100;
// The first 200 bytes of a file hold the five header fields the slot list shows.
inline constexpr std::size_t HeaderWindow = 200;

// What a file keeps of one airport: its part in the game and its demand.
struct AirportEntry {
    int32_t flag = 0;
    int32_t state = 0;
    float demandA = 0.0f;
    float demandB = 0.0f;
    float scale = 0.0f;
    int32_t growing = 0;
    // In the tail: the figures as the month turn left them.
    float demandAScaled = 0.0f;
    float demandBScaled = 0.0f;
    int32_t onlineValue = 0;
};

// A company's values that the world keeps in its per-company arrays.
struct CompanyValues {
    std::string name;
    std::array<std::array<int32_t, 3>, GameConstants::LiveryColourCount> classTable{};
    int32_t logo = 0;
    int64_t money = 0;
    int64_t value = 0;
    int32_t homeAirport = 0;
    std::array<float, GameConstants::RegionCount> regionFloat{};
    std::array<int32_t, GameConstants::RegionCount> regionStaffLevel{};
    float floatA = 0.0f;
    int32_t staffLevel = 0;
    float fuelStock = 0.0f;
    int32_t fuelStockPrice = 0;
    int32_t intA = 0;
    int32_t intB = 0;
    std::array<int32_t, GameConstants::CostItemCount> costItemPrice{};
    std::array<int32_t, GameConstants::CostQuantityCount> costItemQuantity{};
};

struct CompanyBlock {
    CompanyValues values;
    Company record;
    std::vector<CompanyAirport> airports;  // one per airport slot
    int32_t fleetCount = 0;
    std::vector<Aircraft> fleet;
    int32_t routeCount = 0;
    std::vector<Route> routes;
    std::vector<RouteSnapshot> snapshots;  // one per route
};

struct SaveData {
    int32_t version = FormatVersion;

    // Header.
    std::chrono::system_clock::time_point saveTime{};
    int32_t currentMonth = 0;
    int32_t scenarioChoice = 0;
    std::string playerName;
    int32_t endMonth = 0;
    int32_t tutorialDone = 0;
    int32_t customStart = 0;
    int32_t firstRivalIndex = 0;
    int32_t rivalCount = 0;
    int32_t companyCount = 0;
    int32_t gameSetupB = 0;
    int32_t periodStartYear = 0;
    int32_t periodEndYear = 0;
    int32_t preRunYears = 0;
    int32_t airportsInPlay = 0;
    float economyGrowth = 0.0f;
    int32_t recessionActive = 0;
    int32_t recessionStartMonth = 0;
    int32_t recessionLength = 0;
    int32_t recoveryLength = 0;
    float fuelPrice = 0.0f;
    float fuelPriceTrend = 0.0f;
    int32_t fuelShockActive = 0;
    int32_t fuelShockStartMonth = 0;
    int32_t fuelShockLength = 0;

    std::vector<AirportEntry> airports = std::vector<AirportEntry>(GameConstants::AirportSlots);
    std::vector<AirportState> airportStates = std::vector<AirportState>(GameConstants::AirportSlots);
    std::vector<CompanyBlock> companies;  // companyCount of them

    std::array<float, GameConstants::HistoryMonths> economyHistory{};
    std::array<float, GameConstants::HistoryMonths> fuelPriceHistory{};

    int32_t eventCount = 0;
    int32_t eventUnread = 0;
    std::vector<EventEntry> events;
    int32_t newsCount = 0;
    bool newsUnread = false;
    std::vector<NewsItem> news;
    std::array<int32_t, GameConstants::GlobalCounterCount> globalCounters{};

    // The tail (files above version 136): what the month turn works from that
    // the blocks above leave out, so that a loaded game plays on exactly as the
    // saved one would have. The per-company and per-route parts of the tail sit
    // in the records above (Company's unsaved figures, CompanyAirport.scratch,
    // Route.passengers and Route.seatsOffered).
    bool hasTail = false;
    int32_t startMonth = 0;
    bool periodOver = false;
    std::array<int32_t, 2> seasonalEventTargets{-1, -1};
    std::array<float, 2> seasonalEventValues{};
};

// Fleet and route table sizes of a company: the player's are larger.
int32_t FleetCapacity(int company);
int32_t RouteCapacity(int company);

// The plain text of `data` at data.version's layout (a current file has every
// field); the counts are first set from the lists they count. Texts lose any
// separator they hold, so no text can shift the fields behind it.
std::string Write(SaveData& data);

// Parses a whole plain text into `out`. False with a one-line reason when the
// text is not a save of a version this build reads: not a number first, older
// than OldestVersion or newer than FormatVersion, a field that does not parse
// as its type, a text that ends too early, or a count or index outside its table.
bool Read(std::string_view text, SaveData& out, std::string& reason);

// The five header fields of the slot list, from the start of a plain text.
struct Header {
    int32_t version = 0;
    std::chrono::system_clock::time_point saveTime{};
    int32_t month = 0;
    int32_t scenarioChoice = 0;
    std::string playerName;
};
// False when the window does not begin with a version of at least OldestVersion
// followed by the four fields, each parsing as its type.
bool ReadHeader(std::string_view window, Header& out);

// The keyed XOR chain of the save files and server bodies; the same number of
// bytes out as in. Unscramble(Scramble(p, k), k) == p, and any leading part of
// a scrambled text unscrambles on its own. An empty key leaves bytes unchanged.
std::string Scramble(std::string_view plain, std::string_view key);
std::string Unscramble(std::string_view scrambled, std::string_view key);

// The value forms of the text, locale-independent in both directions.
std::string FormatFloat(float value);
std::string FormatDateTime(std::chrono::system_clock::time_point time);

}  // namespace save
