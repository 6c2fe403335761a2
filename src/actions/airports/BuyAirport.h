#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player buys an airport nobody owns: its price in cash (AirportTerms::
// AirportPrice) and, where the offer asks for them, points of the second
// balance.
struct BuyAirport {
    int32_t airport = -1;
    int32_t secondPrice = 0;  // points, beside the price in cash

    struct Applied {
        int64_t price = 0;  // what the cash paid
    };
    // Refuses an airport anyone owns, the player too, and an index outside
    // the table (AirportNotAcquirable), then a price the cash does not cover
    // (NotEnoughMoney), then points the balance does not cover
    // (AskOpenShopForPoints).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
