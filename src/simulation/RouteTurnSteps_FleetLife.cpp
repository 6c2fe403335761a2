#include "simulation/RouteTurnSteps.h"

void RouteTurnSteps::CheckDoubleAssignment() {}
void RouteTurnSteps::RandomIncident() {}
void RouteTurnSteps::CheckRouteSlots() {}
void RouteTurnSteps::CheckFleetRoutes() {}
void RouteTurnSteps::CheckAircraftBackLinks() {}
void RouteTurnSteps::CheckLegPairs() {}
void RouteTurnSteps::ListAvailableTypes() {}
void RouteTurnSteps::Depreciation() {}
void RouteTurnSteps::CountdownA() {}
void RouteTurnSteps::DeliveryCountdown() {}
void RouteTurnSteps::AutoAssignAircraft() {}
void RouteTurnSteps::RetireAircraft() {}
void RouteTurnSteps::ServiceLifeNews() {}
void RouteTurnSteps::AircraftTypeDates() {}
