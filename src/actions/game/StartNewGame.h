#pragma once

#include "actions/Action.h"

// The new game starts from the choices its pages left in the world: the
// companies, their homes and money, the economy and the first ranking (a
// custom start's pre-run months follow, one PlayPreRunMonth each).
struct StartNewGame {
    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
