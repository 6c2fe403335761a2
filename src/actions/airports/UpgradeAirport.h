#pragma once

#include <cstdint>

#include "actions/Action.h"

// The owner orders its airport's next level: the price is paid at once and
// the level comes three month ends ahead.
struct UpgradeAirport {
    int32_t airport = -1;

    struct Applied {
        int32_t price = 0;
    };
    // Refuses an airport that is not the player's, one at the top level or
    // with an order under way (ActionUnavailable), then a price the cash does not
    // cover (NotEnoughMoney).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
