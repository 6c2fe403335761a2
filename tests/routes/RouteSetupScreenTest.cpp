// The route set-up screen and the planning screens driven headless: the
// press-and-hold steps, the bounds and disabled buttons, the hand-over of a
// plan, the freight route's confirmation, the discard question, an existing
// route accepted with and without changes; the planners' red values, their
// confirm button and the line that says why it is greyed.
#include <gtest/gtest.h>

#include <tuple>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "routes/RoutePlanScreen.h"
#include "routes/RouteSetupScreen.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "ui/MessagePopup.h"
#include "ui/Theme.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::Time;
using engine::UiHarness;

namespace {

// Indexes into the airport tables. A and B are the ends that every plan from Plan starts with; C
// joins only in the tests with a stop, where B becomes the stop between them.
constexpr int A = 10, B = 11, C = 12;

// Gives both screens one small world: player company 0 with two idle aircraft and three airports
// with plenty of slots. A test calls Plan, changes single fields to make its case, and only then
// opens the screen with OpenSetup, since the figures it reads are worked out by the opened screen.
// Later checks read either the screen's own members, the texts found by path, or the game state in
// gm.
class RouteSetupScreenTest : public UiTest {
protected:
    // The base set-up has to come first because gm is used right after it, and the prefabs must be
    // registered before any test opens a screen by its path.
    void SetUp() override {
        UiTest::SetUp();
        MessagePopup::RegisterPrefab();
        RouteSetupScreen::RegisterPrefab();
        RoutePlanScreen::RegisterPrefab();
        gm->companyCount = 2;
        gm->companies[0].active = 1;
        gm->companies[1].active = 1;
        gm->currentMonth = 100;
        gm->aircraftTypes[0].name = "Comet";
        gm->aircraftTypes[0].cabinClasses = 2;
        gm->aircraftTypes[1].name = "Argo";
        gm->aircraftTypes[1].cabinClasses = 0;
        // Aircraft 0: economy and business; 1: a freighter.
        for (int k = 0; k < 2; ++k) {
            Aircraft& a = gm->fleets[0][k];
            a = Aircraft{};
            // Ids start at 1 while fleet indexes start at 0, so the two must not be mixed: a plan
            // lists aircraft by fleet index, a route by id. The aircraft at index 0 is therefore
            // id 1 in a route's aircraftIds.
            a.id = k + 1;
            a.typeIndex = k;
            a.speed = 0.8f;
            a.seats = {100, k == 0 ? 20 : 0, 0};
            a.range = 20000;
            a.serviceLifeMonths = 100;
            // No route has this serial, which leaves both aircraft idle and free for a plan.
            a.routeSerial = -1;
        }
        gm->fleetCount[0] = 2;
        for (int x : {A, B, C}) {
            CompanyAirport& cell = gm->companyAirports[0][x];
            // Free slots are these less the weekly flights, so 200 leaves each airport wide open.
            // A test closes one by raising weeklyFlights to 200 or lowers the limit by cutting
            // slots.
            cell.slots = 200;
            cell.weeklyFlights = 0;
            cell.facilityA = 1;
            cell.facilityB = 1;
            cell.facilityE = 1;
        }
    }

    // Writes a plan from A to B that has finished its first step only. The aircraft argument is a
    // fleet index, and a negative one gives a plan without aircraft. The third airport stays -1,
    // meaning no stop. The frequency is not set here: the screen works it out for a first leg, and
    // a test of the second leg must set it itself.
    void Plan(int kind, int aircraft) {
        gm->routePlan.planning = true;
        gm->routePlan.kind = kind;
        gm->routePlan.airports = {A, B, -1};
        gm->routePlan.airportPicks = {0, 0, -1};
        gm->routePlan.leg = 0;
        gm->routePlan.fleetIndexes = {aircraft, -1, -1, -1, -1};
        gm->routePlan.aircraftCount = aircraft < 0 ? 0 : 1;
        gm->routePlan.stepsDone = {true, false, false, false, false};
    }

