#pragma once

#include <cstdint>
#include <vector>

#include "actions/Action.h"

// Selling aircraft the player owns for 60 % of their book value: the selected
// one, or in bulk every idle, delivered, owned aircraft of the player whose
// remaining service life is no longer than the selected one's (the selected
// one among them when it is such an aircraft itself). The cash takes the
// price and so does the month's line of aircraft sales; the company value
// loses what the book values held beyond it. The sold aircraft leave the
// fleet, the later ones moving down. No route changes: an aircraft that flies
// one is not sold.
struct SellAircraft {
    int32_t fleetIndex = 0;  // the selected aircraft, in the player's fleet
    bool bulk = false;

    // What the sale takes and fetches, worked out before it is made: the
    // price a screen shows is the one the cash receives.
    struct Sale {
        std::vector<int32_t> fleetIndexes;  // highest first
        int64_t bookValues = 0;
        int64_t price = 0;
    };
    Sale Plan(const GameManager& world) const;

    struct Applied {
        int32_t count = 0;
        int64_t price = 0;
    };
    // Refuses (MessageId::ActionUnavailable, logged) an aircraft the fleet
    // does not hold, one that is leased, on order or flying a route, and a
    // bulk sale that finds nothing to sell.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
