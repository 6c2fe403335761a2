/*
 * Writes the frequency and fares to a route and, from a first leg, the frequency alone to its
 * partner, moving the airport counts by the difference each time.
 */
#include "actions/routes/SetRouteFlightsAndFares.h"

#include <algorithm>

#include "actions/routes/RouteEdits.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict SetRouteFlightsAndFares::Check(const GameManager& world) const {
    return route_edits::RouteHeld(world, routeIndex, "route set-up");
}

SetRouteFlightsAndFares::Applied SetRouteFlightsAndFares::Apply(GameManager& world) const {
    Route& r = world.routes[PlayerCompany][routeIndex];
    const int32_t old = r.weeklyFlights;
    const int32_t frequency = r.legIndex == 2 ? old : std::max(weeklyFlights, 0);
    // Going from 7 to 10 adds 3 at each end; a negative request counts as 0 and takes all 7 away.
    route_edits::MoveEndFlights(world, r, frequency - old);
    r.weeklyFlights = frequency;
    r.fares = fares;
    if (r.legIndex == 1 && route_edits::OtherLeg(world, routeIndex) >= 0) {
        // Each leg moves by its own old frequency, which can differ from the
        // first leg's in a game saved that way.
        Route& second = world.routes[PlayerCompany][routeIndex + 1];
        // Must come before the assignment below, which would make the difference 0.
        route_edits::MoveEndFlights(world, second, frequency - second.weeklyFlights);
        second.weeklyFlights = frequency;
    }
    RouteSimulation::RebuildPairTable(world);
    return {frequency};
}
