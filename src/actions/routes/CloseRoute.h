#pragma once

#include <cstdint>

#include "actions/Action.h"

// The route information screen's close of a route of the player, a two-leg
// service with both its legs: the news of aircraft replaced on it goes, every
// aircraft that flew it is idle, the company's weekly flights at its airports
// drop by its own, the later routes move up with their snapshots, and the pair
// table is counted afresh.
struct CloseRoute {
    int32_t routeIndex = 0;  // either leg of a service

    struct Applied {
        int32_t kind = 0;  // of the route at routeIndex
        int32_t legs = 0;  // entries gone: 1, or 2 for a service
    };
    // Refuses (logged) a route the table does not hold (MessageId::RouteMissing).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
