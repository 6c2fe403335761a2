#pragma once

#include <cstdint>

#include "actions/Action.h"

// The new airline's home airport, chosen on the globe of the new game's set-up.
struct SetHomeAirport {
    int32_t airport = -1;

    // An airport may be home when it is open, in play and of a country of a
    // known region.
    static bool Allowed(const GameManager& world, int airport);

    using Applied = actions::Done;
    // Refuses an airport that may not be home (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
