#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/GameConstants.h"

// One route flown on an airport pair, as the route set-up screen and the
// company routes panel list them: the edited route first, then at most one
// route of each other active company.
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
};
