#pragma once

#include <cstdint>

#include "actions/Action.h"

// The new airline's cash, and its value with it, as the new game's first page
// offers it for a custom start.
struct SetStartingCash {
    int64_t cash = 0;

    using Applied = actions::Done;
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
