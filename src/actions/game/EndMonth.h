#pragma once

#include "actions/Action.h"

// The player ends the month: the month turn runs (every company, the world
// and the calendar move on one month) and the player's airline has its visit
// to the airport scene for the new month.
struct EndMonth {
    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
