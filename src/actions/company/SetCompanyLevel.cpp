/*
 * Writes the level it is given into the player's company record; Check accepts any value, so
 * nothing is adjusted on the way.
 */
#include "actions/company/SetCompanyLevel.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"

actions::Verdict SetCompanyLevel::Check(const GameManager&) const { return actions::Verdict::Ok(); }

SetCompanyLevel::Applied SetCompanyLevel::Apply(GameManager& world) const {
    world.companies[GameConstants::PlayerCompany].level = level;
    return {};
}
