/*
 * Checks NewGameReset by changing the world, running the reset and comparing field by field. State
 * falls into groups: progress of a game goes back to its start value, settings and loaded texts
 * stay, some records are read from the assets again, and tables keep their storage. Set-up starts
 * the manager, whose start-up already includes one reset, so each test begins from the blank
 * world. A field checked here needs a different value before the reset; otherwise its check passes
 * even when the reset never touches it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/StateTest.h"

using namespace engine;
using namespace GameConstants;

namespace {

// An empty component whose only use is to give the registry slots a live object to refer to.
struct Holder : Behaviour {};

// Each test gets a freshly started manager through gm. PlayAGame is called only by tests that need
// a world in full play; the others change just the fields they look at.
class NewGameResetTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
    }

    // A world in the middle of a game: companies in play, fleets and routes,
    // news, selections, a player who changed his levels.
    void PlayAGame() {
        gm->companyCount = 6;
        gm->rivalCount = 5;
        gm->firstRivalIndex = 1;
        // The current month lies between start and end (240, 250, 480), as it would in the middle
        // of a game.
        gm->currentMonth = 250;
        gm->startMonth = 240;
        gm->endMonth = 480;
        gm->periodOver = true;
        gm->fuelPrice = 300.0f;
        gm->recessionActive = 1;
        gm->economyHistory[5] = 9.0f;
        gm->companyMoney[0] = 1'000'000;
        gm->companyNames[3] = "Rival Air";
        gm->companyHomeAirport[0] = 12;
        gm->companyLogo[0] = 5;
        // Every company gets 6 and one region cell gets 1, so the common value 3 has to be reached
        // from above as well as from below.
        gm->companyStaffLevel.fill(6);
        gm->companyRegionStaffLevel[2][4] = 1;
        gm->companyClassTable[3][7][2] = 200;
        gm->costItemPrice[1][4] = 17;
        gm->companyIntA[0] = 3;
        Company& player = gm->companies[0];
        player.level = 4;
        player.grade = 2;
        player.takeoverMark = -1;
        player.valueHistory[10] = 5555;
        player.staffCost = {70, 5};
        gm->companies[4].active = 0;
        gm->fleetCount[0] = 3;
        gm->fleets[0][2] = Aircraft{.id = 3, .typeIndex = 17, .seats = {100, 20, 8}, .routeSerial = 1};
        // This is the last slot of a rival's fleet, and fleetCount[9] is left at 0. A reset that
        // cleared only the counted records would leave this id behind.
        gm->fleets[9][3499].id = 3500;
        gm->routeCount[2] = 1;
        gm->routes[2][0].serial = 1;
        gm->routes[2][0].fares = {100, 250, 500};
        gm->routeDetails[2][0].trafficHistory[12] = 80'000'123;
        gm->routeSnapshots[2][0] = RouteSnapshot{.count = 14, .values = {1, 2, 3}};
        gm->airportPairs.Write(100, 200).a[1] = 2;
        gm->companyAirports[3][403].slots = 20;
        gm->airportStates[403].owner = 1;
        gm->airportStates[403].textA = "x";
        gm->worldEvents[5] = WorldEvent{.airport = 3, .kind = 2, .startMonth = 7, .duration = 4};
        // The last of the 100 event slots, so a loop that stops short is noticed. Slot 5 above
        // also holds data from the assets, which this one does not.
        gm->worldEvents[99] = WorldEvent{.airport = 8, .kind = 1, .startMonth = 9, .duration = 2};
        gm->eventCount = 4;
        gm->eventLog[3] = EventEntry{.kind = 7, .args = {1, 2, 3}, .text = "t", .month = 250};
        gm->news.push_back(NewsItem{.kind = 2, .args = {1, 2, 3}, .month = 250});
        gm->newsCount = 1;
        gm->newsUnread = true;
        gm->tutorialStep = 20;
        gm->selection.tappedAirport = 45;
        gm->lists.routes.sort.kind = 2;
        gm->routePlan.assignListSelection = 3;
        gm->lists.companyAirports.sort.kind = 1;
        gm->lists.ownedAirports.sort.kind = 4;
        gm->qualityLevel = 2;
        gm->selection.viewedCompany = 3;
        gm->selection.route = 11;
        gm->routePlan.airports = {4, 5, 6};
        // 6999 is the last position for a fleet of 7000, so the list is checked to its end.
        gm->lists.routes.positions[6999] = 8;
        gm->airportFlag[10] = 1;
        gm->continueSaved = true;
        gm->currentSceneName = "world";
        gm->lists.companyAirports.firstRow = 7;
        gm->screens.chartBuffer[3][59] = 42;
    }

    // Taken in SetUp from the reference that Start returns; the fixture does not own or delete the
    // object.
    GameManager* gm = nullptr;
};

TEST_F(NewGameResetTest, AResetBetweenTwoGamesGivesTheBlankWorld) {
    // What the assets give, to compare with after the reset has read them again.
    const std::string assetTextA = gm->airportStates[403].textA;
    // Copied by value, because PlayAGame overwrites this very slot.
    const WorldEvent assetEvent = gm->worldEvents[5];
    // Without this guard a blank asset event would make the later checks on slot 5 pass for a
    // reset that only writes zeros.
    ASSERT_NE(assetEvent.kind, 0);
    PlayAGame();
    gm->NewGameReset();

    EXPECT_EQ(gm->companyCount, 0);
    EXPECT_EQ(gm->rivalCount, 0);
    EXPECT_EQ(gm->firstRivalIndex, 0);
    EXPECT_EQ(gm->currentMonth, 0);
    EXPECT_EQ(gm->endMonth, 0);
    EXPECT_FALSE(gm->periodOver);
    EXPECT_EQ(gm->fuelPrice, 0.0f);
    EXPECT_EQ(gm->recessionActive, 0);
    EXPECT_EQ(gm->economyHistory[5], 0.0f);
    EXPECT_EQ(gm->companyMoney[0], 0);
    EXPECT_EQ(gm->companyNames[3], "");
    EXPECT_EQ(gm->companyClassTable[3][7][2], 0);
    EXPECT_EQ(gm->costItemPrice[1][4], 0);
    EXPECT_EQ(gm->companyIntA[0], 0);

    // The player's defaults and the staff levels.
    EXPECT_EQ(gm->companyHomeAirport[0], 403);
    // -1 and not 0 is the start value here, so clearing the array with zeros would be wrong.
    EXPECT_EQ(gm->companyLogo[0], -1);
    for (int c = 0; c < CompanyCapacity; ++c) {
        EXPECT_EQ(gm->companyStaffLevel[c], 3) << c;
        for (int r = 0; r < RegionCount; ++r) EXPECT_EQ(gm->companyRegionStaffLevel[c][r], 3) << c << "," << r;
    }
    // Every company record in play again, with nothing of its last game.
    for (const Company& c : gm->companies) {
        // Company 4 was switched off above. All records come back active while companyCount is 0,
        // so the flag does not tell how many companies are in the game.
        EXPECT_EQ(c.active, 1);
        EXPECT_EQ(c.level, 0);
        EXPECT_EQ(c.grade, 0);
        EXPECT_EQ(c.takeoverMark, 0);
        EXPECT_EQ(c.valueHistory[10], 0);
        EXPECT_EQ(c.staffCost, (Company::Pair{0, 0}));
    }

    // Counts, fleets, routes, lists: empty, and no record keeps the last game.
    for (int c = 0; c < CompanyCapacity; ++c) {
        EXPECT_EQ(gm->fleetCount[c], 0);
        EXPECT_EQ(gm->routeCount[c], 0);
    }
    EXPECT_EQ(gm->fleets[0][2].id, 0);
    EXPECT_EQ(gm->fleets[0][2].seats[0], 0);
    EXPECT_EQ(gm->fleets[0][2].routeSerial, 0);
    // Lies beyond any counted aircraft, so this passes only if the whole row is cleared and not
    // just its used part.
    EXPECT_EQ(gm->fleets[9][3499].id, 0);
    EXPECT_EQ(gm->routes[2][0].serial, 0);
    EXPECT_EQ(gm->routes[2][0].fares[1], 0);
    EXPECT_EQ(gm->routeDetails[2][0].trafficHistory[12], 0);
    EXPECT_EQ(gm->routeSnapshots[2][0].count, 0);
    EXPECT_EQ(gm->routeSnapshots[2][0].values[2], 0);
    EXPECT_EQ(gm->airportPairs[100][200].a[1], 0);
    EXPECT_EQ(gm->companyAirports[3][403].slots, 0);
    // One record, two treatments: the owner goes back to 0, while the text next to it must return
    // to what the assets gave and not become empty.
    EXPECT_EQ(gm->airportStates[403].owner, 0);
    EXPECT_EQ(gm->airportStates[403].textA, assetTextA);
    EXPECT_EQ(gm->worldEvents[5].airport, assetEvent.airport);
    EXPECT_EQ(gm->worldEvents[5].kind, assetEvent.kind);
    EXPECT_EQ(gm->worldEvents[5].startMonth, assetEvent.startMonth);
    EXPECT_EQ(gm->worldEvents[5].duration, assetEvent.duration);
    // No asset event belongs in this slot, so it ends empty where slot 5 is restored.
    EXPECT_EQ(gm->worldEvents[99].kind, 0);
    EXPECT_EQ(gm->eventCount, 0);
    EXPECT_EQ(gm->eventLog[3].kind, 0);
    EXPECT_EQ(gm->eventLog[3].args[2], 0);
    EXPECT_EQ(gm->eventLog[3].text, "");
    EXPECT_TRUE(gm->news.empty());
    EXPECT_EQ(gm->newsCount, 0);
    EXPECT_FALSE(gm->newsUnread);
    EXPECT_EQ(gm->tutorialStep, 0);

    // Selections and screen states.
    EXPECT_EQ(gm->selection.tappedAirport, -1) << "no airport is tapped, so the first one can be picked";
    EXPECT_EQ(gm->lists.routes.sort.kind, 0);
    EXPECT_EQ(gm->routePlan.assignListSelection, 0);
    EXPECT_EQ(gm->lists.companyAirports.sort.kind, 0);
    EXPECT_EQ(gm->lists.ownedAirports.sort.kind, 0);
    EXPECT_EQ(gm->qualityLevel, 0);
    EXPECT_EQ(gm->selection.viewedCompany, 0);
    EXPECT_EQ(gm->selection.route, 0);
    EXPECT_EQ(gm->routePlan.airports[1], 0);
    EXPECT_EQ(gm->lists.routes.positions[6999], 0);
    EXPECT_EQ(gm->airportFlag[10], 0);
    EXPECT_FALSE(gm->continueSaved);
    EXPECT_EQ(gm->currentSceneName, "");
    EXPECT_EQ(gm->lists.companyAirports.firstRow, 0);
    EXPECT_EQ(gm->screens.chartBuffer[3][59], 0);
}

TEST_F(NewGameResetTest, SettingsTextsAndTheTutorialFlagSurviveAReset) {
    // The values differ from the start-up defaults (interval 4, volume 1.0, sound on), so a reset
    // that put the defaults back would fail as surely as one that cleared the fields.
    gm->autosaveInterval = 7;
    gm->musicVolume = 0.3f;
    gm->soundOn = 0;
    gm->language = 2;
    gm->highQuality = true;
    // The flag and the step part ways: the flag stays true while step 12 goes back to 0, so a
    // tutorial game after the reset begins at its first step.
    gm->tutorialActive = true;
    gm->tutorialStep = 12;
    gm->dialogArgument = "arg";
    gm->messageTexts[73] = "The fleet is full";
    // An edited name would be lost if the reset read this table from the assets again, as it does
    // for the world events.
    gm->airports[5].name = "Harbour Field";
    gm->countryRegion[100] = 4;
    gm->aircraftTypes[94].seats = 300;
    gm->lists.companyAirportIcons = 1;
    gm->screens.airportDialogOpen = true;
    gm->saveListMode = 1;
    gm->gameCenterSignedIn = true;

    gm->NewGameReset();

    EXPECT_EQ(gm->autosaveInterval, 7);
    EXPECT_EQ(gm->musicVolume, 0.3f);
    EXPECT_EQ(gm->soundOn, 0);
    EXPECT_EQ(gm->language, 2);
    EXPECT_TRUE(gm->highQuality);
    EXPECT_TRUE(gm->tutorialActive);
    EXPECT_EQ(gm->tutorialStep, 0);
    EXPECT_EQ(gm->dialogArgument, "arg");
    EXPECT_EQ(gm->messageTexts[73], "The fleet is full");
    EXPECT_EQ(gm->airports[5].name, "Harbour Field");
    EXPECT_EQ(gm->countryRegion[100], 4);
    EXPECT_EQ(gm->aircraftTypes[94].seats, 300);
    EXPECT_EQ(gm->lists.companyAirportIcons, 1) << "the icon set is the player's choice";
    EXPECT_TRUE(gm->screens.airportDialogOpen) << "the dialog that set it clears it";
    EXPECT_EQ(gm->saveListMode, 1);
    EXPECT_TRUE(gm->gameCenterSignedIn);
}

// Figures the next game reads as fresh must not come from the last one.
TEST_F(NewGameResetTest, ANewGameInheritsNothingStaleFromTheLastGame) {
    gm->companyIntB[0] = 4;  // the player's staffing level
    gm->companyIntB[7] = 1;
    // An airport record is cleared only in part. Growth, online value, state and scale belong to
    // the game that ended, while the name in the same record has to survive, as the test above
    // requires.
    gm->airports[10].growing = 1;
    gm->airports[10].onlineValue = 55;
    gm->airports[486].state = 1;  // the slot without an asset line, opened during the last game
    gm->airports[486].scale = 1.0f;
    gm->routes[0][7].money = 312'500'000;
    // The last route of a rival's row, with routeCount left at 0, so the money must be cleared
    // over the full capacity.
    gm->routes[5][1999].money = 9;
    gm->seasonalEventTargets = {12, 40};
    gm->seasonalEventValues = {0.15f, 0.09f};
    gm->screens.acquiredAirport = 3;

    gm->NewGameReset();

    EXPECT_EQ(gm->companyIntB[0], 0);
    EXPECT_EQ(gm->companyIntB[7], 0);
    EXPECT_EQ(gm->airports[10].growing, 0);
    EXPECT_EQ(gm->airports[10].onlineValue, 0);
    EXPECT_EQ(gm->airports[486].state, 0);
    EXPECT_EQ(gm->airports[486].scale, 0.0f);
    EXPECT_EQ(gm->routes[0][7].money, 0);
    EXPECT_EQ(gm->routes[5][1999].money, 0);
    // The targets go back to -1 but their values to 0, so filling both arrays with the same number
    // would fail.
    EXPECT_EQ(gm->seasonalEventTargets, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(gm->seasonalEventValues, (std::array<float, 2>{0.0f, 0.0f}));
    EXPECT_EQ(gm->screens.acquiredAirport, 0);
}

TEST_F(NewGameResetTest, TheTablesAreClearedInPlaceNeverReplaced) {
    // Addresses are noted before the game and compared after the reset. Anything that holds a
    // pointer into these tables would dangle if a vector were replaced or grew into a new block.
    // 6999 and 1999 are the last elements of their rows.
    const Company* company = &gm->companies[0];
    const Aircraft* aircraft = &gm->fleets[0][6999];
    const Route* route = &gm->routes[24][1999];
    const int32_t* lookup = &gm->companyAircraftIndex[24][0];
    PlayAGame();
    gm->NewGameReset();
    EXPECT_EQ(&gm->companies[0], company);
    EXPECT_EQ(&gm->fleets[0][6999], aircraft);
    EXPECT_EQ(&gm->routes[24][1999], route);
    EXPECT_EQ(&gm->companyAircraftIndex[24][0], lookup);
    // The address alone is not enough: clear() on a vector can keep its block yet leave the size
    // at 0, and indexing would then be invalid.
    EXPECT_EQ(gm->fleets[0].size(), 7000u);
    EXPECT_EQ(gm->routes[24].size(), 2000u);
}

TEST_F(NewGameResetTest, TheGameScenesRegistrySlotsAreEmptiedAndNoSlotDangles) {
    auto* holder = GameObject::Create("Holder")->AddComponent<Holder>();
    // Fills every existing slot with the same holder, so that an empty slot later can only be the
    // work of the reset. Slot 8 is passed over because it holds the manager itself.
    for (int n = 0; n < GlobalRegistry::SlotCount; ++n)
        if (n != 8)
            if (GlobalRegistry::Slot* slot = GlobalRegistry::ByNumber(n)) *slot = holder->handle<Behaviour>();
    // The numbering has a gap: ByNumber gives null for 14, which is why both loops test the
    // pointer before using it.
    EXPECT_EQ(GlobalRegistry::ByNumber(14), nullptr);

    gm->NewGameReset();

    for (int n = 0; n < GlobalRegistry::SlotCount; ++n) {
        GlobalRegistry::Slot* slot = GlobalRegistry::ByNumber(n);
        if (!slot) continue;
        // The game-service link lives on the title flow's object and signs in once:
        // emptied, no later month would report its score.
        const bool kept = n == 8 || n == 13 || n == 15 || n == 16;
        // Slot 8 still has the manager, and 13, 15 and 16 still have the holder put there above.
        // Every other slot must read as empty.
        EXPECT_EQ(static_cast<bool>(*slot), kept) << "slot " << n;
    }
    EXPECT_EQ(GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager), gm);

    // A destroyed holder reads as empty.
    GameObject::Destroy(&holder->gameObject());
    // The frame lets the destruction take effect. No second reset runs before the checks, so the
    // slots must notice by themselves that their object is gone.
    Runtime::Step(1.0 / 30.0);
    EXPECT_FALSE(GlobalRegistry::titleFlow);
    EXPECT_EQ(GlobalRegistry::imageCache.get(), nullptr);
}

}  // namespace
