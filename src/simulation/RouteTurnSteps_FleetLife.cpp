#include "simulation/RouteTurnSteps.h"

void RouteTurnSteps::RandomIncident() {}
void RouteTurnSteps::ListAvailableTypes() {}
void RouteTurnSteps::Depreciation() {}
void RouteTurnSteps::CountdownA() {}
void RouteTurnSteps::DeliveryCountdown() {}
void RouteTurnSteps::AutoAssignAircraft() {}
void RouteTurnSteps::RetireAircraft() {}
void RouteTurnSteps::ServiceLifeNews() {}
void RouteTurnSteps::AircraftTypeDates() {}
