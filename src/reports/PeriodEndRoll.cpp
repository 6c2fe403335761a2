/*
 * Composes the text of one route's line and works out which route the first pooled row shows for a
 * given scroll distance. RouteLine reads the company's route, fleet and aircraft types from the
 * world state and fills the patterns of the caller's text table. FirstRowAfterScroll is plain
 * arithmetic: the caller keeps the first row and passes it back in.
 */
#include "reports/PeriodEndRoll.h"

#include "state/GameManager.h"
#include "state/TextTable.h"

namespace PeriodEndRoll {

namespace {

const std::string& AirportName(const GameManager& gm, int a) {
    static const std::string none;
    return gm.airportStates.Contains(a) ? gm.airportStates[static_cast<size_t>(a)].textA : none;
}

}  // namespace

std::string RouteLine(const GameManager& gm, int company, int route, const TextTable& texts) {
    if (route < 0 || route >= gm.RouteTableSize(company)) return {};
    const Route& r = gm.routes[company][static_cast<size_t>(route)];
    std::string aircraft = texts.Get("no_aircraft");
    if (r.aircraftIds[0] >= 1) {
        const int index = gm.FindFleetIndex(company, r.aircraftIds[0]);
        if (index >= 0) {
            const int type = gm.fleets[company][static_cast<size_t>(index)].typeIndex;
            aircraft = gm.aircraftTypes.Contains(type) ? gm.aircraftTypes[static_cast<size_t>(type)].name : aircraft;
            if (r.aircraftIds[1] > 0) {
                int more = 0;
                // Slot 0 is named on the line itself, so counting starts at slot 1: ids 7, 9 and 4
                // with the rest zero give 2.
                for (size_t s = 1; s < r.aircraftIds.size(); ++s) more += r.aircraftIds[s] > 0 ? 1 : 0;
                aircraft = TextTable::Insert(texts.Get("and_more"), {aircraft, std::to_string(more)});
            }
        }
    }
    return TextTable::Insert(texts.Get("route_line"),
                             {AirportName(gm, r.airports[0]), AirportName(gm, r.airports[1]), aircraft});
}

// A distance from firstRow to firstRow + 1 moves nothing. With 28 routes, firstRow 0 and 5.5 rows
// scrolled, five moves are due but two are made, as 2 + 26 reaches the last route.
int FirstRowAfterScroll(int firstRow, float rowsScrolled, int routeCount) {
    const int whole = static_cast<int>(rowsScrolled);
    if (firstRow + PoolSize < routeCount && rowsScrolled > static_cast<float>(firstRow + 1)) {
        for (int moves = whole - firstRow; moves > 0 && firstRow + PoolSize < routeCount; --moves) ++firstRow;
    } else if (firstRow >= 1 && rowsScrolled < static_cast<float>(firstRow)) {
        for (int moves = firstRow - whole; moves > 0 && firstRow >= 1; --moves) --firstRow;
    }
    return firstRow;
}

}  // namespace PeriodEndRoll
