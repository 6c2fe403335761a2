/*
 * Calls the static RegisterPrefab of each company screen class, so that the screens can later be
 * made from their resource paths. For the emblem picker and the home airport picker this only
 * hands a path and a build function to the resource registry; their widgets come into being when
 * the build function runs.
 */
#include "company/CompanyScreens.h"

#include "company/AirlineSetupScreen.h"
#include "company/AirportAcquireDialog.h"
#include "company/AirportEntryScreen.h"
#include "company/AirportFacilityScreen.h"
#include "company/AirportPurchaseDialog.h"
#include "company/AirportScreen.h"
#include "company/AirportToggleDialog.h"
#include "company/AirportTradeScreen.h"
#include "company/AirportUpgradeDialog.h"
#include "company/AirportView.h"
#include "company/CompanyListScreen.h"
#include "company/EmblemPickerScreen.h"
#include "company/HomeAirportPicker.h"
#include "company/LiveryEditor.h"
#include "company/MilestoneRewardScreen.h"
#include "company/NewGameSetupPanel.h"
#include "company/StaffCostScreen.h"

// A new company screen needs both its include above and its own line here. Without that line its
// class still compiles, but nothing here makes its path known.
void CompanyScreens::Register() {
    NewGameSetupPanel::RegisterPrefab();
    HomeAirportPicker::RegisterPrefab();
    AirlineSetupScreen::RegisterPrefab();
    EmblemPickerScreen::RegisterPrefab();
    LiveryEditor::RegisterPrefab();
    AirportEntryScreen::RegisterPrefab();
    AirportFacilityScreen::RegisterPrefab();
    AirportToggleDialog::RegisterPrefab();
    AirportView::RegisterPrefab();
    AirportPurchaseDialog::RegisterPrefab();
    AirportScreen::RegisterPrefab();
    AirportAcquireDialog::RegisterPrefab();
    AirportTradeScreen::RegisterPrefab();
    AirportUpgradeDialog::RegisterPrefab();
    StaffCostScreen::RegisterPrefab();
    MilestoneRewardScreen::RegisterPrefab();
    CompanyListScreen::RegisterPrefab();
}
