#pragma once

#include <array>
#include <cstdint>

#include "actions/Action.h"
#include "state/GameConstants.h"

// The aircraft assignment's apply on an existing route of the player: the
// chosen aircraft fly the service (both legs of a two-leg one, under its first
// leg's serial) and the aircraft it had before are idle, unless chosen again.
// The route takes the new fares, and every leg of the service the new weekly
// flights, with the company's weekly flights at their ends (never below none)
// and the pair table following.
struct AssignRouteAircraft {
    int32_t routeIndex = 0;  // either leg of a service
    // Fleet indexes by slot, -1 for an empty slot; an index the fleet does not
    // hold leaves its slot empty.
    std::array<int32_t, GameConstants::RouteAircraftSlots> fleetIndexes{-1, -1, -1, -1, -1};
    int32_t weeklyFlights = 0;
    std::array<int32_t, 3> fares{};  // per seat class, of the route at routeIndex

    using Applied = actions::Done;
    // Refuses (logged) a route the table does not hold (MessageId::RouteMissing).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
