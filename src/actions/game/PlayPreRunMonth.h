#pragma once

#include "actions/Action.h"

// One month of a custom start's pre-run: a whole month turn in which the
// player's company keeps no accounts.
struct PlayPreRunMonth {
    using Applied = actions::Done;
    // Refuses once the pre-run has no month left (MessageId::ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
