#pragma once

#include <cstdint>

#include "actions/Action.h"

// Giving a leased aircraft back: it leaves the player's fleet, the later
// aircraft moving down. No money moves, and no route or figure of the
// accounts changes: an aircraft that flies a route is not given back.
struct ReturnLeasedAircraft {
    int32_t fleetIndex = 0;  // in the player's fleet
    using Applied = actions::Done;

    // Refuses (MessageId::ActionUnavailable, logged) an aircraft the fleet does
    // not hold, one the player owns, one on order and one flying a route.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