    // Runs one frame before handing the screen back, so its figures and buttons can be checked at
    // once. A prefab that fails to open gives null, which the callers assert on before they touch
    // the screen.
    RouteSetupScreen* OpenSetup() {
        GameObject* root = UiHarness::Open(RouteSetupScreen::PrefabPath);
        UiHarness::Step();
        return root ? root->GetComponent<RouteSetupScreen>() : nullptr;
    }

    // True only when the object exists and no parent hides it. A screen that has been destroyed
    // and a part that is switched off both count as not shown, so the same check serves for closed
    // screens and hidden classes.
    static bool Shown(std::string_view path) {
        const GameObject* o = UiHarness::Find(path);
        return o && o->activeInHierarchy();
    }
    static std::string Message() { return UiHarness::TextOf("MessagePopup/Window/Plate/Message"); }
};

TEST_F(RouteSetupScreenTest, AHeldStepButtonStepsOnceThenRepeatsAfterTheHoldUntilReleased) {
    Plan(0, 0);
    RouteSetupScreen* s = OpenSetup();
    ASSERT_NE(s, nullptr);
    const float start = s->figures.fares[0];
    ASSERT_EQ(start, s->figures.fareMax[0]);  // no rival: the class maximum
    EXPECT_FALSE(s->stepButtons[1]->enabled()) << "the plus button at the bound";
    // The later click on minus has to have room to go down by one, hence at least 2.
    const int frequency = gm->routePlan.frequency;
    ASSERT_GE(frequency, 2);
    EXPECT_FALSE(s->stepButtons[RouteSetupScreen::FrequencyPlus]->enabled());

    // Frames of one millisecond keep the measured step times well inside the 15 ms tolerance
    // below.
    constexpr double dt = 0.001;
    std::vector<double> steps;
    // A press without a release, unlike Click, so the button stays held through the loop. Button 0
    // lowers the first class's fare, the only way it can move from its maximum.
    UiHarness::PointerDown(UiHarness::CenterOf(s->stepButtons[0]->gameObject()));
    const double t0 = Time::timeAsDouble();
    float seen = start;
    while (Time::timeAsDouble() - t0 < 0.76) {
        UiHarness::Step(1, dt);
        if (s->figures.fares[0] != seen) {
            seen = s->figures.fares[0];
            steps.push_back(Time::timeAsDouble() - t0);
        }
    }
    // The release is only queued and takes effect in the next frame. The fare is read after that
    // frame, so what follows is compared with the value the release left.
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step(1, dt);
    const float released = s->figures.fares[0];
    UiHarness::Step(40, dt);
    EXPECT_EQ(s->figures.fares[0], released) << "no step follows the release";
    // Asserted rather than expected, because the next line reads the first entry. The press itself
    // gives the first step; for i from 1 to 4 the formula then expects 0.55, 0.60, 0.65 and 0.70
    // seconds.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_LT(steps[0], 0.02);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], 0.55 + 0.05 * static_cast<double>(i - 1), 0.015) << "step " << i;
    // Five steps of one dollar each: repeating changes the pace, not the size of a step.
    EXPECT_EQ(start - released, 5.0f);
    EXPECT_EQ(UiHarness::TextOf("RouteSetupScreen/Window/Class0/Fare"),
              NumberFormat::FormatDollars(static_cast<int>(released)));

    // The frequency minus: one step per press, never below 1.
    UiHarness::Click(s->stepButtons[RouteSetupScreen::FrequencyMinus]->gameObject());
    UiHarness::Step();
    EXPECT_EQ(gm->routePlan.frequency, frequency - 1);
    // One below the bound, plus has somewhere to go again.
    EXPECT_TRUE(s->stepButtons[RouteSetupScreen::FrequencyPlus]->enabled());
}

// Plan kind 1 is freight and aircraft 1 the freighter. Next does not open the route by itself: it
// raises a question, and the route is written on Yes.
TEST_F(RouteSetupScreenTest, AFreightPlanShowsOneClassAndOpensTheRouteOnYes) {
    Plan(1, 1);
    RouteSetupScreen* s = OpenSetup();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Shown("RouteSetupScreen/Window/Class0"));
    EXPECT_FALSE(Shown("RouteSetupScreen/Window/Class1"));
    EXPECT_FALSE(Shown("RouteSetupScreen/Window/Class2"));
    EXPECT_EQ(UiHarness::TextOf("RouteSetupScreen/Window/Class0/Name"), "Freight");
    const int frequency = gm->routePlan.frequency;
    ASSERT_GE(frequency, 1);
    const int fare = static_cast<int>(s->figures.fares[0]);  // the screen is gone once the route opens

