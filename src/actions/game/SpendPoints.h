#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player pays points from the balance (a charge the server accepted).
// The screen that asks the player may read the check first, before it sends
// its request, so that a balance too small is told before anything is sent.
struct SpendPoints {
    int32_t points = 0;

    using Applied = actions::Done;
    // Refuses points the balance does not hold (MessageId::AskOpenShopForPoints,
    // which offers the shop).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
