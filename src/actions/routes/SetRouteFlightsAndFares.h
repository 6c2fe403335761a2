#pragma once

#include <array>
#include <cstdint>

#include "actions/Action.h"

// The route set-up's commit: an existing route of the player's takes new
// weekly flights and fares. A two-leg service flies one frequency, set on its
// first leg: the first leg passes it on to its second, and a second leg keeps
// its own (only its fares change). The company's weekly flights at the route's
// ends and the pair table follow.
struct SetRouteFlightsAndFares {
    int32_t routeIndex = 0;  // in the player's route table
    int32_t weeklyFlights = 0;
    std::array<int32_t, 3> fares{};  // per seat class

    struct Applied {
        int32_t weeklyFlights = 0;  // what the route flies now
    };
    // Refuses a route the table does not hold (MessageId::RouteMissing).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
