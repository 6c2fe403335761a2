#pragma once

#include "actions/Action.h"

// The player leaves the tutorial, at its end or on the way: it runs no more,
// and the saved game remembers that it was done.
struct LeaveTutorial {
    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
