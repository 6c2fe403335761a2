// Load factors and traffic history, and the route's monthly result: ticket
// revenue, onboard sales, airport charges, with the company's fuel use.
#include <algorithm>
#include <cstdint>

#include "simulation/RouteSimulation.h"
#include "simulation/RouteSimulationDetail.h"
#include "state/ConstantData.h"
#include "state/RouteOps.h"
#include "state/Saturating.h"

using namespace route_sim_detail;
using ConstantData::ClassFactorTable;

namespace {

constexpr int32_t PackUnit = 1'000'000;

// One month back: entry 0 keeps its old value until it is written.
template <class History>
void ShiftBack(History& history) {
    std::copy_backward(history.begin(), history.end() - 1, history.end());
}

int32_t Low(int32_t packed) { return packed % PackUnit; }

int32_t Percent(int32_t part, int32_t whole) {
    return static_cast<int32_t>(static_cast<float>(part) / static_cast<float>(whole) * 100.0f + 0.5f);
}

// The month's load factors and packed traffic of one route, with its
// passengers or freight added to the company's totals.
void PackRoute(Company& company, Route& route, RouteDetail& detail) {
    ShiftBack(detail.trafficHistory);
    int32_t pax = 0;
    int32_t seats = 0;
    const int classes = route.kind != 0 ? 1 : Classes;
    for (int k = 0; k < classes; ++k) {
        if (route.seatsOffered[k] <= 0) {
            route.loadFactor[k] = 0;
            continue;
        }
        route.loadFactor[k] = Percent(route.passengers[k], route.seatsOffered[k]);
        pax += route.passengers[k];
        seats += route.seatsOffered[k];
    }
    int32_t& cell = detail.trafficHistory[0];
    cell = RouteOps::WithPackedPart(cell, false, pax);
    const int32_t carried = Low(cell);
    const int32_t lf = seats == 0 ? 0 : Percent(carried, seats);
    cell = RouteOps::WithPackedPart(cell, true, lf);
    // Summed over the whole route table.
    if (route.kind == 0)
        Saturating::Add(company.passengersCarried, pax);
    else
        Saturating::Add(company.freightCarried, carried);
}

// The distances a route's result is worked from: its own pair's (0 without
// valid ends), over which fuel is burnt, and its aircraft's path, which sets
// how often they fly. Read from the airports and legs of the route and its
// partner, which neither the packing nor the results change.
struct RouteDistances {
    int32_t own = 0;
    int32_t path = -1;
};

RouteDistances DistancesOf(const GameManager& gm, const PairFigures& pf, int c, int r) {
    const Route& route = gm.routes[c][r];
    const int a0 = route.airports[0];
    const int a1 = route.airports[1];
    return {ValidAirport(a0) && ValidAirport(a1) ? pf.Distance(a0, a1) : 0, PathDistance(gm, pf, c, r, route)};
}

// The month's result of a route of company c, shifted into its history;
// returns the fuel its flights used.
float RouteResult(const GameManager& gm, int c, const Route& route, RouteDetail& detail,
                  const RouteDistances& distances) {
    ShiftBack(detail.resultHistory);
    const int32_t dist = distances.own;
    int64_t result = 0;

    // Ticket revenue, less the service spending per passenger scaled
    // by the class; 0.001 turns fare units into money units.
    for (int k = 0; k < Classes; ++k) {
        if (route.seatsOffered[k] < 1) continue;
        const float net =
            static_cast<float>(route.fares[k]) - static_cast<float>(route.serviceSpend) * ClassFactorTable[k];
        result += Truncate(static_cast<float>(route.passengers[k]) * net * 0.001f);
    }
    if (route.kind == 0 && route.serviceOption % 2 == 1) {
        const float p = static_cast<float>(Low(detail.trafficHistory[0]));
        result += Truncate(static_cast<float>(dist + 30000) / 2000.0f * p / 1000.0f);
    }

    // Airport charges and fuel from the type's nominal seats and the
    // monthly flights each aircraft covers; fuel over the leg's own distance.
    const bool freight = route.kind != 0;
    int32_t remaining = route.weeklyFlights;
    int64_t charges = 0;
    float fuel = 0.0f;
    const int32_t path = distances.path;
    for (int s = 0; s < Slots; ++s) {
        const int id = route.aircraftIds[s];
        if (id < 1) continue;
        const Aircraft* aircraft = AircraftOfId(gm, c, id);
        if (!aircraft || !gm.aircraftTypes.Contains(aircraft->typeIndex)) continue;
        const int32_t f = FlightsOnPath(path, aircraft->speed);
        const int32_t g = 4 * std::min(f, remaining);
        const float seats = static_cast<float>(gm.aircraftTypes[aircraft->typeIndex].seats);
        float charge;
        float k;
        if (freight) {
            charge = seats * 0.05f * 5.0f * static_cast<float>(g);
            k = 0.00085f;
        } else {
            charge = seats * 0.05f * static_cast<float>(g);
            k = 0.00017f;
        }
        fuel = std::max(fuel + seats * k * static_cast<float>(g) * (static_cast<float>(dist) * 0.001f) /
                                   aircraft->fuelEfficiency,
                        0.0f);
        charges += Truncate(charge);
        if (f < remaining)
            remaining -= f;
        else
            break;
    }
    detail.resultHistory[0] = Saturating::ToInt32(result - charges);
    return fuel;
}

}  // namespace

void RouteSimulation::PackRouteCounters(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        Company& company = gm.companies[c];
        company.passengersCarried = 0;
        company.freightCarried = 0;
        const int count = gm.RouteTableSize(c);
        for (int r = 0; r < count; ++r) PackRoute(company, gm.routes[c][r], gm.routeDetails[c][r]);
    }
}

void RouteSimulation::RouteEconomics(GameManager& gm) {
    PairFigures& pf = PairFigures::Get(gm);
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        Company& company = gm.companies[c];
        company.fuelUsed = 0.0f;
        const int count = gm.RouteTableSize(c);
        WalkWithFiguresAhead(
            count, [&](int r) { return DistancesOf(gm, pf, c, r); },
            [&](int r, const RouteDistances& distances) {
                PrefetchRoutesAhead(gm, c, r, count);
                company.fuelUsed += RouteResult(gm, c, gm.routes[c][r], gm.routeDetails[c][r], distances);
            });
    }
}

// The two steps in one walk over the routes; FusedRouteWalksTest holds it to
// the world the two walks give one after another.
void RouteSimulation::PackCountersAndRouteEconomics(GameManager& gm) {
    PairFigures& pf = PairFigures::Get(gm);
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        Company& company = gm.companies[c];
        company.passengersCarried = 0;
        company.freightCarried = 0;
        company.fuelUsed = 0.0f;
        const int count = gm.RouteTableSize(c);
        WalkWithFiguresAhead(
            count, [&](int r) { return DistancesOf(gm, pf, c, r); },
            [&](int r, const RouteDistances& distances) {
                PrefetchRoutesAhead(gm, c, r, count);
                if (r + 8 < count) PrefetchDetail(gm.routeDetails[c][r + 8]);
                Route& route = gm.routes[c][r];
                RouteDetail& detail = gm.routeDetails[c][r];
                PackRoute(company, route, detail);
                company.fuelUsed += RouteResult(gm, c, route, detail, distances);
            });
    }
}
