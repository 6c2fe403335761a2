#include "simulation/AirportTurnSteps.h"

void AirportTurnSteps::CompanyAirportPass() {}
void AirportTurnSteps::UpdateAirportCountdowns() {}
void AirportTurnSteps::AirportCompanyReview() {}
void AirportTurnSteps::TrimRivalFacilities() {}
void AirportTurnSteps::UpdateAirportFigures() {}
void AirportTurnSteps::RecountRouteEndpoints() {}
void AirportTurnSteps::CheckAirportCounters() {}
void AirportTurnSteps::RivalAirportPass() {}
void AirportTurnSteps::ResetAirportValues() {}
