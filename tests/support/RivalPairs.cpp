/*
 * Walks the rivals' routes in order and has company 0 buy an aircraft for the same city pair and
 * open it, until enough are open or the routes run out.
 */
#include "support/RivalPairs.h"

#include "state/GameManager.h"
#include "state/RouteOps.h"

namespace rival_pairs {

int OpenForPlayer(GameManager& gm, int wanted) {
    int opened = 0;
    for (int c = 1; c < gm.CompanyLimit() && opened < wanted; ++c) {
        for (int i = 0; i < gm.routeCount[c] && opened < wanted; ++i) {
            const Route r = gm.routes[c][i];
            if (r.kind != 0 || r.legIndex != 0 || RouteOps::HasRoute(gm, 0, r.airports[0], r.airports[1], 0)) continue;
            const int32_t distance = gm.GetDistance(r.airports[0], r.airports[1]);
            for (int t = 0; t < static_cast<int>(gm.aircraftTypes.size()); ++t) {
                if (gm.aircraftTypes[t].cabinClasses < 2 || gm.aircraftTypes[t].range < distance) continue;
                // Buying comes first, as the new aircraft is then the last of the player's fleet.
                // Whether or not both succeed, no further type is tried for this pair.
                if (RouteOps::BuyAircraft(gm, 0, t, 1) &&
                    RouteOps::OpenRoute(gm, 0, 0, r.airports, gm.fleetCount[0] - 1))
                    ++opened;
                break;
            }
        }
    }
    return opened;
}

}  // namespace rival_pairs
