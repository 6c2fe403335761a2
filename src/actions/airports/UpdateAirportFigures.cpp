/*
 * Copies four fields per row into the airport at the same index, so the order of the rows is what
 * ties them to airports.
 */
#include "actions/airports/UpdateAirportFigures.h"

#include <algorithm>

#include "state/GameManager.h"

actions::Verdict UpdateAirportFigures::Check(const GameManager&) const { return actions::Verdict::Ok(); }

UpdateAirportFigures::Applied UpdateAirportFigures::Apply(GameManager& world) const {
    // With 3 rows and 10 airports, the last 7 keep their figures.
    const size_t n = std::min(rows.size(), world.airports.size());
    for (size_t a = 0; a < n; ++a) {
        Airport& airport = world.airports[a];
        airport.state = rows[a].state;
        airport.demandAScaled = rows[a].demandAScaled;
        airport.demandBScaled = rows[a].demandBScaled;
        airport.onlineValue = rows[a].onlineValue;
    }
    return {};
}
