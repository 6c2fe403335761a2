// The presentation that ends the game period: the route lines and the pooled
// roll, the order from the last month's company-level window, and the HUD it
// leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "reports/CompanyProfilePanel.h"
#include "reports/PeriodEndRoll.h"
#include "map/GlobeMap.h"
#include "scenes3d/AircraftModelView.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/GameHud.h"
#include "ui/ScreenTexts.h"
#include "ui/WorldFixture.h"

namespace {

using engine::GameObject;

// Takes a standard game to the end of its period and follows the closing presentation through its
// panel. The tests first shape the game's routes, fleet and livery, then open the panel, in one
// test by way of the company level window and otherwise straight from its prefab. From there they
// click the footer's buttons, let frames pass and compare the panel's fields with the game state.
// The route text and the arithmetic of the recycled rows are also checked on their own, as the
// roll's expectations build on both.
class PeriodEndTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        Step(1);
    }
    // Gives the player `count` routes between the first airports, the first aircraft on each.
    void GiveRoutes(int count) {
        // The capacity is checked before anything is written, so a count that is too large changes
        // no route. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_LE(count, gm->RouteCapacity(0));
        gm->routeCount[0] = count;
        for (int r = 0; r < count; ++r) {
            Route& route = gm->routes[0][static_cast<size_t>(r)];
            // The first airport is one of 0 to 4 and the second one of 5 to 11, so a route never
            // joins an airport to itself. The pairs repeat after 35 routes: route 39 is {4, 9}, as
            // route 4 is.
            route.airports = {r % 5, 5 + r % 7};
            // -1 is an empty slot, so these routes read "no aircraft" until a test fills the slots
            // itself.
            route.aircraftIds.fill(-1);
        }
    }
    GameManager* gm = nullptr;
};

TEST_F(PeriodEndTest, ARouteLineNamesItsAirportsAndTheTypeOfItsFirstAircraftWithTheCountOfTheOthers) {
    gm->fleetCount[0] = 1;
    // The id 7 differs from the aircraft's place in the fleet and from its type index, both 0, so
    // a lookup that mixed up id and index would not find the type by luck.
    gm->fleets[0][0].id = 7;
    gm->fleets[0][0].typeIndex = 0;
    GiveRoutes(1);
    const int id = gm->fleets[0][0].id;
    const std::string type = gm->aircraftTypes[static_cast<size_t>(gm->fleets[0][0].typeIndex)].name;
    // GiveRoutes(1) makes the single route {0, 5}, hence these two airports.
    const std::string from = gm->airportStates[0].textA, to = gm->airportStates[5].textA;
    const TextTable texts = ScreenTexts::Load(CompanyProfilePanel::TablePrefix, 0);
    // The first filled slot gives the type and each further filled slot adds to the count, even
    // with the same id. In {7, 7, -1, 7, -1} three slots are filled, so the line reads the type
    // "and 2 more"; the empty slots are not counted.
    struct Case {
        std::array<int, 5> slots;
        std::string aircraft;
    } cases[] = {
        {{-1, -1, -1, -1, -1}, "no aircraft"},
        {{id, -1, -1, -1, -1}, type},
        {{id, id, -1, id, -1}, type + " and 2 more"},
        {{99999, -1, -1, -1, -1}, "no aircraft"},  // an aircraft no longer in the fleet
    };
    for (const Case& c : cases) {
        std::copy(c.slots.begin(), c.slots.end(), gm->routes[0][0].aircraftIds.begin());
        EXPECT_EQ(PeriodEndRoll::RouteLine(*gm, 0, 0, texts), from + " – " + to + " (" + c.aircraft + ")");
    }
}

TEST(PeriodEndRollTest, ThePoolMovesOneRowAtATimeAndNeverPastTheLastRoute) {
    // A hundred routes rolled to the end and back: the first row rises by one, at most to 74.
    int first = 0, highest = 0;
    // Each result goes in again as the next call's first row, because the function moves on from
    // the row it is given. The scroll runs past 100 so that the stop at the last route is tried as
    // well.
    for (float x = 0; x <= 110; x += 0.07f) {
        const int next = PeriodEndRoll::FirstRowAfterScroll(first, x, 100);
        EXPECT_LE(next - first, 1) << x;
        first = next;
        highest = std::max(highest, first);
    }
    // A pool starting at row 100 - PoolSize ends on index 99, the last of a hundred routes.
    EXPECT_EQ(highest, 100 - PeriodEndRoll::PoolSize);
    // The way back makes 221 calls, more than there are rows to return over, so one row per call
    // is enough to reach 0.
    for (float x = 110; x >= 0; x -= 0.5f) first = PeriodEndRoll::FirstRowAfterScroll(first, x, 100);
    EXPECT_EQ(first, 0);
    // Fewer routes than rows: nothing is ever recycled.
    for (float x = 0; x <= 40; x += 1) EXPECT_EQ(PeriodEndRoll::FirstRowAfterScroll(0, x, 20), 0);
}

