/*
 * Registers the prefabs of five airport screens in one call; each class adds its own, so a further
 * screen needs its line here.
 */
#include "company/AirportOwnerScreens.h"

#include "company/AirportAcquireDialog.h"
#include "company/AirportPurchaseDialog.h"
#include "company/AirportScreen.h"
#include "company/AirportTradeScreen.h"
#include "company/AirportUpgradeDialog.h"

void AirportOwnerScreens::RegisterPrefabs() {
    AirportPurchaseDialog::RegisterPrefab();
    AirportScreen::RegisterPrefab();
    AirportAcquireDialog::RegisterPrefab();
    AirportTradeScreen::RegisterPrefab();
    AirportUpgradeDialog::RegisterPrefab();
}
