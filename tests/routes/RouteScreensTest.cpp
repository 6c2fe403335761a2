// The aircraft assignment, batch edit and route service screens driven
// headless: what each button writes, the questions on the way, and the
// stepper's press and hold.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "routes/MultiLegRouteScreen.h"
#include "routes/NewRouteScreen.h"
#include "routes/RouteBatchEditScreen.h"
#include "routes/RouteRulesFixture.h"
#include "routes/RouteServiceRules.h"
#include "state/MessageIds.h"
#include "support/ScreenProbe.h"
#include "ui/MessagePopup.h"
#include "ui/ScreenPaths.h"

using engine::GameObject;
using engine::UiHarness;
using screenprobe::Click;
using screenprobe::MessageShown;
using screenprobe::Shown;

namespace {

// Clicks through the aircraft assignment, batch edit and route service screens without a window
// and checks the game state and the messages they leave. Each test first prepares the fleet, the
// routes and the plan or selection, and only then opens its screen. For assignment and service,
// gm->routePlan.planning decides the mode: when set, the buttons work on the plan and lead on with
// Next; when clear, they work on the route in gm->selection.route and write it on Apply. Many
// checks sit between two clicks to show that nothing is written too early, and UiHarness::Step
// runs the frames in which screens and messages come and go.
class RouteScreensTest : public RouteRulesFixture {
protected:
    void SetUp() override {
        RouteRulesFixture::SetUp();
        NewRouteScreen::RegisterPrefab();
        RouteBatchEditScreen::RegisterPrefab();
        MultiLegRouteScreen::RegisterPrefab();
        MessagePopup::RegisterPrefab();
        gm->companyMoney[0] = 1000;
        // Gives airports 1 to 4 ample free slots. Tests that start with flights on a route set the
        // weekly count again to match it.
        for (int a = 1; a <= 4; ++a) SetSlots(a, 200, 0);
        UiHarness::Step();
    }