TEST_F(PeriodEndTest, TheLastMonthsLevelWindowLeadsToThePresentationWhoseRollEndsOnTheLastRoute) {
    GiveRoutes(40);
    gm->periodOver = true;
    const auto prefab = engine::Resources::LoadPrefab(CompanyLevelPopup::PrefabPath);
    ASSERT_TRUE(prefab);
    // The test never opens the presentation itself, so a PeriodEndPanel found two frames later
    // must have come from this window. periodOver has to be set by then.
    engine::Instantiate(*prefab)->GetComponent<CompanyLevelPopup>()->ShowOrClose();
    Step(2);
    GameObject* root = engine::UiHarness::Find("PeriodEndPanel");
    ASSERT_NE(root, nullptr) << "the period-end presentation follows the level window";
    auto* panel = root->GetComponent<CompanyProfilePanel>();
    EXPECT_EQ(panel->nameLabel->text(), gm->companyNames[0]);
    EXPECT_FALSE(panel->rollLayer->activeSelf()) << "the routes wait for the roll";

    ASSERT_TRUE(engine::UiHarness::Click("PeriodEndPanel/Footer/RollButton"));
    // The limit of 2000 frames turns a roll that never ends into a failed check instead of a
    // hanging test.
    for (int i = 0; i < 2000 && panel->rolling; ++i) Step(1);
    EXPECT_FALSE(panel->rolling) << "the roll stops at the end of the content";
    EXPECT_EQ(gm->selection.airport, gm->companyHomeAirport[0]) << "the view behind is the home airport";
    // This also catches a roll that never began: rolling would be false then too, but the first
    // row would still be 0.
    EXPECT_EQ(panel->firstRow, 40 - PeriodEndRoll::PoolSize);
    // Route 39 has the same airports as route 4 and therefore the same text, so this line proves
    // the end of the roll only together with the first row checked above.
    EXPECT_EQ(panel->rows.back()->text(), PeriodEndRoll::RouteLine(*gm, 0, 39, ScreenTexts::Load("PeriodEnd", 0)));
}

TEST_F(PeriodEndTest, TheFleetsFirstAircraftTurnsInTheLiveryUntilTheRollTakesTheScreen) {
    gm->periodOver = true;
    gm->fleetCount[0] = 0;
    GameObject* root = engine::UiHarness::Open(CompanyProfilePanel::PrefabPath);
    ASSERT_NE(root, nullptr);
    Step(2);
    auto* panel = root->GetComponent<CompanyProfilePanel>();
    EXPECT_FALSE(panel->modelButton->interactable()) << "no aircraft, no model";
    // The first panel goes and two frames pass before the next one opens, so the paths used below
    // lead to the new panel.
    GameObject::Destroy(root);
    Step(2);

    gm->fleetCount[0] = 2;
    gm->fleets[0][0].typeIndex = 3;
    gm->fleets[0][1].typeIndex = 0;
    gm->companyClassTable[0][2][0] = 200;
    // The selection starts on the second aircraft, of type 0, so the panel has to move it to the
    // first, of type 3, rather than show whatever was selected.
    gm->selection.aircraft = 1;
    root = engine::UiHarness::Open(CompanyProfilePanel::PrefabPath);
    ASSERT_NE(root, nullptr);
    Step(2);
    panel = root->GetComponent<CompanyProfilePanel>();
    ASSERT_TRUE(engine::UiHarness::Click("PeriodEndPanel/Footer/ModelButton"));
    Step(2);
    EXPECT_EQ(gm->selection.aircraft, 0);
    ASSERT_NE(panel->model.get(), nullptr);
    auto* view = panel->model.get()->GetComponent<AircraftModelView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->modelInstance.get(), nullptr) << "the model of the fleet's first aircraft";
    const AircraftType& type = gm->aircraftTypes[3];
    // The scale below is worked out from this length. With equal lengths it would match whichever
    // of the two aircraft was shown.
    ASSERT_NE(type.sceneValueA, gm->aircraftTypes[0].sceneValueA) << "the two types tell apart by their length";
    EXPECT_FLOAT_EQ(view->modelInstance.get()->transform().localScale().x,
                    AircraftModelView::FitScale(AircraftModelView::FittedLength, type.sceneValueA, type.name));
    ASSERT_TRUE(view->liveryParts[2]) << "painted in the company's livery";
    // The 200 written to part 2, channel 0 of company 0's livery comes back as a colour share, 200
    // / 255 or about 0.78.
    EXPECT_FLOAT_EQ(view->liveryParts[2]->color.r, 200 / 255.0f);

    ASSERT_TRUE(engine::UiHarness::Click("PeriodEndPanel/Footer/RollButton"));
    Step(2);
    EXPECT_EQ(engine::UiHarness::Find("PeriodEndPanel/ModelHolder"), nullptr) << "the routes need the screen";
    // The fleet still has two aircraft, so here it is the roll that disables the button, not an
    // empty fleet as at the start.
    EXPECT_FALSE(panel->modelButton->interactable());
}

