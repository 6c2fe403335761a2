// The route information screen and its chart driven headless: the route the
// list position names, stepping, what the figures read, that showing a route
// writes nothing, a rival's route read-only, a route that is gone, closing a
// route through its question, the chart's three rows, and the way back from
// the screens it opens on the route.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "routes/RouteChartScreen.h"
#include "routes/RouteInfoScreen.h"
#include "routes/MultiLegRouteScreen.h"
#include "routes/NewRouteScreen.h"
#include "routes/RouteListScreen.h"
#include "routes/RouteSetupScreen.h"
#include "simulation/RouteSimulation.h"
#include "ui/MessagePopup.h"
#include "ui/Theme.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// Opens the real route information screen in the UI harness, clicks its buttons and reads back its
// texts and the game state. SetUp makes two companies with one aircraft each, Add appends routes,
// and a test then writes the list's display positions before OpenFromList rebuilds the pair table
// and opens the screen. The screen and the tests share gm, so a click shows up in selections, tags
// and route counts at once, while opened or closed screens need UiHarness::Step before they can be
// looked up.
class RouteInfoScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The popup, the chart and the list are registered as well because the tests reach them
        // from the route screen: through the question on closing a route, the chart button, and
        // the return after a route is closed.
        MessagePopup::RegisterPrefab();
        RouteInfoScreen::RegisterPrefab();
        RouteChartScreen::RegisterPrefab();
        RouteListScreen::RegisterPrefab();
        gm->companyCount = 2;
        gm->companies[0].active = 1;
        gm->companies[1].active = 1;
        // Add opens routes in month 100, so at month 120 they have a past to compare with. A route
        // opened in month 120 itself gets the notice instead.
        gm->currentMonth = 120;
        gm->aircraftTypes[0].name = "Comet";
        gm->aircraftTypes[0].cabinClasses = 2;
        for (int c = 0; c < 2; ++c) {
            Aircraft& a = gm->fleets[c][0];
            a = {};
            a.id = 1;
            // No first class seats, which is why the first class row of the screen stays hidden in
            // these tests.
            a.seats = {100, 20, 0};
            a.speed = 0.8f;
            // Serials are the route's index plus one, so this ties the aircraft to the first route
            // that Add makes for the company.
            a.routeSerial = 1;
            gm->fleetCount[c] = 1;
        }
    }

    Route& Add(int company, int origin, int destination, int weekly = 7) {
        // The count is raised and its old value used as the index, so routes fill the table
        // without gaps from 0 and the returned reference points at the stored route, not at a
        // copy.
        const int i = gm->routeCount[company]++;
        Route& r = gm->routes[company][i];
        r = {};
        r.serial = i + 1;
        r.airports = {origin, destination};
        r.weeklyFlights = weekly;
        // Routes made here name aircraft 1 in their first slot. A test that needs a route without
        // aircraft clears that slot itself.
        r.aircraftIds = {1, -1, -1, -1, -1};
        r.openMonth = 100;
        // Clears the histories and the tag with the route, so figures a test does not set start
        // from the defaults.
        gm->routeDetails[company][i] = {};
        return r;
    }
    RouteDetail& DetailAt(int company, int i) { return gm->routeDetails[company][i]; }

    // Opens the screen as the route list does for display position `position` of `rows`.
    RouteInfoScreen* OpenFromList(int position, int rows) {
        // The competition sentence is read from the pair table, which does not follow routes that
        // were merely written into gm.
        RouteSimulation::RebuildPairTable(*gm);
        gm->lists.routes.shownRow = position;
        gm->lists.routes.rowCount = rows;
        // With both flags off the screen finds its route through the list position. With the
        // aircraft flag set it takes gm->selection.route as it stands, as the test of the dangling
        // route does.
        gm->screens.routeInfoFromAircraft = false;
        gm->screens.routeInfoFromGlobe = false;
        GameObject* root = UiHarness::Open(RouteInfoScreen::PrefabPath);
        UiHarness::Step();
        return root ? root->GetComponent<RouteInfoScreen>() : nullptr;
    }

    static std::string TextOf(const engine::Text* t) { return t ? t->text() : std::string(); }
    // A button counts as usable when it is both visible, its parents included, and interactable,
    // so a hidden button and a greyed one give the same answer, as does a null pointer.
    static bool Usable(const engine::Button* b) { return b && b->gameObject().activeInHierarchy() && b->IsInteractable(); }
};

