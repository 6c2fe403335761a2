/*
 * Derives the ranking's numbers from the world state on demand and stores none of them. Count,
 * ActiveCount and CompanyAt walk the company indices below CompanyLimit; the ranks themselves are
 * read from the companies, not worked out here.
 */
#include "reports/RankingRules.h"

#include "state/CompanyCounts.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"

RankingRules::Counts RankingRules::Count(const GameManager& gm) {
    Counts counts;
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        const CompanyCounts n = CompanyCounts::Of(gm, c);
        counts.routes[static_cast<size_t>(c)] = {n.passengerRoutes + n.freightRoutes, n.passengerRoutes, n.freightRoutes};
        counts.aircraft[static_cast<size_t>(c)] = {n.passengerAircraft + n.freighters, n.passengerAircraft, n.freighters};
    }
    return counts;
}

int RankingRules::ActiveCount(const GameManager& gm) {
    int n = 0;
    for (int c = 0; c < gm.CompanyLimit(); ++c)
        if (gm.companies[c].active == 1) ++n;
    return n;
}

// Positions count from 0 and ranks from 1. If two companies share rank 1, position 0 gives the one
// with the lower index.
int RankingRules::CompanyAt(const GameManager& gm, int category, int position) {
    if (category < 0 || category >= Categories) return 0;
    for (int c = 0; c < gm.CompanyLimit(); ++c)
        if (gm.companies[c].ranks[static_cast<size_t>(category)] == position + 1) return c;
    return 0;
}

std::string RankingRules::FigureText(const GameManager& gm, int company, int category) {
    const Company& c = gm.companies[company];
    switch (category) {
        case Value:
            return NumberFormat::FormatMoney(gm.companyValue[company]);
        case Passengers:
            return NumberFormat::FormatInt(c.passengerHistory[0]);
        default:
            return NumberFormat::FormatInt(c.freightHistory[0]);
    }
}

// Rank 1 is the best, so a falling number is a rise: 5 to 2 gives Up with 3 places. The 64-bit
// difference cannot overflow.
RankingRules::Movement RankingRules::Move(int32_t previousRank, int32_t rank) {
    const int64_t d = static_cast<int64_t>(previousRank) - rank;
    if (d == 0) return {};
    return {d > 0 ? Trend::Up : Trend::Down, static_cast<int32_t>(d > 0 ? d : -d)};
}
