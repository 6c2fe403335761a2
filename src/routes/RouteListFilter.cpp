/*
 * Decides whether a company's route passes a chosen list filter. PairRoutes reads the pair table's
 * count for the route's own airports and kind, and Lists turns that count, or the one of the
 * neighbouring leg, into a yes or no.
 */
#include "routes/RouteListFilter.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"

int32_t RouteListFilter::PairRoutes(const GameManager& gm, int company, int32_t routeIndex) {
    const Route& r = gm.routes[company][routeIndex];
    const auto known = [](int32_t airport) { return airport >= 0 && airport < GameConstants::AirportSlots; };
    if (r.kind < 0 || r.kind > 1 || !known(r.airports[0]) || !known(r.airports[1])) return 0;
    return gm.airportPairs[r.airports[0]][r.airports[1]].a[r.kind];
}

bool RouteListFilter::Lists(const GameManager& gm, int company, int32_t routeIndex, int filter) {
    const Route& r = gm.routes[company][routeIndex];
    const int32_t count = gm.RouteTableSize(company);
    const int32_t p = PairRoutes(gm, company, routeIndex);
    // A leg of a two-leg service is contested when its other leg is.
    int32_t c = 0;
    // The legs of a service lie side by side, leg 1 first. With p = 1 and c = 2, filter 1 keeps
    // the route and filter 2 drops it.
    if (p <= 1) {
        if (r.legIndex == 1 && routeIndex + 1 < count) c = PairRoutes(gm, company, routeIndex + 1);
        if (r.legIndex == 2 && routeIndex > 0) c = PairRoutes(gm, company, routeIndex - 1);
    }
    switch (filter) {
        case 1:
            return p >= 2 || c >= 2;
        case 2:
            return p < 2 && c < 2;
        case 3:
            return r.legIndex > 0;
        case 4:
            return gm.routeDetails[company][routeIndex].userTag >= 1;
        default:
            return true;
    }
}
