// Automatic replacement of the player's aircraft whose service life is over:
// when the player has switched it on, idle aircraft of the player's own fleet
// take over the routes of overdue ones, so that the routes keep flying. The
// replaced aircraft become idle and the retirement step sells them later in
// the same month turn.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "simulation/HistoryTurnSteps.h"
#include "simulation/RouteSimulationDetail.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/RouteTurnStepsDetail.h"

using namespace route_turn_detail;
using GameConstants::PlayerCompany;
using GameConstants::RouteAircraftSlots;

namespace {

constexpr int NewsReplaced = 19;
constexpr int MinimumLifeOfReplacement = 10;

struct Overdue {
    int fleetIndex;
    int route;
    int32_t distance;        // what the list is sorted by: the longer leg of a service
    int32_t firstDistance;   // the single route, or the service's first leg
    int32_t secondDistance;  // the service's second leg, 0 for a single route
};

// Seat-count band of each pass after the first (which asks for the same type),
// in percent of the old type's seats, both ends included.
struct Band {
    int64_t low;
    int64_t high;
};
constexpr Band Bands[3] = {{87, 113}, {74, 126}, {60, 140}};

bool Fits(const GameManager& gm, const Aircraft& candidate, const Aircraft& old, const Overdue& o, int pass) {
    if (candidate.range < o.firstDistance || candidate.range < o.secondDistance) return false;
    if (pass == 0) return candidate.typeIndex == old.typeIndex;
    const AircraftType& newType = gm.aircraftTypes[candidate.typeIndex];
    const AircraftType& oldType = gm.aircraftTypes[old.typeIndex];
    // A freighter only for a freighter, a passenger type only for a passenger type.
    if ((newType.cabinClasses == 0) != (oldType.cabinClasses == 0)) return false;
    // Compared exactly: in single precision 100 x 0.6 comes out a little above
    // 60, which would shut a 60-seat type out of a band that includes it.
    const Band& band = Bands[pass - 1];
    const int64_t seats = static_cast<int64_t>(newType.seats) * 100;
    const int64_t oldSeats = oldType.seats;
    return seats >= oldSeats * band.low && seats <= oldSeats * band.high;
}

}  // namespace

void RouteTurnSteps::AutoAssignAircraft(GameManager& gm) {
    const Company& player = gm.companies[PlayerCompany];
    if (player.takeoverMark < 0 || player.autoAssign == 0) return;

    const int c = PlayerCompany;
    FixedTable<Aircraft>& fleet = gm.fleets[c];
    const int fleetCount = gm.FleetSize(c);
    std::vector<int> candidates;
    std::vector<Overdue> overdue;
    candidates.reserve(fleetCount);
    overdue.reserve(fleetCount);
    for (int i = 0; i < fleetCount; ++i) {
        const Aircraft& a = fleet[i];
        if (a.deliveryMonths != 0) continue;
        if (a.routeSerial < 0) {
            if (a.serviceLifeMonths >= MinimumLifeOfReplacement) candidates.push_back(i);
            continue;
        }
        if (a.serviceLifeMonths > 0) continue;
        // An aircraft whose route the table does not know cannot hand it over.
        const int r = RouteIndexOfSerial(gm, c, a.routeSerial);
        if (r < 0) continue;
        const Route& route = gm.routes[c][r];
        const int32_t first = gm.GetDistance(route.airports[0], route.airports[1]);
        const int second = SecondLegOf(gm, c, r);
        const int32_t secondDistance =
            second >= 0 ? gm.GetDistance(gm.routes[c][second].airports[0], gm.routes[c][second].airports[1]) : 0;
        overdue.push_back({i, r, std::max(first, secondDistance), first, secondDistance});
    }
    if (candidates.empty() || overdue.empty()) return;

    // Longest route first; equal distances are never swapped.
    for (std::size_t p = 0; p + 1 < overdue.size(); ++p)
        for (std::size_t q = p + 1; q < overdue.size(); ++q)
            if (overdue[q].distance > overdue[p].distance) std::swap(overdue[p], overdue[q]);

    std::vector<bool> overdueUsed(overdue.size(), false);
    std::vector<bool> candidateUsed(candidates.size(), false);
    // The same type first, for every overdue aircraft, before any other type is tried.
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t p = 0; p < overdue.size(); ++p) {
            if (overdueUsed[p]) continue;
            const Overdue& o = overdue[p];
            Aircraft& old = fleet[o.fleetIndex];
            for (std::size_t q = 0; q < candidates.size(); ++q) {
                if (candidateUsed[q]) continue;
                Aircraft& replacement = fleet[candidates[q]];
                if (!Fits(gm, replacement, old, o, pass)) continue;

                const int32_t serial = old.routeSerial;
                replacement.routeSerial = serial;
                old.routeSerial = -1;
                Route& route = gm.routes[c][o.route];
                for (int k = 0; k < RouteAircraftSlots; ++k) {
                    if (route.aircraftIds[k] != old.id) continue;
                    route.aircraftIds[k] = replacement.id;
                    const int second = SecondLegOf(gm, c, o.route);
                    if (second >= 0) gm.routes[c][second].aircraftIds[k] = replacement.id;
                    break;
                }
                HistoryTurnSteps::AddNews(gm, NewsReplaced, serial, old.typeIndex, replacement.typeIndex, NextMonth(gm));
                overdueUsed[p] = true;
                candidateUsed[q] = true;
                ClampRouteFares(gm, c, o.route);
                break;
            }
        }
    }
}

void RouteTurnSteps::ClampRouteFares(GameManager& gm, int company, int routeIndex) {
    if (company < 0 || company >= GameConstants::CompanyCapacity || routeIndex < 0 ||
        routeIndex >= gm.RouteTableSize(company))
        return;
    Route& route = gm.routes[company][routeIndex];
    const route_sim_detail::FleetById fleet(gm, company);
    route_sim_detail::ClampRouteFares(route_sim_detail::PassengerFareOf(route_sim_detail::PairFigures::Get(gm), route),
                                      route, route_sim_detail::AircraftOfSlots(fleet, route));
}
