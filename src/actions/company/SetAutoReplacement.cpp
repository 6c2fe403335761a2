/*
 * Stores the switch in the player's company record as a number, 1 for on and 0 for off; both
 * settings pass the check.
 */
#include "actions/company/SetAutoReplacement.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"

actions::Verdict SetAutoReplacement::Check(const GameManager&) const { return actions::Verdict::Ok(); }

SetAutoReplacement::Applied SetAutoReplacement::Apply(GameManager& world) const {
    world.companies[GameConstants::PlayerCompany].autoAssign = on ? 1 : 0;
    return {};
}
