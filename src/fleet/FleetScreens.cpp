#include "fleet/FleetScreens.h"

#include "fleet/AircraftDetailScreen.h"
#include "fleet/AircraftOptionsScreen.h"
#include "fleet/AircraftOrderPanel.h"
#include "fleet/AircraftPurchaseScreen.h"
#include "fleet/AircraftShopScreen.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/FleetListScreen.h"
#include "fleet/FleetModelList.h"
#include "fleet/FleetSalePanel.h"
#include "fleet/FleetThresholdPanel.h"
#include "fleet/SceneLinkScreen.h"
#include "fleet/SeatClassScreen.h"

void FleetScreens::Register() {
    AircraftOrderPanel::RegisterPrefab();
    AircraftTypeBrowser::RegisterPrefab();
    AircraftShopScreen::RegisterPrefab();
    AircraftOptionsScreen::RegisterPrefab();
    AircraftPurchaseScreen::RegisterPrefab();
    CabinLayoutScreen::RegisterPrefab();
    SceneLinkScreen::RegisterPrefab();
    SeatClassScreen::RegisterSprites();
    FleetModelList::RegisterPrefab();
    FleetListScreen::RegisterPrefab();
    FleetThresholdPanel::RegisterPrefab();
    AircraftDetailScreen::RegisterPrefab();
    FleetSalePanel::RegisterPrefab();
}
