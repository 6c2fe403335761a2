#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/GameConstants.h"

class GameManager;

// One route flown on an airport pair, as the route set-up screen and the
// company routes panel list them: the route looked at first, then the routes
// of the other active companies on the pair.
struct CompetitorRow {
    std::array<int32_t, GameConstants::RouteAircraftSlots> aircraftTypes{};  // -1 where a slot is empty
    int32_t weeklyFlights = 0;
    std::array<int32_t, GameConstants::SeatClassCount> fares{};
    int32_t quality = 0;
    int32_t loadFactorPercent = 0;  // this month
    int32_t passengers = 0;         // this month
    int32_t result = 0;             // this month
    std::string companyName;
    int32_t legIndex = 0;

    // The row of route `index` of `company`: the types of its aircraft as
    // that company's fleet has them (-1 for an empty slot, and for an id the
    // fleet does not hold), its frequency, fares and quality, this month's
    // load factor, passengers and result, the company's name and the leg.
    static CompetitorRow Of(const GameManager& gm, int company, int index);
};
