// Frequencies and seats, fare limits, the airport-pair table and the snapshot
// of last month's figures.
#include "simulation/RouteSimulation.h"

#include <algorithm>

#include "simulation/AirportTurnSteps.h"
#include "simulation/RouteSimulationDetail.h"
#include "state/ConstantData.h"

using namespace route_sim_detail;
using ConstantData::ClassFactorTable;

namespace {

constexpr int SpecialFareType = 94;

// Adds a route to its pair's counts, both ways round. Only passenger and
// freight routes between valid airports count.
void AddToPairs(GameManager& gm, const Route& route) {
    const int k = route.kind;
    const int a0 = route.airports[0];
    const int a1 = route.airports[1];
    if ((k != 0 && k != 1) || !ValidAirport(a0) || !ValidAirport(a1)) return;
    AirportPair& forward = gm.airportPairs.Write(a0, a1);
    forward.a[k] += 1;
    forward.b[k] += route.weeklyFlights;
    AirportPair& backward = gm.airportPairs.Write(a1, a0);
    backward.a[k] += 1;
    backward.b[k] += route.weeklyFlights;
}

// Refills the pair table from every active company's routes in one walk.
// `beginCompany(c)` is called before company c's routes and answers what each
// of them is handed to as well, so that another count over the same routes
// rides on the walk.
template <class BeginCompany>
void RebuildPairTableWalk(GameManager& gm, BeginCompany beginCompany) {
    // Only the served pairs hold anything: the table clears the cells written
    // since the last rebuild, not its megabytes.
    gm.airportPairs.Clear();
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        auto alsoCount = beginCompany(c);
        const int count = gm.RouteTableSize(c);
        for (int r = 0; r < count; ++r) {
            if (r + 8 < count) {
                const Route& ahead = gm.routes[c][r + 8];
                if (ValidAirport(ahead.airports[0]) && ValidAirport(ahead.airports[1])) {
                    gm.airportPairs.PrefetchForWrite(ahead.airports[0], ahead.airports[1]);
                    gm.airportPairs.PrefetchForWrite(ahead.airports[1], ahead.airports[0]);
                }
            }
            const Route& route = gm.routes[c][r];
            AddToPairs(gm, route);
            alsoCount(route);
        }
    }
}

// The frequency asked for is only ever cut to what the assigned aircraft can
// fly; seats are monthly (four weeks).
void UpdateCompanyFrequencies(GameManager& gm, PairFigures& pf, int c) {
    const int count = gm.RouteTableSize(c);
    // Each aircraft flies the same path, at its own speed. The path is read
    // from the airports and legs of the route and its partner, which the walk
    // does not change.
    const auto pathOf = [&](int r) {
        const Route& route = gm.routes[c][r];
        return route.aircraftIds[0] >= 1 ? PathDistance(gm, pf, c, r, route) : -1;
    };
    WalkWithFiguresAhead(count, pathOf, [&](int r, int32_t distance) {
        PrefetchRoutesAhead(gm, c, r, count);
        Route& route = gm.routes[c][r];
        route.seatsOffered = {0, 0, 0};
        int32_t remaining = route.weeklyFlights;
        for (int s = 0; s < Slots; ++s) {
            const int id = route.aircraftIds[s];
            if (id < 1) break;
            const Aircraft* aircraft = AircraftOfId(gm, c, id);
            if (!aircraft) continue;
            const int32_t f = FlightsOnPath(distance, aircraft->speed);
            if (f >= remaining) {
                for (int k = 0; k < Classes; ++k) route.seatsOffered[k] += remaining * 4 * aircraft->seats[k];
                remaining = 0;
                break;
            }
            for (int k = 0; k < Classes; ++k) route.seatsOffered[k] += f * 4 * aircraft->seats[k];
            remaining -= f;
        }
        route.weeklyFlights -= remaining;
    });
}

}  // namespace

void RouteSimulation::RebuildPairTable(GameManager& gm) {
    RebuildPairTableWalk(gm, [](int) { return [](const Route&) {}; });
}

void RouteSimulation::RebuildPairTableAndRecountEndpoints(GameManager& gm) {
    RebuildPairTableWalk(gm, [&gm](int c) {
        AirportTurnSteps::ClearRouteEndpoints(gm, c);
        return [&gm, c](const Route& route) { AirportTurnSteps::CountRouteEndpoints(gm, c, route); };
    });
}

void RouteSimulation::UpdateFrequencies(GameManager& gm) {
    PairFigures& pf = PairFigures::Get(gm);
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) UpdateCompanyFrequencies(gm, pf, c);
}

void RouteSimulation::UpdateFrequenciesOf(GameManager& gm, int c) {
    UpdateCompanyFrequencies(gm, PairFigures::Get(gm), c);
}

// Fares stay within 40 % and 160 % of the class fare, one unit wider on each
// side; a class without seats charges nothing.
void route_sim_detail::ClampRouteFares(int32_t base, Route& route, const SlotAircraft& aircraft) {
    if (route.kind != 0) {
        route.fares[1] = 0;
        route.fares[2] = 0;
        return;
    }
    std::array<bool, Classes> marked{};
    for (int s = 0; s < Slots; ++s) {
        if (route.aircraftIds[s] <= 0 || !aircraft[s]) continue;
        for (int k = 0; k < Classes; ++k)
            if (aircraft[s]->seats[k] > 0) marked[k] = true;
    }
    if (route.aircraftIds[0] > 0 && aircraft[0] && aircraft[0]->typeIndex == SpecialFareType) base = base * 3;
    for (int k = 0; k < Classes; ++k) {
        if (!marked[k]) {
            route.fares[k] = 0;
            continue;
        }
        const int32_t hi = static_cast<int32_t>(static_cast<float>(base) * ClassFactorTable[k] * 1.6f) + 1;
        const int32_t lo = static_cast<int32_t>(static_cast<float>(base) * ClassFactorTable[k] * 0.4f) - 1;
        if (route.fares[k] > hi) route.fares[k] = hi;
        if (route.fares[k] < lo) route.fares[k] = lo;
    }
}

void RouteSimulation::ClampFares(GameManager& gm) {
    PairFigures& pf = PairFigures::Get(gm);
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        const FleetById fleet(gm, c);
        const int count = gm.RouteTableSize(c);
        // The standard fare is read from the route's kind and airports, which
        // the walk does not change.
        WalkWithFiguresAhead(
            count, [&](int r) { return PassengerFareOf(pf, gm.routes[c][r]); },
            [&](int r, int32_t passengerFare) {
                PrefetchRoutesAhead(gm, c, r, count);
                Route& route = gm.routes[c][r];
                ClampRouteFares(passengerFare, route, AircraftOfSlots(fleet, route));
            });
    }
}

void RouteSimulation::SnapshotLastMonth(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        const int count = std::min<int>(gm.RouteTableSize(c), static_cast<int>(gm.routeSnapshots.columns()));
        for (int j = 0; j < count; ++j) {
            const Route& route = gm.routes[c][j];
            RouteSnapshot& snapshot = gm.routeSnapshots[c][j];
            snapshot.count = route.weeklyFlights;
            snapshot.values = route.fares;
        }
    }
}