    // A path that finds nothing counts as disabled; an object that is found must carry a Button.
    static bool Enabled(const std::string& path) {
        const GameObject* o = UiHarness::Find(path);
        return o && o->GetComponent<engine::Button>()->enabled();
    }
    // Gives null when the prefab cannot be opened or holds no such component, so callers assert
    // the result before using it. The component may sit below the root.
    template <class Screen>
    static Screen* Open() {
        GameObject* root = UiHarness::Open(Screen::PrefabPath);
        UiHarness::Step(2);
        return root ? root->GetComponentInChildren<Screen>() : nullptr;
    }
};

TEST_F(RouteScreensTest, AssigningAircraftToAnExistingRouteRewritesItOnApply) {
    // The serial is given before the route exists: AddRoute numbers from 1, so the first route
    // added gets serial 1.
    AddAircraft(0, 1);  // flies route 1
    AddAircraft(0);
    AddAircraft(0);
    Route& r = AddRoute(1, 2, 0, 4);
    r.aircraftIds[0] = 1;
    SetSlots(1, 200, 4);
    SetSlots(2, 200, 4);
    gm->routePlan.planning = false;
    gm->selection.route = 0;
    NewRouteScreen* screen = Open<NewRouteScreen>();
    ASSERT_TRUE(screen);
    // Candidates are fleet indexes, whereas the route stores aircraft ids, which AddAircraft makes
    // one higher. Choosing row 2 therefore puts id 3 into the route.
    EXPECT_EQ(screen->candidates, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(Shown("ApplyButton"));
    EXPECT_FALSE(Shown("NextButton"));
    EXPECT_EQ(UiHarness::TextOf("CandidateRow0/Toggle/Label"), "\u2713");

    Click("CandidateRow2/Toggle");
    EXPECT_EQ(UiHarness::TextOf("CandidateRow2/Toggle/Label"), "\u2713");
    EXPECT_EQ(r.aircraftIds[1], -1) << "nothing is written before the apply";
    Click("ApplyButton");
    EXPECT_EQ(r.aircraftIds, (std::array<int32_t, 5>{1, 3, -1, -1, -1}));
    // Both aircraft have speed 0.8 and each adds its own weekly flights, hence twice the figure
    // for one.
    EXPECT_EQ(r.weeklyFlights, 2 * gm->GetWeeklyFlights(1, 2, 0.8f));
    EXPECT_EQ(gm->fleets[0][2].routeSerial, r.serial);
    UiHarness::Step();
    EXPECT_FALSE(Shown("NewRouteScreen")) << "the screen hands over to the route's information";
}

TEST_F(RouteScreensTest, PlanningKeepsTheChoiceAndCancelAsksBeforeDiscarding) {
    // Without the set-up screen, Next keeps this screen open to be cancelled
    // (whatever an earlier test registered).
    engine::Resources::UnregisterPrefab(ScreenPaths::RouteSetup);
    AddAircraft(0);
    AddAircraft(94);
    gm->routePlan.planning = true;
    gm->routePlan.airports = {1, 2, -1};
    gm->routePlan.kind = 0;
    NewRouteScreen* screen = Open<NewRouteScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Shown("ApplyButton"));
    EXPECT_FALSE(Enabled("NextButton")) << "nothing chosen yet";
    Click("CandidateRow0/Toggle");
    EXPECT_TRUE(Enabled("NextButton"));
    // Type 94 must fly alone, so choosing it drops the aircraft chosen before: fleet index 1 takes
    // the first place and the count stays 1.
    Click("CandidateRow1/Toggle");
    EXPECT_EQ(MessageShown(), MessageId::OthersDroppedForSoloAircraft);
    Click("MessagePopup/Window/Plate/Ok");
    EXPECT_EQ(gm->routePlan.fleetIndexes[0], 1);
    EXPECT_EQ(gm->routePlan.aircraftCount, 1);

    Click("NextButton");
    EXPECT_TRUE(gm->routePlan.stepsDone[0]);
    EXPECT_EQ(gm->routePlan.assignListSelection, 1);
    EXPECT_EQ(gm->routeCount[0], 0) << "planning writes no route";

    Click("CancelButton");
    EXPECT_EQ(MessageShown(), MessageId::AskDiscardPlan);
    // The step loses its mark as soon as Cancel is clicked, before the question is answered.
    EXPECT_FALSE(gm->routePlan.stepsDone[0]);
    Click("MessagePopup/Window/Plate/Yes");
    UiHarness::Step();
    EXPECT_FALSE(Shown("NewRouteScreen"));
}

TEST_F(RouteScreensTest, AKeptPremiumChoiceStillStaysAlone) {
    AddAircraft(94);
    AddAircraft(0);
    gm->routePlan.planning = true;
    gm->routePlan.airports = {1, 2, -1};
    gm->routePlan.stepsDone[0] = true;  // back from the set-up with the premium aircraft chosen
    gm->routePlan.fleetIndexes = {0, -1, -1, -1, -1};
    gm->routePlan.aircraftCount = 1;
    ASSERT_TRUE(Open<NewRouteScreen>());
    EXPECT_TRUE(Enabled("NextButton"));
    // The opposite direction to choosing the premium aircraft last: here the ordinary aircraft is
    // the later choice, and the premium one gives way.
    Click("CandidateRow1/Toggle");
    EXPECT_EQ(MessageShown(), MessageId::SoloAircraftDropped);
    EXPECT_EQ(gm->routePlan.fleetIndexes[0], 1);
    EXPECT_EQ(gm->routePlan.fleetIndexes[1], -1);
}

TEST_F(RouteScreensTest, FifteenRowsShowFortyCandidates) {
    for (int i = 0; i < 40; ++i) AddAircraft(0);
    gm->routePlan.planning = true;
    gm->routePlan.airports = {1, 2, -1};
    NewRouteScreen* screen = Open<NewRouteScreen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->candidateCount(), 40);
    EXPECT_EQ(screen->list.rows.size(), 15u);
    EXPECT_FALSE(Shown("CandidateRow15"));
    const engine::Vector3 start = screen->list.contentStart;
    // Scrolls by a little more than one row, just enough for the top row to leave the view and be
    // used again for candidate 15.
    screen->list.content->SetLocalPosition({start.x, start.y + static_cast<float>(screen->list.rowHeight) + 2, 0});
    UiHarness::Step();
    EXPECT_TRUE(Shown("CandidateRow15")) << "the top row went round to the bottom";
    EXPECT_FALSE(Shown("CandidateRow0"));
    Click("CandidateRow5/Toggle");
    EXPECT_EQ(gm->routePlan.fleetIndexes[0], 5) << "a row tells its candidate by its name";
    screen->list.content->SetLocalPosition(start);
    UiHarness::Step();
    EXPECT_TRUE(Shown("CandidateRow0"));
}

