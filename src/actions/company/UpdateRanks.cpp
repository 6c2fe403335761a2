/*
 * Passes the ranking on to CompanyOps::RankCompanies, which works on the whole world; the check
 * lets it run at any time.
 */
#include "actions/company/UpdateRanks.h"

#include "simulation/CompanyOps.h"

actions::Verdict UpdateRanks::Check(const GameManager&) const { return actions::Verdict::Ok(); }

UpdateRanks::Applied UpdateRanks::Apply(GameManager& world) const {
    CompanyOps::RankCompanies(world);
    return {};
}
