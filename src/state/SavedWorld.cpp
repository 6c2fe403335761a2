#include "state/SavedWorld.h"

using namespace GameConstants;

void SavedWorld::AllocateSavedTables() {
    companies.Allocate(CompanyCapacity);
    for (Company& c : companies) c.active = 1;
    companyAirports.Allocate(CompanyCapacity, AirportSlots);
    for (int c = 0; c < CompanyCapacity; ++c) {
        fleets[c].Allocate(FleetCapacityFor(c));
        routes[c].Allocate(RouteCapacityFor(c));
        routeDetails[c].Allocate(RouteCapacityFor(c));
    }
    routeSnapshots.Allocate(CompanyCapacity, PlayerRouteCapacity);
    airports.Allocate(AirportSlots);
    airportStates.Allocate(AirportSlots);
    eventLog.Allocate(EventLogCapacity);
    news.reserve(NewsCapacity);
}
