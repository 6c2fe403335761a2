#pragma once

// Helpers shared by the company accounting steps: checked airport, region and
// type reads, and the conversions into the 32-bit lines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"
#include "state/Truncate.h"

namespace company_steps_detail {

inline constexpr int Airports = GameConstants::AirportSlots;
inline constexpr int Regions = GameConstants::RegionCount;
inline constexpr int Types = GameConstants::AircraftTypeCount;
inline constexpr int Items = GameConstants::CostItemCount;

inline bool ValidAirport(int a) { return a >= 0 && a < Airports; }
inline bool ValidType(int t) { return t >= 0 && t < Types; }

// The world region of an airport, -1 when its country is outside the table.
inline int RegionOf(const GameManager& gm, int airport) {
    if (!ValidAirport(airport)) return -1;
    const int country = gm.airports[airport].country;
    if (country < 0 || country >= GameConstants::CountryCount) return -1;
    const int region = gm.countryRegion[country];
    return region >= 0 && region < Regions ? region : -1;
}

// True when the company owns the airport and the airport takes part in the game.
inline bool OwnsAirport(const GameManager& gm, int c, int a) {
    return gm.airportFlag[a] == 1 && gm.airportStates[a].owner == c + 1;
}

// A money amount summed in 64 bits, stored into a 32-bit line: a sum beyond
// the line's range stops at its limit instead of wrapping into the wrong sign.
inline int32_t ToLine(int64_t amount) { return Saturating::ToInt32(amount); }

// Truncation toward zero of a float amount, held inside the range of the result.
inline int32_t Trunc(float value) { return TruncateToInt(value); }
inline int64_t Trunc64(float value) { return Saturating::Truncate64(value); }

// Seats a type carries: a freighter's hold counts five times its seat figure.
inline int32_t Capacity(const AircraftType& t) { return t.cabinClasses > 0 ? t.seats : 5 * t.seats; }

}  // namespace company_steps_detail
