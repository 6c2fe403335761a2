#include "simulation/AirportTurnStepsB.h"

void AirportTurnStepsB::EconomyEvents() {}
void AirportTurnStepsB::AirportValueEvents() {}
void AirportTurnStepsB::WorldEventNotices() {}
