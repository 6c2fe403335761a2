#pragma once

#include "actions/Action.h"

// The settings' switch of the automatic replacement: while it is on, the month
// turn puts idle aircraft of the player's fleet on the routes of aircraft whose
// service life is over.
struct SetAutoReplacement {
    bool on = false;

    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
