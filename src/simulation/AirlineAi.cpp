#include "simulation/AirlineAi.h"

void AirlineAi::MonthlyTurn(int) {}
