#pragma once

#include <cstdint>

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

}  // namespace ValueLimits
