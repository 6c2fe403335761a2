/*
 * Gives the player's cash and company value the same figure in one step, replacing what both held;
 * any amount passes the check.
 */
#include "actions/company/SetStartingCash.h"

#include "state/GameManager.h"

actions::Verdict SetStartingCash::Check(const GameManager&) const { return actions::Verdict::Ok(); }

SetStartingCash::Applied SetStartingCash::Apply(GameManager& world) const {
    world.companyMoney[GameConstants::PlayerCompany] = world.companyValue[GameConstants::PlayerCompany] = cash;
    return {};
}
