#pragma once

#include "actions/Action.h"

// A new airline starts without a network: the player's slots and weekly
// flights at every airport go back to none. Only the new game's set-up does
// this, before the home airport is chosen.
struct ClearAirlineSlots {
    using Applied = actions::Done;
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
