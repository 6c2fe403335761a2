#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player buys fuel into the stock at today's unit price. The stock's
// average price takes in what the new units cost.
struct BuyFuel {
    int64_t quantity = 0;

    struct Applied {
        int64_t amount = 0;  // what was paid
    };
    // Refuses nothing to buy or more than the tanks have room for
    // (ActionUnavailable), then a charge the cash does not cover (NotEnoughMoney).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
