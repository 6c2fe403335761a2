#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player's airline sets one of the two levels of its cost items: the price
// level (what it pays for each unit: a tenth of the base more a step, also
// known as the pay level) or the quantity level (how much of each it takes,
// also known as the staffing level). The month end prices the items by them.
struct SetCostLevel {
    static constexpr int32_t HighestLevel = 4;
    enum Level : int32_t { Price = 0, Quantity = 1 };

    int32_t which = Price;
    int32_t level = 0;

    using Applied = actions::Done;
    // Refuses a level outside 0 to 4 or neither of the two (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
