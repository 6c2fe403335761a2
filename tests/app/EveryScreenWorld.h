#pragma once

// The world every registered screen is built over, headless and in the
// picture gallery: a game in its first month from London (an aircraft bought,
// a route flown) with the airport of the longest name in play bought, so that
// every screen showing it shows the longest name a player meets; and what a
// few screens need beyond it, as the screen that opens them leaves the world.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "actions/airports/AirportTerms.h"
#include "actions/airports/BuyAirport.h"
#include "company/AirportSlotRules.h"
#include "company/HomeAirportPicker.h"
#include "engine/SceneManager.h"
#include "engine/UiHarness.h"
#include "map/CompanyPickerList.h"
#include "persistence/ServerTestFixture.h"
#include "services/OnlineEntryListScreen.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"
#include "support/CachedPictures.h"
#include "support/FirstMove.h"
#include "support/LoopbackServer.h"
#include "ui/ScreenPaths.h"

namespace everyscreen {

// Prefabs that are parts of a screen rather than screens: each is built
// inside the screen that uses it, and checked there.
inline constexpr struct {
    std::string_view path;
    const char* why;
} Parts[] = {
    {CompanyPickerList::RowPrefabPath, "a row stays hidden until the company picker places it"},
};

inline void FirstMonthWithTheLongestName(GameManager& gm) {
    int home = 0;
    while (home < GameConstants::AirportsInUse && gm.airportStates[home].textB != "LHR") ++home;
    ASSERT_LT(home, GameConstants::AirportsInUse);
    const first_move::Move move = first_move::StartAndMove(gm, home, 0, 10, 7, first_move::Delivery::AtOnceForPoints);
    ASSERT_GE(move.destination, 0);
    ASSERT_GT(gm.fleetCount[0], 0);
    int owned = move.destination;
    for (int a = 0; a < GameConstants::AirportsInUse; ++a)
        if (gm.airportFlag[a] == 1 && gm.airports[a].state == 1 &&
            gm.airportStates[a].textA.size() > gm.airportStates[owned].textA.size())
            owned = a;
    gm.companyMoney[0] += AirportTerms::AirportPrice(gm, owned);
    ASSERT_TRUE(actions::Perform(gm, BuyAirport{owned}).ok());
    gm.selection.airport = owned;
    gm.selection.aircraft = 0;
    gm.selection.aircraftType = move.type;
    // A player past the first month who played without the tutorial: its offer would cover every screen.
    gm.tutorialActive = false;
    engine::UiHarness::Step();
}

// What a set-up keeps for its screen while it is open: the game server a
// screen asks for its page, the picture cache a screen shows.
struct Kept {
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<CachedPictures> pictures;
};

// Sets up what the screen at `path` needs.
inline void Prepare(GameManager& gm, std::string_view path, Kept& kept) {
    const struct {
        std::string_view path;
        std::function<void()> apply;
    } needs[] = {
        // The airport view opens these on one of its facilities or switches.
        {ScreenPaths::AirportFacility, [&gm] { gm.selection.airportDialogKind = AirportSlotRules::KindA; }},
        {ScreenPaths::AirportToggle, [&gm] { gm.selection.airportDialogKind = AirportSlotRules::KindCargo; }},
        // The company list with every rival open to a take-over.
        {ScreenPaths::CompanyList,
         [&gm] {
             for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) gm.companies[c].takeoverMark = -1;
         }},
        // Only the new-game setup opens the home airport picker.
        {HomeAirportPicker::PrefabPath,
         [] {
             engine::SceneManager::LoadScene(SceneNames::NewGame);
             engine::UiHarness::Step();
         }},
        // The picture viewer shows the pictures the cache holds, three at least.
        {ScreenPaths::PictureViewer,
         [&kept] {
             kept.pictures = std::make_unique<CachedPictures>();
             kept.pictures->AddPictures(4);
             kept.pictures->Start();
         }},
        // The entry list asks the game server for a page of entries as it opens.
        {OnlineEntryListScreen::PrefabPath,
         [&gm, &kept] {
             kept.server = std::make_unique<LoopbackServer>();
             kept.server->Answer("game/entries", LoopbackServer::EntryListReply(12));
             ConnectToLoopback(gm, *kept.server);
         }},
    };
    for (const auto& need : needs)
        if (need.path == path) need.apply();
}

}  // namespace everyscreen