    ASSERT_TRUE(UiHarness::Click("RouteSetupScreen/Window/NextButton"));
    UiHarness::Step();
    EXPECT_EQ(gm->dialogMessageId, MessageId::AskOpenRoute);
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Yes"));
    // Two frames, as after the other clicks in these tests that end with the screen closed; a
    // click that leaves it open gets one.
    UiHarness::Step(2);
    ASSERT_EQ(gm->routeCount[0], 1);
    EXPECT_EQ(gm->routes[0][0].kind, 1);
    EXPECT_EQ(gm->routes[0][0].weeklyFlights, frequency);
    EXPECT_EQ(gm->routes[0][0].fares[0], fare);
    EXPECT_FALSE(gm->routePlan.planning) << "the plan ends with the route open";
    // All five flags are cleared, including the first, which Plan had set.
    EXPECT_EQ(gm->routePlan.stepsDone, (std::array<bool, 5>{}));
    EXPECT_FALSE(Shown("RouteSetupScreen"));
}

TEST_F(RouteSetupScreenTest, NextRefusesAPlanThatCannotFlyOnceAWeek) {
    Plan(1, 1);
    gm->companyAirports[0][B].weeklyFlights = 200;  // no free slot at B
    RouteSetupScreen* s = OpenSetup();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->figures.maxFrequency, 0);
    ASSERT_TRUE(UiHarness::Click("RouteSetupScreen/Window/NextButton"));
    UiHarness::Step();
    EXPECT_EQ(gm->dialogMessageId, MessageId::NoWeeklyFlights);
    // A refusal is a notice, not a question: without a Yes there is no way past it to a route, and
    // the screen stays open for changes.
    EXPECT_FALSE(Shown("MessagePopup/Window/Plate/Yes"));
    EXPECT_EQ(gm->routeCount[0], 0);
    EXPECT_TRUE(Shown("RouteSetupScreen"));
}

TEST_F(RouteSetupScreenTest, SlotsShortOfWhatTheAircraftCanFlySayHowManyMoreTheyWouldUse) {
    Plan(0, 0);
    gm->companyAirports[0][B].slots = 8;  // the aircraft fly 11 a week
    RouteSetupScreen* s = OpenSetup();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->figures.aircraftFlights, 11);
    // The smaller limit wins: the aircraft manage 11 flights and A has 200 free slots, but B has
    // only 8. The message then speaks of the 3 flights lost, 11 - 8.
    EXPECT_EQ(gm->routePlan.frequency, 8);
    ASSERT_TRUE(UiHarness::Click("RouteSetupScreen/Window/NextButton"));
    UiHarness::Step();
    EXPECT_EQ(gm->dialogMessageId, MessageId::FewerSlotsThanAircraft);
    const std::string more = "3";
    EXPECT_EQ(Message(), "The aircraft could fly " + more + " more flights a week with " + more +
                             " more slots at each end. The route opens with fewer flights.");
}

