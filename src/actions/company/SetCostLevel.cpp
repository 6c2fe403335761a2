/*
 * Stores one of the player's two cost levels, each kept in a table of its own.
 */
#include "actions/company/SetCostLevel.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict SetCostLevel::Check(const GameManager&) const {
    // Apply takes anything but Price for the quantity level, so an unknown `which` has to stop
    // here.
    if ((which != Price && which != Quantity) || level < 0 || level > HighestLevel)
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    return actions::Verdict::Ok();
}

SetCostLevel::Applied SetCostLevel::Apply(GameManager& world) const {
    (which == Price ? world.companyIntA : world.companyIntB)[PlayerCompany] = level;
    return {};
}