TEST_F(RouteInfoScreenTest, TheListPositionNamesTheRouteAndSteppingWraps) {
    for (int i = 0; i < 3; ++i) Add(0, 10 + i, 20 + i);
    // Route 0 is the one reached by stepping back, so its missing aircraft is met after another
    // route has already filled the texts.
    gm->routes[0][0].aircraftIds[0] = -1;
    // The list shows them bottom up: entry 0 at the last row.
    gm->lists.routes.positions[0] = 2;
    gm->lists.routes.positions[1] = 1;
    gm->lists.routes.positions[2] = 0;
    RouteInfoScreen* s = OpenFromList(0, 3);
    ASSERT_NE(s, nullptr);
    // Display row 0 is held by entry 2, which is route 2. Stepping back from row 0 wraps to row 2,
    // held by entry 0.
    EXPECT_EQ(gm->selection.route, 2);
    UiHarness::Click(s->previousButton->gameObject());
    EXPECT_EQ(gm->lists.routes.shownRow, 2);
    EXPECT_EQ(gm->selection.route, 0);
    // No aircraft: no flight time, rather than the last route's.
    EXPECT_EQ(TextOf(s->flightTimeText), "no aircraft");
    UiHarness::Click(s->nextButton->gameObject());
    EXPECT_EQ(gm->lists.routes.shownRow, 0);
    EXPECT_EQ(gm->selection.route, 2);
    // Route 2 was added with origin 10 + 2.
    EXPECT_EQ(TextOf(s->airportNames[0]), gm->airports[12].name);
}