TEST_F(RouteSetupScreenTest, DiscardingAPlanAsksFirstAndNoKeepsItsProgress) {
    Plan(0, 0);
    // A second finished step, so that No is shown to keep progress made beyond what Plan starts
    // with.
    gm->routePlan.stepsDone[1] = true;
    ASSERT_NE(OpenSetup(), nullptr);
    ASSERT_TRUE(UiHarness::Click("RouteSetupScreen/Window/CancelButton"));
    UiHarness::Step();
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/No"));
    UiHarness::Step();
    EXPECT_TRUE(gm->routePlan.stepsDone[0]);
    EXPECT_TRUE(gm->routePlan.stepsDone[1]);
    EXPECT_TRUE(Shown("RouteSetupScreen"));

    ASSERT_TRUE(UiHarness::Click("RouteSetupScreen/Window/CancelButton"));
    UiHarness::Step();
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Yes"));
    UiHarness::Step(2);
    EXPECT_FALSE(gm->routePlan.planning);
    EXPECT_FALSE(gm->routePlan.stepsDone[0]);
    EXPECT_FALSE(Shown("RouteSetupScreen"));
}

// Runs the same visit twice, once untouched and once with a fare raised, resetting the route each
// time. The reference r points into the game's own table, so reading it after the screen closes
// shows what was written.
TEST_F(RouteSetupScreenTest, AcceptingAnExistingRouteWritesOnlyWhatChanged) {
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "a fare changed" : "nothing changed");
        gm->routeCount[0] = 1;
        Route& r = gm->routes[0][0];
        r = Route{};
        r.serial = 1;
        r.airports = {A, B};
        r.aircraftIds = {1, -1, -1, -1, -1};
        r.weeklyFlights = 6;
        // Both ends must already count the route's own 6 flights, as they would for a route in
        // service.
        gm->companyAirports[0][A].weeklyFlights = gm->companyAirports[0][B].weeklyFlights = 6;
        const int32_t s = gm->GetStandardFare(A, B, 0);
        r.fares = {s, static_cast<int32_t>(static_cast<float>(s) * 2.5f), 0};
        // With no plan under way, the screen opens on the selected route instead, and BackButton
        // takes the place of NextButton for accepting.
        gm->routePlan.planning = false;
        gm->selection.route = 0;
        RouteSetupScreen* screen = OpenSetup();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(Shown("RouteSetupScreen/Window/NextButton"));
        EXPECT_TRUE(Shown("RouteSetupScreen/Window/CancelButton"));  // the way back to the route
        EXPECT_EQ(UiHarness::TextOf("RouteSetupScreen/Window/Frequency/Value"), "6");
        if (change) {
            // Fare buttons come in pairs, minus then plus, for each class: 0 and 1 for the first,
            // 2 and 3 for the second. This one raises the second fare by a dollar.
            UiHarness::Click(screen->stepButtons[3]->gameObject());
            UiHarness::Step();
        }
        // Emptied on purpose as a marker. If accepting rebuilds the table, the cell reads the
        // route's 6 flights again; if nothing was written, it stays 0.
        gm->airportPairs.Write(A, B) = {};
        ASSERT_TRUE(UiHarness::Click("RouteSetupScreen/Window/BackButton"));
        UiHarness::Step(2);
        // With a standard fare of 101, for example, the second fare starts at 252 (252.5 cut down)
        // and ends at 252 untouched or 253 after the click.
        EXPECT_EQ(r.fares[1], static_cast<int32_t>(static_cast<float>(s) * 2.5f) + (change ? 1 : 0));
        EXPECT_EQ(r.weeklyFlights, 6);
        // Only a commit rebuilds the pair table.
        EXPECT_EQ(gm->airportPairs[A][B].b[0], change ? 6 : 0);
        EXPECT_FALSE(Shown("RouteSetupScreen")) << "the information screen is not built yet: the set-up closes";
    }
}

