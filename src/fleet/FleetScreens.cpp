#include "fleet/FleetScreens.h"

#include "fleet/AircraftOptionsScreen.h"
#include "fleet/AircraftOrderPanel.h"
#include "fleet/AircraftPurchaseScreen.h"
#include "fleet/AircraftShopScreen.h"
#include "fleet/CabinLayoutScreen.h"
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
}
