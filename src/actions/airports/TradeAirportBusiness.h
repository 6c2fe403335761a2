#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player trades one of the three businesses of an airport (0 A, 1 B,
// 2 C): one it holds is sold for 90 % of its price, one it does not hold is
// bought at its price.
struct TradeAirportBusiness {
    int32_t airport = -1;
    int32_t item = 0;

    struct Applied {
        bool sold = false;
        int64_t amount = 0;  // what the cash took or paid
    };
    // Refuses an item that is none or has no price (ActionUnavailable), then a
    // purchase the cash does not cover (NotEnoughMoney).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