TEST_F(RouteSetupScreenTest, TheSecondLegOfAStopRouteTakesItsFrequencyFromTheFirst) {
    Plan(0, 0);
    gm->routePlan.airports = {A, B, C};
    // Legs count from 0, so leg 1 flies from the second airport to the third, B to C. The badge
    // must therefore name those two and not A.
    gm->routePlan.leg = 1;
    gm->routePlan.frequency = 3;
    RouteSetupScreen* s = OpenSetup();
    ASSERT_NE(s, nullptr);
    // Both legs fly equally often, so the frequency is locked here, while the fares of this leg
    // can still be changed.
    EXPECT_FALSE(s->stepButtons[RouteSetupScreen::FrequencyMinus]->enabled());
    EXPECT_FALSE(s->stepButtons[RouteSetupScreen::FrequencyPlus]->enabled());
    EXPECT_TRUE(s->stepButtons[0]->enabled());
    const std::string leg = UiHarness::TextOf("RouteSetupScreen/Window/LegBadge/Title");
    EXPECT_NE(leg.find(gm->airports[B].name), std::string::npos);
    EXPECT_NE(leg.find(gm->airports[C].name), std::string::npos);
    EXPECT_EQ(leg.find(gm->airports[A].name), std::string::npos);
}

// The same world under another name, so the planner's tests are grouped on their own.
class RoutePlanScreenTest : public RouteSetupScreenTest {};

