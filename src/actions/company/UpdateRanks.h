#pragma once

#include "actions/Action.h"

// The ranking opens on the companies as they stand now: every company is
// ranked again in company value, passengers and freight, by the month end's
// rules. The ranks of the last month end stay as they were, so the movement
// shown is still the movement since then.
struct UpdateRanks {
    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
