#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player takes over a rival that the month turn marked as weak: its
// airports, fleet and routes become the player's, for 1.1 times the book
// value of its fleet, and it leaves play.
struct TakeOverCompany {
    int32_t company = -1;

    struct Applied {
        int64_t price = 0;  // what the cash paid
    };
    // Refuses a company that is not a marked rival in play, or a player out
    // of play (ActionUnavailable), then a price the cash does not cover
    // (NotEnoughMoney), then a merge the player's tables cannot hold
    // (FleetFull or RouteTableFull, with the limit). Nothing is charged
    // before every check has passed.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