// Needs no world or screen, since BlockedKey works from the PlanCheck alone. Each case spoils one
// or two fields of a plan that is fine, and the row with both aircraft and slots missing fixes the
// order: aircraft are named first.
TEST(RoutePlanBlocked, TheFirstUnmetNeedIsNamed) {
    PlanCheck fine;
    fine.ready = true;
    fine.aircraftCount = 1;
    for (PlanAirport& a : fine.airports) a = {.freeSlots = 1, .slotsOk = true, .facilityOk = true, .facilityBOk = true};
    struct Case {
        const char* what;
        std::function<void(PlanCheck&)> change;
        std::string_view key;
    };
    const Case cases[] = {
        {"ready", [](PlanCheck&) {}, ""},
        {"no aircraft", [](PlanCheck& p) { p.aircraftCount = 0; }, "blocked_aircraft"},
        {"no aircraft and no slot", [](PlanCheck& p) { p.aircraftCount = 0, p.airports[1].slotsOk = false; },
         "blocked_aircraft"},
        {"no slot at the second", [](PlanCheck& p) { p.airports[1].slotsOk = false; }, "blocked_slots"},
        {"no check-in", [](PlanCheck& p) { p.airports[0].facilityOk = false; }, "blocked_facilities"},
        {"no handling", [](PlanCheck& p) { p.airports[1].facilityBOk = false; }, "blocked_facilities"},
        // The third airport counts only on a route with a stop.
        {"stop without a slot", [](PlanCheck& p) { p.airportCount = 3, p.airports[2].slotsOk = false; },
         "blocked_slots"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no fault carries over to the next.
        PlanCheck p = fine;
        c.change(p);
        // Set after the change, to match it: only the row with an empty key is a ready plan.
        p.ready = c.key.empty();  // the rules' verdict on the plan
        EXPECT_EQ(RoutePlanScreen::BlockedKey(p), c.key) << c.what;
    }
}

// Opens the planner twice on the same plan, first with everything in order, then with one fault at
// each airport.
TEST_F(RoutePlanScreenTest, RedValuesKeepTheConfirmButtonOff) {
    gm->routePlan.planning = true;
    gm->routePlan.kind = 0;
    gm->routePlan.airports = {A, B, -1};
    for (int k = 0; k < 3; ++k) {
        Aircraft& a = gm->fleets[0][gm->fleetCount[0]++];
        // Copying the first aircraft keeps the new ones idle and able to fly the plan; only id and
        // type differ. They become ids 3 to 5 of types 2 to 4.
        a = gm->fleets[0][0];
        a.id = 3 + k;
        a.typeIndex = 2 + k;
    }
    gm->aircraftTypes[2].name = "Brio";
    gm->aircraftTypes[2].cabinClasses = 1;
    gm->aircraftTypes[3].cabinClasses = 1;
    gm->aircraftTypes[4].cabinClasses = 1;

    GameObject* root = UiHarness::Open(RoutePlanScreen::PrefabPath);
    UiHarness::Step();
    auto* s = root->GetComponent<RoutePlanScreen>();
    EXPECT_TRUE(s->ready);
    EXPECT_TRUE(s->confirmButton->enabled());
    EXPECT_EQ(UiHarness::TextOf("RoutePlanScreen/Window/Blocked"), "");
    // Four passenger types are idle, but only two are named before the rest become "and more". The
    // freighter Argo is left out of a passenger plan.
    EXPECT_EQ(UiHarness::TextOf("RoutePlanScreen/Window/AircraftList"), "Comet, Brio and more");
    EXPECT_FALSE(Shown("RoutePlanScreen/Window/AircraftButton"));
    const int km = gm->GetDistance(A, B);
    EXPECT_EQ(UiHarness::TextOf("RoutePlanScreen/Window/Distance0"), std::to_string(km) + " km");
    const int t = RouteSetupRules::PlanFlightMinutes(km);
    // Minutes are padded to two digits: 125 minutes reads "2 h 05 min".
    EXPECT_EQ(UiHarness::TextOf("RoutePlanScreen/Window/FlightTime0"), fmt::format("{} h {:02} min", t / 60, t % 60));
    // The first screen must be gone before another opens under the same name, or a look-up by path
    // could find the old one.
    GameObject::Destroy(root);
    UiHarness::Step();

    // A full check-in at B and no free slot at A.
    gm->companyAirports[0][B].facilityA = 100;
    gm->companyAirports[0][A].weeklyFlights = 200;
    root = UiHarness::Open(RoutePlanScreen::PrefabPath);
    UiHarness::Step();
    s = root->GetComponent<RoutePlanScreen>();
    EXPECT_FALSE(s->ready);
    EXPECT_FALSE(s->confirmButton->enabled());
    // Two values are red, the slots at A and the check-in at B, yet the line gives a single
    // reason: the slots.
    EXPECT_EQ(UiHarness::TextOf("RoutePlanScreen/Window/Blocked"), s->strings.Get("blocked_slots")) << "it says why";
    EXPECT_EQ(s->rows[1].facilityALabel->text(), "Full");
    EXPECT_EQ(s->rows[1].facilityALabel->color(), Theme::Bad);
    // The button beside a facility is there only on the row in trouble; A's check-in is good and
    // shows none. Rows follow the plan's order, 0 for A and 1 for B.
    EXPECT_TRUE(s->rows[1].facilityAButton->gameObject().activeSelf());
    EXPECT_EQ(s->rows[0].slotLabel->text(), "None");
    EXPECT_EQ(s->rows[0].slotLabel->color(), Theme::Bad);
    EXPECT_EQ(s->rows[0].facilityALabel->color(), Theme::Good);
    EXPECT_FALSE(s->rows[0].facilityAButton->gameObject().activeSelf());
}

// The long-range rule of a service with a stop, told on the planner: an idle
// aircraft of a shorter type is not listed as one that can fly it.
TEST_F(RoutePlanScreenTest, AStopPlanListsOnlyLongRangeTypesAndSaysWhy) {
    gm->routePlan.planning = true;
    gm->routePlan.kind = 0;
    gm->routePlan.airports = {A, B, C};
    // The two passes sit on either side of the limit: 9799 km is refused and exactly 9800 km is
    // enough.
    for (const auto& [typeRange, listed, warning] :
         {std::tuple{9'799, "None", "A route with a stop needs a type of 9800 km range: none of your idle aircraft has one."},
          std::tuple{9'800, "Comet", ""}}) {
        SCOPED_TRACE(typeRange);
        // The type's range decides, not the single aircraft's: the Comet in the fleet has a range
        // of 20000 in both passes and is still left out in the first.
        gm->aircraftTypes[0].range = typeRange;
        GameObject* root = UiHarness::Open(RoutePlanScreenB::PrefabPath);
        UiHarness::Step();
        EXPECT_EQ(UiHarness::TextOf("RoutePlanScreenB/Window/AircraftList"), listed);
        EXPECT_EQ(UiHarness::TextOf("RoutePlanScreenB/Window/RangeWarning"), warning);
        GameObject::Destroy(root);
        UiHarness::Step();
    }
}

}  // namespace
