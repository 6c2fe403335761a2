/*
 * Applies one fare change per class and one flights change to a batch of routes. Check tests every
 * route before Apply edits the first, so a missing one refuses the whole batch. For each route
 * Apply works out the standard fares, moves the fares, then limits the flights by airport slots
 * and by what its aircraft can fly. The pair table is rebuilt once, after the last route.
 */
#include "actions/routes/EditRoutes.h"

#include <algorithm>
#include <cmath>

#include "actions/routes/RouteEdits.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Truncate.h"

using GameConstants::PlayerCompany;

actions::Verdict EditRoutes::Check(const GameManager& world) const {
    for (const int32_t k : routes)
        if (const actions::Verdict held = route_edits::RouteHeld(world, k, "route batch edit"); !held.ok()) return held;
    return actions::Verdict::Ok();
}

EditRoutes::Applied EditRoutes::Apply(GameManager& world) const {
    for (const int32_t k : routes) {
        Route& r = world.routes[PlayerCompany][k];
        const int32_t o = r.airports[0];
        const int32_t d = r.airports[1];

        int32_t std0 = world.GetStandardFare(o, d, r.kind);
        // The aircraft in the first slot alone decides whether the premium standard applies; those
        // in the other slots are not looked at.
        if (r.aircraftIds[0] > 0) {
            const int32_t first = world.FindFleetIndex(PlayerCompany, r.aircraftIds[0]);
            if (first >= 0 && world.fleets[PlayerCompany][first].typeIndex == route_edits::PremiumType) std0 *= 3;
        }
        const float f0 = static_cast<float>(std0);
        // Standard fares per class: 100 gives 100, 250 and 500, and with a premium aircraft 300,
        // 750 and 1500.
        const std::array<int32_t, 3> standard{std0, TruncateToInt(f0 * 2.5f), TruncateToInt(f0 * 5.0f)};
        for (int c = 0; c < GameConstants::SeatClassCount; ++c)
            if (r.fares[c] > 0) r.fares[c] = NewFare(r.fares[c], fareChange[c], fareInMoney, standard[c]);

        // The legs of a service keep their common weekly flights.
        if (r.legIndex != 0) continue;

        // The route's own flights are added back because they already occupy slots: with 5 and 3
        // free at the ends and 7 flown, it may reach 10.
        const int32_t cap =
            std::min(route_edits::FreeSlots(world, o), route_edits::FreeSlots(world, d)) + r.weeklyFlights;
        int32_t flown = 0;
        for (const int32_t id : r.aircraftIds) {
            if (id < 1) continue;
            const int32_t i = world.FindFleetIndex(PlayerCompany, id);
            // An id the fleet no longer holds adds nothing; if none is found, the sum stays 0 and
            // the route loses all its flights.
            if (i >= 0) flown += world.GetWeeklyFlights(o, d, world.fleets[PlayerCompany][i].speed);
        }
        const int32_t wf = r.weeklyFlights;
        const int32_t w = NewWeeklyFlights(wf, flightsChange, flightsInFlights, cap, flown);
        for (const int32_t airport : {o, d}) {
            if (airport < 0 || airport >= GameConstants::AirportSlots) continue;
            int32_t& cell = world.companyAirports[PlayerCompany][airport].weeklyFlights;
            cell = std::max(cell + w - wf, 0);
        }
        r.weeklyFlights = w;
    }
    RouteSimulation::RebuildPairTable(world);
    return {static_cast<int32_t>(routes.size())};
}

// Fares stay between 40 % and 160 % of the standard: with a standard of 100, a fare of 150 raised
// by 20 in money ends at 160. The three named values of `change` are caught first and so are never
// taken as amounts.
int32_t EditRoutes::NewFare(int32_t fare, int32_t change, bool inMoney, int32_t standard) {
    const float std = static_cast<float>(standard);
    const int32_t highest = TruncateToInt(std * 1.6f);
    const int32_t lowest = TruncateToInt(std * 0.4f);
    switch (change) {
        case LowestFare:
            return lowest;
        case StandardFare:
            return standard;
        case HighestFare:
            return highest;
        default:
            break;
    }
    // Percentages round up, toward the higher fare: 10 % on 105 is 10.5, giving 116, while -10 %
    // gives 95.
    const int64_t moved =
        inMoney
            ? int64_t{fare} + change
            : int64_t{fare} + TruncateToInt(std::ceil(static_cast<float>(change) / 100.0f * static_cast<float>(fare)));
    return static_cast<int32_t>(std::clamp<int64_t>(moved, lowest, highest));
}

int32_t EditRoutes::NewWeeklyFlights(int32_t weekly, int32_t change, bool inFlights, int32_t limit,
                                     int32_t aircraftFlights) {
    if (aircraftFlights <= 0) return 0;
    // The percent step rounds up here too: 7 flights with +10 % become 8, but with -10 % stay 7.
    int64_t w = inFlights
                    ? int64_t{weekly} + change
                    : int64_t{weekly} +
                          TruncateToInt(std::ceil(static_cast<float>(weekly) * static_cast<float>(change) / 100.0f));
    // The tighter limit wins, and a negative one counts as 0, which keeps the bounds of the clamp
    // below in order.
    const int32_t cap = std::max(std::min(limit, aircraftFlights), 0);
    // A route with aircraft keeps one flight a week, as long as there is room for it.
    w = std::clamp<int64_t>(w, std::min(cap, 1), cap);
    return static_cast<int32_t>(w);
}
