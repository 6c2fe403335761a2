#include "state/CompanyCounts.h"

#include "state/GameManager.h"

CompanyCounts CompanyCounts::Of(const GameManager& gm, int company) {
    CompanyCounts n;
    if (company < 0 || company >= GameConstants::CompanyCapacity) return n;
    const int routes = gm.RouteTableSize(company);
    for (int j = 0; j < routes; ++j) ++(gm.routes[company][j].kind == 0 ? n.passengerRoutes : n.freightRoutes);
    const int fleet = gm.FleetSize(company);
    for (int i = 0; i < fleet; ++i) {
        const int32_t type = gm.fleets[company][i].typeIndex;
        const bool seats = gm.aircraftTypes.Contains(type) && gm.aircraftTypes[type].cabinClasses != 0;
        ++(seats ? n.passengerAircraft : n.freighters);
    }
    return n;
}
