#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player claims a milestone's reward: the cash and the company value grow
// by it, and the track counts the milestone and those before it as claimed.
struct ClaimMilestone {
    int32_t track = 0;
    int32_t milestone = 0;

    struct Applied {
        int32_t reward = 0;
    };
    // Refuses a milestone that is not the one its track can claim now: not
    // reached, claimed already, or behind another reached one (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
