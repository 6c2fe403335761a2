#pragma once

#include <cstdint>

#include "actions/Action.h"

// A pack of game money the player bought: once the server has accepted its
// receipt, the amount goes to the player's cash and to the company value. The
// receipt's own checks (pending, credited once) are the shop's, which keeps
// the receipts.
struct CreditPurchase {
    int64_t amount = 0;

    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
