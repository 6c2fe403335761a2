#pragma once

#include <cstdint>

#include "actions/Action.h"

// The route information screen's reverse of a single route of the player: its
// two ends, and their pick values, change places. The pair table counts both
// directions alike and stays as it is.
struct ReverseRoute {
    int32_t routeIndex = 0;

    using Applied = actions::Done;
    // Refuses a route the table does not hold and a leg of a two-leg service,
    // which would no longer join up (MessageId::RouteMissing).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
