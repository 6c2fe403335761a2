#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player sells whole units of the stock at 98 % of today's unit price.
// The stock's average price stays.
struct SellFuel {
    int64_t quantity = 0;

    struct Applied {
        int64_t amount = 0;  // what was credited
    };
    // Refuses nothing to sell or more than the stock's whole units (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
