#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player sells its airport for 90 % of its price (AirportTerms::
// SaleCredit, the amount the sale question shows); nobody owns it afterwards.
struct SellAirport {
    int32_t airport = -1;

    struct Applied {
        int64_t credit = 0;  // what the cash took
    };
    // Refuses an airport that is not the player's (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
