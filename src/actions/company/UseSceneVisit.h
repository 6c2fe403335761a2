#pragma once

#include "actions/Action.h"

// The player goes to the 3D scene of the home airport, which takes one of the
// airline's visits (one a month: the month end gives it back).
struct UseSceneVisit {
    using Applied = actions::Done;
    // Refuses when the airline has no visit left (MessageId::ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
