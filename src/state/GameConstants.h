#pragma once

#include <cstdint>
#include <string_view>

// The fixed sizes and texts of the build that the whole game shares. The world
// tables are allocated once at these sizes; a count says how much of a table is
// in use, and nothing ever grows a table past its size.
namespace GameConstants {

// Companies: 0 is the player, the rivals follow.
inline constexpr int32_t CompanyCapacity = 25;
inline constexpr int32_t PlayerCompany = 0;

// Airports: 487 slots, of which 486 are airports of the world; slot 486 has no
// line in the airports asset and keeps zeros.
inline constexpr int32_t AirportSlots = 487;
inline constexpr int32_t AirportsInUse = 486;
inline constexpr int32_t CountryCount = 165;
inline constexpr int32_t RegionCount = 6;
inline constexpr int32_t AircraftTypeCount = 155;
inline constexpr int32_t SeatClassCount = 3;
inline constexpr int32_t LanguageCount = 8;

// Fleets and route tables: the player's are larger than a rival's.
inline constexpr int32_t PlayerFleetCapacity = 7000;
inline constexpr int32_t RivalFleetCapacity = 3500;
inline constexpr int32_t PlayerRouteCapacity = 5000;
inline constexpr int32_t RivalRouteCapacity = 2000;
constexpr int32_t FleetCapacityFor(int company) {
    return company == PlayerCompany ? PlayerFleetCapacity : RivalFleetCapacity;
}
constexpr int32_t RouteCapacityFor(int company) {
    return company == PlayerCompany ? PlayerRouteCapacity : RivalRouteCapacity;
}
// Aircraft ids and route serials index the two lookup tables, so they stay below these.
inline constexpr int32_t AircraftIdLimit = 40000;
inline constexpr int32_t RouteSerialLimit = 20000;
inline constexpr int32_t RouteAircraftSlots = 5;

// Histories run newest first; route traffic keeps this month and the twelve before.
inline constexpr int32_t HistoryMonths = 60;
inline constexpr int32_t RouteHistoryMonths = 13;

// News and events.
inline constexpr int32_t NewsCapacity = 50;
inline constexpr int32_t EventLogCapacity = 30;
inline constexpr int32_t WorldEventCapacity = 100;
inline constexpr int32_t NewsKindCount = 20;
inline constexpr int32_t EventKindCount = 23;

// Texts and small tables.
inline constexpr int32_t MessageCount = 211;  // message ids 0..210
inline constexpr int32_t MonthNameCount = 12;
inline constexpr int32_t RivalNameCount = 24;
inline constexpr int32_t LabelGridRows = 13;
inline constexpr int32_t LabelGridColumns = 9;
inline constexpr int32_t SceneTypeListCapacity = 100;
inline constexpr int32_t CostItemCount = 5;
inline constexpr int32_t CostQuantityCount = 6;
inline constexpr int32_t LiveryColourCount = 8;
inline constexpr int32_t GlobalCounterCount = 10;
inline constexpr int32_t SoundCount = 24;
inline constexpr int32_t ChartSeriesCount = 4;
inline constexpr int32_t TutorialStepCount = 35;

// The emblems an airline can carry, numbered from 0 (GameConstants::NoLogo: none).
inline constexpr int32_t EmblemCount = 199;

// What a blank world gives the player and every company.
inline constexpr int32_t DefaultHomeAirport = 403;
// An airport's demand never grows past this, and its scale is at most 1, so
// neither scaled demand of an airport exceeds it.
inline constexpr float AirportDemandCap = 999.0f;
inline constexpr int32_t NoLogo = -1;
inline constexpr int32_t DefaultStaffLevel = 3;

// Devices with at least this much memory default to high detail and every route arc.
inline constexpr int32_t MemoryThresholdMb = 520;

// The save text joins its fields with SaveSeparator; server traffic, record
// files, image lists and the price list join theirs with NetSeparator. Neither
// is escaped, so both are characters that no name or number of the world data
// contains (the data forbids tab, newline, control characters, backtick, '|',
// '^' and '~'), and the name fields refuse them where a player types.
inline constexpr std::string_view SaveSeparator = "|";
inline constexpr std::string_view NetSeparator = "`";

// The persistent world-state object: the native bridges address it by this
// name, and screens find it by the tag when the registry slot is empty.
inline constexpr std::string_view GameManagerObjectName = "_GameManager";
inline constexpr std::string_view GameManagerTag = "GameController";

// The game server's address is a preference (ServerAddresses); this is the
// one the shop switches to when its server check fails.
inline constexpr std::string_view SecondServerUrl = "https://backup.velmora.invalid/";

}  // namespace GameConstants
