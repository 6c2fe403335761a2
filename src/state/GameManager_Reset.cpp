// The new-game reset: the world as it is before any game is set up.
#include <algorithm>

#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

bool GameManager::NewGameReset() {
    ClearForNewGame();
    ResetAroundSavedWorld();
    // The airports, their levels and the world events, in this order; a
    // failing asset stops the reading there.
    return ReadAirportsAsset(*this) && ReadAirportLevelsAsset(*this) && ReadWorldEventsAsset();
}

bool GameManager::BlankSavedWorld(SavedWorld& world) const {
    world.ClearAs(*this);
    return ReadAirportsAsset(world) && ReadAirportLevelsAsset(world);
}

bool GameManager::ResetWithSavedWorld(SavedWorld& world) {
    Trade(world);
    ResetAroundSavedWorld();
    return ReadWorldEventsAsset();
}

void GameManager::ResetAroundSavedWorld() {
    // The screens' drafts. Two values outlive a game: the company airport
    // list's icon set is the player's choice of look, and the flag of a dialog
    // over the airport view is cleared by that dialog when it closes.
    const int32_t companyAirportIcons = lists.companyAirportIcons;
    const bool airportDialogOpen = screens.airportDialogOpen;
    selection = {};
    routePlan = {};
    order = {};
    cabin = {};
    lists = {};
    screens = {};
    lists.companyAirportIcons = companyAirportIcons;
    screens.airportDialogOpen = airportDialogOpen;

    // The title flow's flags of the game in play. The save-list mode stays:
    // the save list loads a game through this reset and reads it afterwards.
    // The settings, the dialog fields, the tutorial flag and the game-service
    // sign-in stay too.
    purchaseBusy = false;
    titleFlag = false;
    continueSaved = false;
    titleMode = 0;
    currentSceneName.clear();
    // The quality level starts from 0 in every game; the stored preference is
    // not read again.
    qualityLevel = 0;
    tutorialStep = 0;
    tutorialTarget = 0;

    // The tables derived from the last game and the world events, which the
    // asset fills again below.
    sceneTypeCount = 0;
    sceneTypeList.fill(0);
    regionTable.fill(0);
    airportPairs.Clear();
    std::fill(worldEvents.begin(), worldEvents.end(), WorldEvent{});

    // The game scenes' singletons are gone with their scenes.
    GlobalRegistry::ClearGameSlots();
}