TEST_F(PeriodEndTest, BehindTheVeilTheGlobeLetsItsAirportGoForTheHomeAirport) {
    gm->periodOver = true;
    auto* globe = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    ASSERT_NE(globe, nullptr);
    // Any airport but the home one will do: 2 when home is 1, otherwise 1. Were it the home
    // airport, the change checked at the end could not be seen.
    const int other = gm->companyHomeAirport[0] == 1 ? 2 : 1;
    globe->SelectAirport(other);
    Step(3);
    // Globe mode must be on at this point, or finding it off after the fade would prove nothing.
    ASSERT_TRUE(gm->screens.globeMode);
    GameObject* root = engine::UiHarness::Open(CompanyProfilePanel::PrefabPath);
    ASSERT_NE(root, nullptr);
    Step(2);
    auto* panel = root->GetComponent<CompanyProfilePanel>();
    ASSERT_TRUE(engine::UiHarness::Click("PeriodEndPanel/Footer/RollButton"));
    // The wait is for fadeDone, not for a fixed number of frames, as the view behind is only
    // checked once the veil is closed; 400 frames is the limit.
    for (int i = 0; i < 400 && !panel->fadeDone; ++i) Step(1);
    ASSERT_TRUE(panel->fadeDone);
    Step(2);
    EXPECT_FALSE(gm->screens.globeMode) << "the globe's airport card is put away";
    EXPECT_EQ(gm->selection.airport, gm->companyHomeAirport[0]);
    EXPECT_EQ(gm->selection.airportPick, 0);
}

TEST_F(PeriodEndTest, ClosingAtAnyPointBringsTheHudBackWithItsMenusDisabled) {
    gm->periodOver = true;
    // The first pass closes the panel before any roll, the second thirty frames after the roll was
    // started, without waiting for it to finish. Both run in the same game, so the second also
    // starts from the HUD the first one left.
    for (bool rolled : {false, true}) {
        SCOPED_TRACE(rolled);
        // Both flags are raised on purpose, so that finding them down afterwards is the work of
        // the presentation.
        gm->screens.airportViewOpen = gm->screens.airportDialogOpen = true;
        GameObject* root = engine::UiHarness::Open(CompanyProfilePanel::PrefabPath);
        ASSERT_NE(root, nullptr);
        Step(2);
        if (rolled) {
            ASSERT_TRUE(engine::UiHarness::Click("PeriodEndPanel/Footer/RollButton"));
            Step(30);
        }
        ASSERT_TRUE(engine::UiHarness::Click("PeriodEndPanel/Footer/CloseButton"));
        Step(40);
        EXPECT_EQ(engine::UiHarness::Find("PeriodEndPanel"), nullptr);
        EXPECT_FALSE(gm->screens.airportViewOpen || gm->screens.airportDialogOpen);
        EXPECT_TRUE(gm->periodOver) << "the period stays over";
        auto* hud = GlobalRegistry::Get<GameHud>(GlobalRegistry::gameHud);
        ASSERT_NE(hud, nullptr);
        EXPECT_FALSE(hud->menuButtons[0]->enabled()) << "the menus stay shut";
    }
}

}  // namespace
