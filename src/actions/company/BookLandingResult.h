#pragma once

#include <cstdint>

#include "actions/Action.h"

// The landing game's outcome booked to the player's airline: a landing earns
// 1000 of cash and of company value and counts as a landing win (later
// approaches start further off the runway line, in stronger wind); any other
// outcome costs 100 of each.
struct BookLandingResult {
    static constexpr int32_t LandingReward = 1000;
    static constexpr int32_t FailureCost = 100;

    bool landed = false;

    struct Applied {
        int32_t change = 0;  // cash and value, signed
    };
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
