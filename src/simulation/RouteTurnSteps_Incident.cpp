// Once a game has run twenty years, aircraft flown past the end of their
// service life may have an incident: at most one a month, among the companies
// of level 3 and above. The aircraft is taken off its route and written off
// (the retirement step removes it later in the same turn); one incident in
// five also costs the owner 30 % of the type's price.
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "simulation/HistoryTurnSteps.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/RouteTurnStepsDetail.h"

using namespace route_turn_detail;

namespace {

constexpr int IncidentDelayMonths = 240;
constexpr int MaxCandidates = 5000;
constexpr int EventIncident = 16;
constexpr int EventCostlyIncident = 17;
constexpr int NewsIncident = 13;
constexpr int NewsCostlyIncident = 14;
// A written-off aircraft keeps this book value: the retirement step removes it without a sale.
constexpr int32_t WrittenOffValue = 1;

struct Candidate {
    int company;
    int fleetIndex;
};

}  // namespace

void RouteTurnSteps::RandomIncident(GameManager& gm) {
    engine::SystemRandom random;
    if (gm.currentMonth - gm.startMonth < IncidentDelayMonths) return;

    std::vector<Candidate> candidates;
    candidates.reserve(MaxCandidates);
    for (int c = 0; c < gm.CompanyLimit() && static_cast<int>(candidates.size()) < MaxCandidates; ++c) {
        if (!gm.CompanyActive(c) || gm.companies[c].level <= 2) continue;
        const int n = gm.FleetSize(c);
        for (int i = 0; i < n && static_cast<int>(candidates.size()) < MaxCandidates; ++i) {
            const Aircraft& a = gm.fleets[c][i];
            if (a.deliveryMonths == 0 && a.routeSerial >= 1 && a.serviceLifeMonths <= 0) candidates.push_back({c, i});
        }
    }
    const int n = static_cast<int>(candidates.size());
    if (n == 0) return;

    // One chance in 50 / n a month, one in two from 26 candidates on.
    const int limit = n > 25 ? 2 : 50 / n;
    if (random.Next(0, limit) != 1) return;
    const Candidate picked = candidates[random.Next(0, n)];
    const int o = picked.company;
    Aircraft& aircraft = gm.fleets[o][picked.fleetIndex];
    const int r = RouteIndexOfSerial(gm, o, aircraft.routeSerial);
    // The link repairs run after this step; an aircraft whose route is gone has
    // nothing to leave and is made idle there.
    if (r < 0) {
        engine::Debug::Log(fmt::format("incident skipped: month {}, company {}, aircraft {}, route serial {} unknown",
                                       gm.currentMonth, CompanyName(gm, o), aircraft.id, aircraft.routeSerial));
        return;
    }
    const bool costly = random.Next(0, 5) == 1;
    const int32_t cost =
        costly ? static_cast<int32_t>(static_cast<float>(gm.aircraftTypes[aircraft.typeIndex].price) * 0.3f) : 0;

    Route& route = gm.routes[o][r];
    const int32_t month = NextMonth(gm);
    HistoryTurnSteps::AddEvent(gm, costly ? EventCostlyIncident : EventIncident, route.airports[0], route.airports[1], o,
                               month);

    aircraft.routeSerial = -1;
    aircraft.bookValue = WrittenOffValue;
    // The frequency stays; the second frequency update of the turn cuts it to the aircraft left.
    RemoveIdFromSlots(route, aircraft.id);
    const int second = SecondLegOf(gm, o, r);
    if (second >= 0) RemoveIdFromSlots(gm.routes[o][second], aircraft.id);

    if (o == GameConstants::PlayerCompany)
        HistoryTurnSteps::AddNews(gm, costly ? NewsCostlyIncident : NewsIncident,
                                  route.airports[0] * 1000 + route.airports[1], aircraft.typeIndex, cost, month);
    gm.companyMoney[o] -= cost;
}
