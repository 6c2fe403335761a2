#include "simulation/RouteSimulation.h"

void RouteSimulation::RebuildPairTable() {}
void RouteSimulation::UpdateFrequencies() {}
void RouteSimulation::ClampFares() {}
void RouteSimulation::UpdateServiceQuality() {}
void RouteSimulation::ApplyStaffShortage() {}
void RouteSimulation::PackRouteCounters() {}
void RouteSimulation::RouteEconomics() {}
void RouteSimulation::SnapshotLastMonth() {}
