#pragma once

#include <cstdint>

#include "actions/Action.h"

// The monthly level window closes on a rise: the player's airline takes the
// level the window worked out from its value (one step a month at most, and
// none once the game period is over: the window decides that).
struct SetCompanyLevel {
    int32_t level = 0;

    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
