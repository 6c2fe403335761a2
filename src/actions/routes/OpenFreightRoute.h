#pragma once

#include <array>
#include <cstdint>

#include "actions/Action.h"
#include "state/GameConstants.h"

// The route set-up's opening of a planned freight route: a single route
// between two airports, flown by the plan's aircraft at its weekly flights and
// freight fare. The aircraft carry the new route's serial, the company's
// weekly flights at both ends and the pair table follow.
struct OpenFreightRoute {
    // The plan it comes from: only a freight plan (kind 1) without a stop
    // (third airport -1) between two airports opens here.
    int32_t kind = 1;
    std::array<int32_t, 3> airports{-1, -1, -1};
    std::array<int32_t, 2> airportPicks{};  // each end's pick value, kept with the route
    // Fleet indexes of the aircraft, -1 in unused entries; an index the fleet
    // does not hold is passed over.
    std::array<int32_t, GameConstants::RouteAircraftSlots> fleetIndexes{-1, -1, -1, -1, -1};
    int32_t weeklyFlights = 0;
    int32_t fare = 0;

    struct Applied {
        int32_t routeIndex = 0;  // the new route's, in the player's route table
    };
    // Refuses (logged) a plan of another kind, with a stop or without two
    // airports (MessageId::RouteMissing) and fewer than one weekly flight
    // (MessageId::NoWeeklyFlights); then a route table without room or whose
    // next serial reaches the limit (MessageId::RouteTableFull, its capacity
    // as the argument).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
