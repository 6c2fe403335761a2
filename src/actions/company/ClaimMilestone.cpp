/*
 * Pays the reward and moves the track's counter past the milestone. Check accepts just the one
 * FirstClaimable names, so a second claim of the same milestone is refused.
 */
#include "actions/company/ClaimMilestone.h"

#include "actions/company/MilestoneTerms.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"

using GameConstants::PlayerCompany;

actions::Verdict ClaimMilestone::Check(const GameManager& world) const {
    if (!MilestoneTerms::IsMilestone(track, milestone) || MilestoneTerms::FirstClaimable(world, track) != milestone)
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    return actions::Verdict::Ok();
}

ClaimMilestone::Applied ClaimMilestone::Apply(GameManager& world) const {
    const int32_t reward = MilestoneTerms::Reward(track, milestone);
    Saturating::Add(world.companyMoney[PlayerCompany], reward);
    Saturating::Add(world.companyValue[PlayerCompany], reward);
    // The counter holds the next index to look at: claiming milestone 2 stores 3, where
    // FirstClaimable then starts.
    world.globalCounters[static_cast<size_t>(track)] = milestone + 1;
    return {reward};
}
