#pragma once

#include <cstdint>

#include "actions/Action.h"
#include "actions/airports/AirportTerms.h"

// The owner sets the five fees of its airport (the slot fee and the prices of
// facilities A, B, E and C), each held inside 0 .. its maximum.
struct SetAirportFees {
    int32_t airport = -1;
    AirportTerms::Fees fees{};

    using Applied = actions::Done;
    // Refuses an airport that is not the player's (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
