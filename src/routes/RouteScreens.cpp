/*
 * Calls RegisterPrefab on the route screens one after another and keeps no state of its own; a new
 * route screen with its own prefab needs its call added here.
 */
#include "routes/RouteScreens.h"

#include "routes/MultiLegRouteScreen.h"
#include "routes/NewRouteScreen.h"
#include "routes/RouteBatchEditScreen.h"
#include "routes/RouteChartScreen.h"
#include "routes/RouteInfoScreen.h"
#include "routes/RouteListScreen.h"
#include "routes/RoutePlanScreen.h"
#include "routes/RouteSetupScreen.h"

void RouteScreens::Register() {
    RouteListScreen::RegisterPrefab();
    RouteSetupScreen::RegisterPrefab();
    RoutePlanScreen::RegisterPrefab();
    RouteInfoScreen::RegisterPrefab();
    RouteChartScreen::RegisterPrefab();
    NewRouteScreen::RegisterPrefab();
    MultiLegRouteScreen::RegisterPrefab();
    RouteBatchEditScreen::RegisterPrefab();
}
