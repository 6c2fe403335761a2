#pragma once

#include <cstdint>
#include <limits>

#include "state/GameConstants.h"

// The ranges that values of the world keep, where the data readers, the save
// reader and the invariant check must agree on them: a value an asset may hold
// must also pass the save check once it is part of a game, or a world made
// from the shipped data could not be saved and loaded again.
namespace ValueLimits {

// Game months count from January 1960 (month 0). The calendar is shown with
// four-digit years, so no month of a game lies past December 9999; month turns
// after the end of the period go on, but never that far.
inline constexpr int32_t LastMonth = (9999 - 1960) * 12 + 11;

// Airport levels: 0 to 7, with the two special levels -1 and -2 below them.
inline constexpr int32_t LowestAirportLevel = -2;
inline constexpr int32_t TopAirportLevel = 7;

// Kinds of the scheduled world events; 0 marks an unused entry.
inline constexpr int32_t WorldEventKindMax = 5;

// Seats of an aircraft type (its all-economy cabin) and so of any class of an
// aircraft, whose cabin never seats more than the type's floor holds. Far
// above any airliner's figure, and small enough that a route's monthly seats
// (five aircraft, 42 flights a week, four weeks) stay far inside 32 bits.
inline constexpr int32_t SeatLimit = 10'000;

// Weekly flights of one aircraft: 126 / (hours in the air + 1.5) x 0.5 + 0.5,
// truncated, is at most 42 with the 1.5 hours on the ground.
inline constexpr int32_t FlightsPerAircraftLimit = 42;
// A route flies what its five aircraft can; a take-over adds a taken route's
// aircraft and their flights to a route of the same pair, at most as many
// again, until the next month turn cuts the frequency to what is flown.
inline constexpr int32_t WeeklyFlightsLimit = 2 * GameConstants::RouteAircraftSlots * FlightsPerAircraftLimit;
// Seats (or freight) a route offers in one class over a month of four weeks.
inline constexpr int32_t MonthlySeatsLimit =
    GameConstants::RouteAircraftSlots * FlightsPerAircraftLimit * 4 * SeatLimit;

// The dearest fare: first class (5 x the standard fare) of a route whose first
// aircraft is the special type (3 x), at the 1.6 x the fares are held to, on
// the longest pair the globe has (20,037 km: a standard fare of 1,369), one
// unit more for the month turn's clamp: 32,857. Freight has one class at its
// own standard fare, at most 7,533 x 1.6.
inline constexpr int32_t FareLimit = 33'000;
// A rival's base fare of a class starts from a fare and moves by a tenth of a
// class fare (at most 754) per review, at most every second month.
inline constexpr int32_t ClassValueLimit = FareLimit + (LastMonth / 2 + 1) * 754;

// Cash and company values. A month moves a company's cash by its 32-bit
// result lines and by the aircraft and airports it buys and sells, some
// 1.5e13 at most; over the whole calendar that stays below 2e18, whatever
// start money the setup allows. Twice that is the bound, which still leaves
// the sum or difference of two amounts inside 64 bits.
inline constexpr int64_t MoneyLimit = 4'000'000'000'000'000'000LL;

// The fuel price keeps to a band of 1.2 x (0.6 x month + 200) and above it,
// during a shock of at most 7 months, rises by at most 16 % a month: ten
// times the band's top at the last month is out of its reach.
inline constexpr float FuelPriceLimit = 10.0f * 1.2f * (0.6f * static_cast<float>(LastMonth) + 200.0f);

// Bounds of the float ranges: the smallest value above 0, and the largest
// finite one (a range up to it refuses only what is not finite).
inline constexpr float SmallestPositive = std::numeric_limits<float>::min();
inline constexpr float FloatMax = std::numeric_limits<float>::max();

}  // namespace ValueLimits
