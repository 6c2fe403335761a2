/*
 * Builds the company list's rows as copies of each candidate's name, counts and money figures. The
 * copies do not follow the game state afterwards, so a caller must ask again to see changes.
 */
#include "company/CompanyListRules.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/CompanyOps.h"
#include "state/CompanyCounts.h"
#include "state/GameManager.h"

std::vector<CompanyListRow> CompanyListRules::Rows(const GameManager& gm) {
    std::vector<CompanyListRow> rows;
    // Stops at the company limit or at a full list, whichever comes first; with ten rows filled,
    // later candidates are left out.
    for (int c = 0; c < gm.CompanyLimit() && static_cast<int>(rows.size()) < MaxRows; ++c) {
        if (!CompanyOps::IsTakeoverCandidate(gm, c)) continue;
        // Logged before the row is added, so the size is the index this row is about to get.
        engine::Debug::Log(fmt::format("company list: row {} is company {}", rows.size(), c));
        const CompanyCounts n = CompanyCounts::Of(gm, c);
        const Company& company = gm.companies[c];
        CompanyListRow row{.name = gm.companyNames[c],
                           .company = c,
                           .logo = gm.companyLogo[c],
                           .passengerAircraft = n.passengerAircraft,
                           .freighters = n.freighters,
                           .passengerRoutes = n.passengerRoutes,
                           .freightRoutes = n.freightRoutes,
                           .passengers = company.passengerHistory[0],
                           .freight = company.freightHistory[0],
                           .monthProfit = company.monthProfit};
        row.fleetValue = CompanyOps::FleetValue(gm, c);
        row.price = CompanyOps::TakeoverPrice(gm, c);
        rows.push_back(std::move(row));
    }
    return rows;
}
