#pragma once

#include <cstdint>

#include "actions/Action.h"

// The colour tag the player gives one of his routes on the route list or the
// route information screen, or takes off it again.
struct SetRouteTag {
    int32_t routeIndex = 0;
    int32_t tag = 0;  // 0 none, 1 to 5 a colour; held to that range

    using Applied = actions::Done;
    // Refuses (logged) a route the table does not hold (MessageId::RouteMissing).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
