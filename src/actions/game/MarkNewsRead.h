#pragma once

#include "actions/Action.h"

// The player has opened the company's news: nothing is new any more, so the
// status bar's badge goes until the month turn posts news again.
struct MarkNewsRead {
    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