TEST_F(RouteInfoScreenTest, TheFiguresReadTheRouteAndShowingItWritesNothing) {
    Route& r = Add(0, 10, 11, 7);
    RouteDetail& d = DetailAt(0, 0);
    // One number packs two figures: 85'001'234 is a load factor of 85 % in the millions and 1,234
    // passengers below them. The month before reads 90 % and 1,000.
    d.trafficHistory[0] = 85'001'234;
    d.trafficHistory[1] = 90'001'000;
    d.resultHistory[0] = 120;
    d.resultHistory[1] = 150;
    r.quality = 20;
    r.fares = {1, 999'999, 5000};  // far outside the bands, and a class no aircraft seats
    Add(1, 11, 10, 9);
    Route& rival = Add(1, 10, 11, 12);
    rival.fares = {3, 4, 5};
    gm->lists.routes.positions[0] = 0;
    // A full copy, since r refers to the stored route and would change along with it.
    const Route before = r;
    RouteInfoScreen* s = OpenFromList(0, 1);
    ASSERT_NE(s, nullptr);

    EXPECT_EQ(TextOf(s->comparedValues[2]), "85%");
    EXPECT_EQ(TextOf(s->comparedValues[1]), "1,234");
    // Results are kept in thousands, so 120 is shown as $120K.
    EXPECT_EQ(TextOf(s->comparedValues[0]), "$120K");
    EXPECT_EQ(TextOf(s->comparedChanges[0]), "$30K");  // fell by 30
    // The change beside it is written without a sign, so the arrow is what tells a fall from a
    // rise.
    EXPECT_EQ(TextOf(s->comparedArrows[0]), "\xe2\x96\xbc");
    EXPECT_EQ(TextOf(s->comparedChanges[1]), "234");  // rose from 1,000
    EXPECT_EQ(TextOf(s->comparedChanges[2]), "5%");   // fell from 90 %
    // The rival flies the pair in both directions, and 9 + 12 flights are added up.
    EXPECT_EQ(TextOf(s->competitionText), "2 other routes, 21 flights a week");
    EXPECT_EQ(s->qualityText->color(), Theme::Bad);
    EXPECT_FALSE(s->classRows[2]->activeSelf()) << "no aircraft seats first class";
    EXPECT_TRUE(Usable(s->competitorButton));

    // Nothing of the world changed: the fares wait for a set-up or the month end.
    EXPECT_EQ(r.fares, before.fares);
    EXPECT_EQ(rival.fares, (std::array<int32_t, 3>{3, 4, 5}));

    // A rival's route is shown read-only.
    s->Close();
    UiHarness::Step();
    gm->selection.viewedCompany = 1;
    // Entry 1 is put on display row 0, so the screen opens on the rival's second route, the one
    // whose fares are checked.
    gm->lists.routes.positions[0] = 1;
    gm->lists.routes.positions[1] = 0;
    s = OpenFromList(0, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(gm->selection.route, 1);
    for (const engine::Button* b : {s->deleteButton, s->reverseButton, s->assignButton, s->setupButton, s->optionsButton,
                                    s->airportButtons[0]})
        EXPECT_FALSE(Usable(b)) << b->gameObject().name();
    // Looking at competitors and at the chart changes nothing of the route, so both stay open on a
    // rival's route.
    EXPECT_TRUE(Usable(s->competitorButton));
    EXPECT_TRUE(Usable(s->chartButton));
    EXPECT_EQ(rival.fares, (std::array<int32_t, 3>{3, 4, 5}));
}

TEST_F(RouteInfoScreenTest, ARouteOpenedThisMonthShowsTheNoticeAndNoChanges) {
    Route& r = Add(0, 10, 11);
    r.openMonth = gm->currentMonth;
    // A result is there to be shown, so it is the opening month that hides the rows and not a lack
    // of figures.
    DetailAt(0, 0).resultHistory = {500};
    gm->lists.routes.positions[0] = 0;
    RouteInfoScreen* s = OpenFromList(0, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->newRouteNotice->gameObject().activeSelf());
    for (const GameObject* row : s->comparedRows) EXPECT_FALSE(row->activeSelf());
    EXPECT_FALSE(s->flightsArrow->gameObject().activeSelf());
    for (const engine::Text* a : s->fareArrows) EXPECT_FALSE(a->gameObject().activeSelf());
}

TEST_F(RouteInfoScreenTest, TheTagButtonShowsThePickerOnAnUntaggedRouteAndClearsATag) {
    Add(0, 10, 11);
    RouteDetail& d = DetailAt(0, 0);
    d.userTag = 2;
    gm->lists.routes.positions[0] = 0;
    RouteInfoScreen* s = OpenFromList(0, 1);
    ASSERT_NE(s, nullptr);
    // The route starts with tag 2, so the first press clears it and leaves the picker shut. The
    // second press finds no tag and opens the picker.
    UiHarness::Click(s->tagButton->gameObject());
    EXPECT_EQ(d.userTag, 0);
    EXPECT_FALSE(s->tagPicker->activeSelf());
    UiHarness::Click(s->tagButton->gameObject());
    ASSERT_TRUE(s->tagPicker->activeSelf());
    ASSERT_TRUE(UiHarness::Click(s->tagPicker->transform().Find("Tag3")->gameObject()));
    EXPECT_EQ(d.userTag, 3);
    EXPECT_FALSE(s->tagPicker->activeSelf());
}

TEST_F(RouteInfoScreenTest, ADanglingRouteShowsNoRoute) {
    Add(0, 10, 11);
    // Opened by hand because OpenFromList would switch this flag off again and look for the route
    // through the list.
    gm->screens.routeInfoFromAircraft = true;
    gm->selection.route = -1;  // the aircraft's serial names no route
    GameObject* root = UiHarness::Open(RouteInfoScreen::PrefabPath);
    UiHarness::Step();
    auto* s = root->GetComponent<RouteInfoScreen>();
    EXPECT_TRUE(s->noRouteNotice->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(s->noRouteNotice), "This route is no longer flown.");
    EXPECT_FALSE(s->body->activeSelf());
    // The notice replaces the body, and closing must be out of reach too, as there is no route for
    // it to act on.
    EXPECT_FALSE(Usable(s->deleteButton));
}

TEST_F(RouteInfoScreenTest, ClosingARouteAsksThenUpdatesTheWorldAndReturnsToTheList) {
    Add(0, 10, 11);
    Add(0, 12, 13);
    // The rival flies the same pair the other way round, so the pair still has a route after the
    // player's is closed.
    Add(1, 13, 12);
    gm->lists.routes.positions[0] = 0;
    gm->lists.routes.positions[1] = 1;
    RouteInfoScreen* s = OpenFromList(1, 2);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(gm->selection.route, 1);
    UiHarness::Click(s->deleteButton->gameObject());
    UiHarness::Step();
    EXPECT_EQ(gm->routeCount[0], 2) << "nothing before the answer";
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Yes"));
    UiHarness::Step();
    EXPECT_EQ(gm->routeCount[0], 1);
    // No rebuild is called here after the answer, so closing the route has to bring the pair table
    // up to date itself, in both directions: what is left is the rival's route with its 7 flights
    // a week.
    EXPECT_EQ(gm->airportPairs[12][13].a[0], 1);
    EXPECT_EQ(gm->airportPairs[13][12].b[0], 7);
    UiHarness::Step(15);  // the confirmation comes after 0.3 s
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Ok"));
    UiHarness::Step(2);
    EXPECT_EQ(UiHarness::Find("RouteInfoScreen"), nullptr);
    EXPECT_NE(UiHarness::Find("RouteListScreen"), nullptr);
}

// Cancel or Escape on the route's flights and fares, its aircraft and its
// service goes back to the route without a question, the route as it was.
TEST_F(RouteInfoScreenTest, TheScreensOpenedOnARouteGoBackToItUnchanged) {
    // These three are opened by this test alone, so they are registered here and not in SetUp.
    RouteSetupScreen::RegisterPrefab();
    NewRouteScreen::RegisterPrefab();
    MultiLegRouteScreen::RegisterPrefab();
    Add(0, 10, 11);
    gm->lists.routes.positions[0] = 0;
    // A second aircraft, copied from the first and made idle: serials start at 1, so 0 ties it to
    // no route.
    gm->fleets[0][1] = gm->fleets[0][0];
    gm->fleets[0][1].id = 2;
    gm->fleets[0][1].routeSerial = 0;
    gm->fleetCount[0] = 2;
    const Route before = gm->routes[0][0];
    struct Case {
        // A pointer to member names the button before any screen exists. It is applied to the
        // newly opened screen in each round.
        engine::Button* RouteInfoScreen::*opener;
        const char* screen;
        bool escape;
    };
    const Case cases[] = {
        {&RouteInfoScreen::setupButton, "RouteSetupScreen", false},
        {&RouteInfoScreen::setupButton, "RouteSetupScreen", true},
        {&RouteInfoScreen::assignButton, "NewRouteScreen", false},
        {&RouteInfoScreen::assignButton, "NewRouteScreen", true},
        {&RouteInfoScreen::optionsButton, "MultiLegRouteScreen", false},
        {&RouteInfoScreen::optionsButton, "MultiLegRouteScreen", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << (c.escape ? " by Escape" : " by Cancel"));
        RouteInfoScreen* s = OpenFromList(0, 1);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(UiHarness::Click((s->*c.opener)->gameObject()));
        UiHarness::Step(15);
        GameObject* opened = UiHarness::Find(c.screen);
        ASSERT_NE(opened, nullptr);
        // The opened screen takes the place of the route screen, so finding the route screen later
        // proves that it was opened again.
        ASSERT_EQ(UiHarness::Find("RouteInfoScreen"), nullptr);
        if (c.escape) {
            UiHarness::PressKey(engine::KeyCode::Escape);
        } else {
            engine::Transform* cancel = opened->transform().FindDeep("CancelButton");
            ASSERT_NE(cancel, nullptr);
            ASSERT_TRUE(UiHarness::Click(cancel->gameObject()));
        }
        UiHarness::Step(15);
        EXPECT_TRUE(OpenWindows().empty()) << "no question";
        EXPECT_EQ(UiHarness::Find(c.screen), nullptr);
        GameObject* info = UiHarness::Find("RouteInfoScreen");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(gm->routes[0][0].weeklyFlights, before.weeklyFlights);
        EXPECT_EQ(gm->routes[0][0].aircraftIds, before.aircraftIds);
        // The route screen that came back is removed, and the step lets that happen, so the next
        // round cannot find it in place of its own.
        GameObject::Destroy(info);
        UiHarness::Step();
    }
}

TEST_F(RouteInfoScreenTest, TheChartFillsThreeRowsThisMonthLastAndScalesTheLoadFactorTo100) {
    Add(0, 10, 11);
    RouteDetail& d = DetailAt(0, 0);
    for (int i = 0; i < 13; ++i) {
        d.resultHistory[i] = 1000 - i;
        // The index counts months back from now. For i = 12 the value is 52'000'512: a load factor
        // of 52 % and 512 passengers.
        d.trafficHistory[i] = (40 + i) * 1'000'000 + 500 + i;
    }
    gm->lists.routes.positions[0] = 0;
    RouteInfoScreen* s = OpenFromList(0, 1);
    ASSERT_NE(s, nullptr);
    UiHarness::Click(s->chartButton->gameObject());
    UiHarness::Step(3);
    GameObject* chart = UiHarness::Find("RouteChartScreen");
    ASSERT_NE(chart, nullptr);
    auto* c = chart->GetComponent<RouteChartScreen>();
    // The buffer runs the other way from the histories: column 12 is this month and column 0 is
    // twelve months ago. Results are turned from thousands into full money, so 1000 becomes
    // 1'000'000 and 988 becomes 988'000.
    EXPECT_EQ(gm->screens.chartBuffer[0][12], 1'000'000);
    EXPECT_EQ(gm->screens.chartBuffer[0][0], 988'000);
    EXPECT_EQ(gm->screens.chartBuffer[1][12], 40);
    EXPECT_EQ(gm->screens.chartBuffer[2][0], 512);
    ASSERT_TRUE(c->graphs[1]);
    // The highest load factor in the data is 52, so the top of 100 is fixed and not taken from the
    // values.
    EXPECT_EQ(c->graphs[1]->axisTop, 100);
    EXPECT_EQ(TextOf(c->values[1]), "40%");
    EXPECT_EQ(TextOf(c->changes[1]), "1%");  // 40 now, 41 a month ago
    c->Close();
    UiHarness::Step();
    EXPECT_EQ(UiHarness::Find("RouteChartScreen"), nullptr);
    EXPECT_NE(UiHarness::Find("RouteInfoScreen"), nullptr) << "the screen below stays";
}

}  // namespace
