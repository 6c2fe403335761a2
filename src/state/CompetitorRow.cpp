#include "state/CompetitorRow.h"

#include "state/GameManager.h"

CompetitorRow CompetitorRow::Of(const GameManager& gm, int company, int index) {
    const Route& r = gm.routes[company][index];
    const RouteDetail& d = gm.routeDetails[company][index];
    CompetitorRow row;
    for (int i = 0; i < GameConstants::RouteAircraftSlots; ++i) {
        const int32_t id = r.aircraftIds[i];
        const int32_t at = id >= 1 ? gm.FindFleetIndex(company, id) : -1;
        row.aircraftTypes[i] = at >= 0 ? gm.fleets[company][at].typeIndex : -1;
    }
    row.weeklyFlights = r.weeklyFlights;
    row.fares = r.fares;
    row.quality = r.quality;
    row.loadFactorPercent = GameManager::SplitPackedValue(true, d.trafficHistory[0]);
    row.passengers = GameManager::SplitPackedValue(false, d.trafficHistory[0]);
    row.result = d.resultHistory[0];
    row.companyName = gm.companyNames[company];
    row.legIndex = r.legIndex;
    return row;
}
