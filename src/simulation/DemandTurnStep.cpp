#include "simulation/DemandTurnStep.h"

void DemandTurnStep::ComputeDemand(int) {}