TEST_F(RouteScreensTest, AHeldStepperStepsAtOnceThenAfterElevenWaitsThenEveryWait) {
    RouteBatchEditScreen* screen = Open<RouteBatchEditScreen>();
    ASSERT_TRUE(screen);
    GameObject* plus = UiHarness::Find("Class0/Stepper3");
    ASSERT_TRUE(plus);
    UiHarness::PointerDown(UiHarness::CenterOf(*plus));  // one frame: the press steps at once
    EXPECT_EQ(screen->settings.fareChange[0], 1);
    UiHarness::Step(10);  // one 0.025 s wait a frame: ten waits by now
    EXPECT_EQ(screen->settings.fareChange[0], 1);
    UiHarness::Step(1);
    EXPECT_EQ(screen->settings.fareChange[0], 2) << "the eleventh wait";
    // After the first long wait each frame adds one, so three frames take the value from 2 to 5.
    UiHarness::Step(3);
    EXPECT_EQ(screen->settings.fareChange[0], 5);
    // The release is only queued and takes effect in the steps below; were the hold to go on, ten
    // frames would raise the value well past 5.
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step(10);
    EXPECT_EQ(screen->settings.fareChange[0], 5) << "the release ends the hold";
}

TEST_F(RouteScreensTest, ABatchThatLowersFlightsWarnsThenAsksThenApplies) {
    Route& r = AddRoute(1, 2, 0, 10);
    Aircraft& a = AddAircraft(0, r.serial);
    // Route and aircraft must point at each other: the aircraft carries the route's serial, the
    // route the aircraft's id.
    r.aircraftIds[0] = a.id;
    r.fares = {300, 0, 0};
    // Load factor 50 and no passengers, in the packed form of load factor times 1,000,000 plus
    // passengers.
    DetailOf(r).trafficHistory[0] = 50 * 1'000'000;
    SetSlots(1, 200, 10);
    SetSlots(2, 200, 10);
    RouteBatchEditScreen* screen = Open<RouteBatchEditScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Enabled("ApplyButton")) << "nothing to change";
    // The unit is chosen before the step, so that the click takes off one flight and 10 becomes 9.
    Click("FlightsUnit");
    Click("Stepper10");  // one flight a week fewer
    ASSERT_TRUE(Enabled("ApplyButton"));
    Click("ApplyButton");
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::FlightsWillBeReduced);
    Click("MessagePopup/Window/Plate/Ok");
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::AskApplyToRoutes);
    // Neither Apply nor the Ok on the warning has changed the route; only Yes does.
    EXPECT_EQ(r.weeklyFlights, 10);
    Click("MessagePopup/Window/Plate/Yes");
    EXPECT_EQ(r.weeklyFlights, 9);
    // The airport's weekly count falls along with the route's, from 10 to 9.
    EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 9);
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::RoutesUpdated);
}

// Adds countries and one aircraft for the service screen. Airport 1 lies in country 1, airports 2
// and 3 in country 2, so leg 1-2 crosses a border and leg 2-3 does not; the paid option is offered
// on the first only.
class RouteServiceScreenTest : public RouteScreensTest {
protected:
    void SetUp() override {
        RouteScreensTest::SetUp();
        gm->airports[1].country = 1;
        gm->airports[2].country = 2;
        gm->airports[3].country = 2;
        AddAircraft(0);
    }
    // Writes a plan whose first three steps are done, leaving the service step, index 3, as the
    // next one. `c` is the third airport, which gives the plan its second leg.
    void Plan(int c) {
        gm->routePlan.planning = true;
        gm->routePlan.airports = {1, 2, c};
        gm->routePlan.airportPicks = {0, 0, 0};
        gm->routePlan.kind = 0;
        gm->routePlan.fleetIndexes = {0, -1, -1, -1, -1};
        gm->routePlan.aircraftCount = 1;
        gm->routePlan.frequency = 5;
        gm->routePlan.faresEconomy = {200, 210};
        gm->routePlan.stepsDone = {true, true, true, false, false};
        gm->routePlan.leg = 0;
    }
};

