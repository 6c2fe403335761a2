#include "state/RouteOps.h"

void RouteOps::PackRouteCell(bool, int, int, int, int32_t) {}
int32_t RouteOps::BaseDemand(int, int, int, int) { return 0; }
void RouteOps::RemoveAircraft(int, int) {}
bool RouteOps::BuyAircraft(int, int, int) { return false; }
bool RouteOps::OpenRoute(int, int, const std::array<int32_t, 2>&, int) { return false; }
bool RouteOps::OpenRouteVia(int, int, const std::array<int32_t, 3>&, int) { return false; }
bool RouteOps::HasRoute(int, int, int, int) { return false; }
void RouteOps::RecountAll() {}
