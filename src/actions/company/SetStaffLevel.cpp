/*
 * Stores a staff level either for the whole company or for one region, with `region` deciding
 * which table Apply writes.
 */
#include "actions/company/SetStaffLevel.h"

#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict SetStaffLevel::Check(const GameManager&) const {
    // CompanyWide is -1, the one negative value let through; Apply uses the others as an index, so
    // -2 must be refused.
    const bool regionKnown = region == CompanyWide || (region >= 0 && region < GameConstants::RegionCount);
    if (!regionKnown || level < 0 || level > HighestLevel)
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    return actions::Verdict::Ok();
}

SetStaffLevel::Applied SetStaffLevel::Apply(GameManager& world) const {
    if (region == CompanyWide)
        world.companyStaffLevel[PlayerCompany] = level;
    else
        world.companyRegionStaffLevel[PlayerCompany][static_cast<size_t>(region)] = level;
    return {};
}
