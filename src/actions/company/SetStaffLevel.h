#pragma once

#include <cstdint>

#include "actions/Action.h"
#include "state/GameConstants.h"

// The player's airline sets the staff level of its flight crews (company-wide),
// or of its ground staff in one world region. A higher level raises the
// service standard and costs more each month.
struct SetStaffLevel {
    static constexpr int32_t HighestLevel = 7;
    // The company-wide level; a region's is set by giving its index.
    static constexpr int32_t CompanyWide = -1;

    int32_t region = CompanyWide;
    int32_t level = 0;

    using Applied = actions::Done;
    // Refuses a level outside 0 to 7 or a region that is none of the six (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
