#include "simulation/WorldEventTurnSteps.h"

void WorldEventTurnSteps::Roll() {}
void WorldEventTurnSteps::UpdateFuelPrice() {}
void WorldEventTurnSteps::UpdateEventTables() {}