TEST_F(RouteServiceScreenTest, AFreshLegStartsEmptyAndAnItemSitsInOneSlotAtATime) {
    Plan(3);
    MultiLegRouteScreen* screen = Open<MultiLegRouteScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(UiHarness::TextOf("Value0/Text"), "20.0 pts");
    EXPECT_EQ(UiHarness::TextOf("Value2/Text"), "0.0 pts");
    EXPECT_TRUE(Shown("Section0"));
    EXPECT_FALSE(Shown("Section1")) << "a 3000 km leg";
    EXPECT_TRUE(Shown("PaidOption")) << "between two countries";

    Click("Slot0");
    Click("Item5");
    EXPECT_EQ(screen->slotItems[0], 5);
    EXPECT_FALSE(screen->itemRows[5]->enabled());
    // The slot is selected again so that item 9 replaces item 5 there instead of going elsewhere;
    // 0 stands for an empty slot.
    Click("Slot0");
    Click("Item9");
    EXPECT_EQ(screen->slotItems, (RouteServiceRules::Slots{9, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(screen->itemRows[5]->enabled()) << "the replaced item is free again";
    EXPECT_FALSE(screen->itemRows[9]->enabled());

    Click("OptionCell2");  // option 3
    Click("NextButton");
    EXPECT_EQ(gm->routePlan.leg, 1) << "on to the second leg";
    EXPECT_TRUE(gm->routePlan.stepsDone[3]);
    // The option is kept as a bit, 1 << 3 = 8, in the entry of the first leg.
    EXPECT_EQ(gm->routePlan.serviceOptions[0], 1 << 3);
    EXPECT_EQ(RouteServiceRules::UnpackSlots(gm->routePlan.cateringSlots[0])[0], 9);
}

TEST_F(RouteServiceScreenTest, TheLastLegAsksAndCreatesTheRoute) {
    Plan(3);
    // Starts on the second leg with the service step already marked, as if Next had been clicked
    // on the first.
    gm->routePlan.leg = 1;
    gm->routePlan.stepsDone[3] = true;
    // The value 1 is bit 0, the paid option, chosen for the first leg; opening the route charges
    // its price of 300.
    gm->routePlan.serviceOptions = {1, 0};
    ASSERT_TRUE(Open<MultiLegRouteScreen>());
    EXPECT_FALSE(Shown("PaidOption")) << "the second leg lies in one country";
    Click("NextButton");
    EXPECT_EQ(MessageShown(), MessageId::AskOpenRoute);
    Click("MessagePopup/Window/Plate/Yes");
    // Each leg becomes a route of its own, so the plan 1-2-3 gives two, the second being 2-3.
    ASSERT_EQ(gm->routeCount[0], 2);
    EXPECT_EQ(gm->routes[0][1].airports, (std::array<int32_t, 2>{2, 3}));
    EXPECT_EQ(gm->companyMoney[0], 1000 - 300) << "the first leg's paid option";
    EXPECT_FALSE(gm->routePlan.planning) << "the plan ends with the route open";
    EXPECT_FALSE(gm->routePlan.stepsDone[0]);
    UiHarness::Step();
    EXPECT_FALSE(Shown("MultiLegRouteScreen"));
}

TEST_F(RouteServiceScreenTest, ARoutesPaidOptionIsPaidWhenTheServiceIsApplied) {
    Route& r = AddRoute(1, 2);
    gm->routePlan.planning = false;
    gm->selection.route = 0;
    ASSERT_TRUE(Open<MultiLegRouteScreen>());
    EXPECT_FALSE(Shown("NextButton"));
    EXPECT_TRUE(Shown("CancelButton"));  // the way back to the route
    Click("PaidOption");
    EXPECT_EQ(MessageShown(), MessageId::AskBuyPaidOption);
    // Yes only marks the option on the screen. Route and money change together on Apply, 1000 -
    // 300 = 700.
    Click("MessagePopup/Window/Plate/Yes");
    EXPECT_EQ(gm->companyMoney[0], 1000) << "not before the apply";
    EXPECT_EQ(r.serviceOption, 0);
    Click("ApplyButton");
    EXPECT_EQ(r.serviceOption, 1);
    EXPECT_EQ(gm->companyMoney[0], 700);

    // One short of the price of 300. The option is cleared as well, so that the reopened screen
    // can offer it for sale again.
    gm->companyMoney[0] = 299;
    r.serviceOption = 0;
    ASSERT_TRUE(Open<MultiLegRouteScreen>());
    Click("PaidOption");
    EXPECT_EQ(MessageShown(), 44) << "the price is not covered";
}

}  // namespace
