/*
 * Replaces the aircraft, fares and weekly flights of a route's whole service. Apply first frees
 * the old aircraft, then fills the slots, then moves the flights and the airport counts together,
 * and last rebuilds the pair table from the finished routes. Check must have found the route,
 * since the legs are indexed directly.
 */
#include "actions/routes/AssignRouteAircraft.h"

#include <algorithm>

#include "actions/routes/RouteEdits.h"
#include "simulation/RouteSimulation.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

namespace {

// Ignores an airport outside the table and stops the count at 0.
void AddToCell(GameManager& world, int32_t airport, int32_t change) {
    if (airport < 0 || airport >= GameConstants::AirportSlots) return;
    int32_t& flights = world.companyAirports[PlayerCompany][airport].weeklyFlights;
    flights = std::max(flights + change, 0);
}

}  // namespace

actions::Verdict AssignRouteAircraft::Check(const GameManager& world) const {
    return route_edits::RouteHeld(world, routeIndex, "aircraft assignment");
}

AssignRouteAircraft::Applied AssignRouteAircraft::Apply(GameManager& world) const {
    auto& routes = world.routes[PlayerCompany];
    const route_edits::Legs legs = route_edits::ServiceLegs(world, routeIndex);
    const int32_t end = legs.first + legs.count;
    const int32_t serial = routes[legs.first].serial;

    // Freeing comes before assigning: the other way round, an aircraft chosen again would lose its
    // new serial and count as idle.
    for (int32_t leg = legs.first; leg < end; ++leg)
        for (const int32_t id : routes[leg].aircraftIds)
            if (id > 0)
                if (const int32_t i = world.FindFleetIndex(PlayerCompany, id); i >= 0)
                    world.fleets[PlayerCompany][i].routeSerial = -1;

    for (size_t k = 0; k < fleetIndexes.size(); ++k) {
        Aircraft* x = route_edits::FleetAircraft(world, fleetIndexes[k]);
        if (x) x->routeSerial = serial;
        for (int32_t leg = legs.first; leg < end; ++leg) routes[leg].aircraftIds[k] = x ? x->id : -1;
    }
    // Only this leg takes the fares; the other leg of a service keeps its own.
    routes[routeIndex].fares = fares;

    const int32_t w = std::max(weeklyFlights, 0);
    for (int32_t leg = legs.first; leg < end; ++leg) {
        Route& r = routes[leg];
        if (r.weeklyFlights == w) continue;
        // The ends move by the difference, so going from 7 to 10 flights adds 3 at both; this must
        // precede the overwrite of the old number.
        AddToCell(world, r.airports[0], w - r.weeklyFlights);
        AddToCell(world, r.airports[1], w - r.weeklyFlights);
        r.weeklyFlights = w;
    }
    RouteSimulation::RebuildPairTable(world);
    return {};
}
