#pragma once

#include "actions/Action.h"

// The month report has shown the month's events: none is unread any more, so
// the report is not due again until the month turn logs new ones.
struct MarkEventsRead {
    using Applied = actions::Done;
    // Nothing refuses it.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
