/*
 * Calls RegisterPrefab on six service screens in one place, so it has to run before any of them is
 * opened by its resource path.
 */
#include "services/ServiceScreens.h"

#include "services/LeaderboardScreen.h"
#include "services/OnlineEntryListScreen.h"
#include "services/OnlineMenuScreen.h"
#include "services/RecordEntryScreen.h"
#include "services/SaveLoadScreen.h"
#include "services/ShopPanel.h"

void ServiceScreens::Register() {
    OnlineEntryListScreen::RegisterPrefab();
    OnlineMenuScreen::RegisterPrefab();
    ShopPanel::RegisterPrefab();
    LeaderboardScreen::RegisterPrefab();
    SaveLoadScreen::RegisterPrefab();
    RecordEntryScreen::RegisterPrefab();
}
