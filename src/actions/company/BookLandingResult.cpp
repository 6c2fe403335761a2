/*
 * Turns the outcome into one signed change and books it to cash and company value alike, through
 * additions that saturate instead of overflowing. A failure can take either figure down without a
 * test for funds.
 */
#include "actions/company/BookLandingResult.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"

using GameConstants::PlayerCompany;

actions::Verdict BookLandingResult::Check(const GameManager&) const { return actions::Verdict::Ok(); }

BookLandingResult::Applied BookLandingResult::Apply(GameManager& world) const {
    const int32_t change = landed ? LandingReward : -FailureCost;
    Saturating::Add(world.companyMoney[PlayerCompany], change);
    Saturating::Add(world.companyValue[PlayerCompany], change);
    if (landed) Saturating::Add(world.companies[PlayerCompany].landingWins, 1);
    return {change};
}
