// The slot, facility and switch panels of the airport view driven headless:
// the held steppers on the stepped clock, the maximum and its marker, the
// first entry's switches and their stored positions, the tutorial's locked
// entry, the facility counts and the unpaid tanks, the cargo terminal kept
// for a freight route; each panel's refresh of the airport view and its close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/AirportEntryScreen.h"
#include "company/AirportFacilityScreen.h"
#include "company/AirportToggleDialog.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "support/ScreenProbe.h"
#include "ui/MessagePopup.h"
#include "ui/ScreenPaths.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::Time;
using engine::UiHarness;
using screenprobe::MessageShown;

namespace {

constexpr int Here = 10, Home = 11, Other = 12;

// Stand-ins for the map view root (which hands RefreshAll to the airport
// view) and for the tutorial, which moves one step on at each advance.
class MapViewStandIn : public engine::Behaviour {
public:
    int refreshed = 0;
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table =
            engine::MessageTable::For<MapViewStandIn>().On("RefreshAll", &MapViewStandIn::RefreshAll);
        return table;
    }
    void RefreshAll() { ++refreshed; }
};

class AirportScreensTest : public UiTest {
protected:
    // Three airports start alike: 800 slots of which 100 are held, so 700 are free, a slot fee of
    // 1200, and nothing owned by the player. With the tutorial off and no routes, a test adds just
    // the condition it is about.
    void SetUp() override {
        UiTest::SetUp();
        MessagePopup::RegisterPrefab();
        // The shop is the shop's own test's: here only that it opens.
        engine::Resources::RegisterPrefab(std::string(ScreenPaths::Shop), [] { return GameObject::CreateUI("ShopStandIn"); });
        AirportEntryScreen::RegisterPrefab();
        AirportFacilityScreen::RegisterPrefab();
        AirportToggleDialog::RegisterPrefab();
        mapView = GameObject::Create("MapViewRoot")->AddComponent<MapViewStandIn>();
        GlobalRegistry::mapView = mapView->handle<engine::Behaviour>();
        gm->tutorialActive = false;
        for (int a : {Here, Home, Other}) {
            gm->companyAirports[0][a] = {};
            gm->airportStates[a].capacity = 800;
            gm->airportStates[a].slotsHeld = 100;
            gm->airportStates[a].slotFee = 1200;
        }
        gm->routeCount[0] = 0;
    }
    // The registry is global and would carry its handles into the next test, so they are dropped
    // before the base takes its own part down.
    void TearDown() override {
        GlobalRegistry::mapView.reset();
        GlobalRegistry::tutorial.reset();
        UiTest::TearDown();
    }

    // The kind chooses what the panel is for: 0 the slots, 1 check-in, 3 the fuel tanks, 4 the
    // cargo terminal and 5 the maintenance base. The open flag is raised as the airport view would
    // do it, so that a test can see the panel lower it.
    template <class Screen>
    Screen* Open(int kind, int airport = Here) {
        gm->selection.airport = airport;
        gm->selection.airportPick = 0;
        gm->selection.airportDialogKind = kind;
        gm->screens.airportDialogOpen = true;
        GameObject* root = UiHarness::Open(Screen::PrefabPath);
        UiHarness::Step();
        return root ? root->GetComponent<Screen>() : nullptr;
    }

    CompanyAirport& Cell(int airport = Here) { return gm->companyAirports[0][airport]; }
    // Asks for activity through all parents, so a switch inside a hidden group counts as not
    // shown.
    static bool Shown(std::string_view path) {
        const GameObject* o = UiHarness::Find(path);
        return o && o->activeInHierarchy();
    }
    static bool Enabled(std::string_view path) {
        const GameObject* o = UiHarness::Find(path);
        const auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->enabled();
    }
    // Fails on a path that cannot be clicked, then runs a frame so that the effects can be read at
    // once.
    static void Click(std::string_view path) {
        ASSERT_TRUE(UiHarness::Click(path)) << path;
        UiHarness::Step();
    }
    // Holds the button down for `seconds` on a 1 ms clock; the times of the steps after the press.
    template <class Read>
    static std::vector<double> Hold(const engine::Button* button, double seconds, Read value) {
        // The value is compared after each frame, so the 1 ms clock gives both the times of the
        // steps and their number. A change at the press itself counts as the first step, and all
        // times run from just before the press.
        std::vector<double> steps;
        auto seen = value();
        const double t0 = Time::timeAsDouble();
        UiHarness::PointerDown(UiHarness::CenterOf(button->gameObject()));
        if (value() != seen) {
            seen = value();
            steps.push_back(Time::timeAsDouble() - t0);
        }
        while (Time::timeAsDouble() - t0 < seconds) {
            UiHarness::Step(1, 0.001);
            if (value() != seen) {
                seen = value();
                steps.push_back(Time::timeAsDouble() - t0);
            }
        }
        // The release needs one more frame to be read; without it the button would still be down
        // for whatever the test does next.
        engine::Input::QueuePointerButton(0, false);
        UiHarness::Step(1, 0.001);
        return steps;
    }

    MapViewStandIn* mapView = nullptr;
};

constexpr const char* Entry = "AirportEntryScreen/Sheet/";
constexpr const char* Facility = "AirportFacilityScreen/Sheet/";
constexpr const char* Toggle = "AirportToggleDialog/Sheet/";

std::string At(const char* screen, const char* part) { return std::string(screen) + part; }

// A first entry buys slots and sets up the services whose switches are on. A later one, with slots
// already held, shows no switches and must leave the services alone.
TEST_F(AirportScreensTest, AFirstEntryTakesTheMostTheAirportHasAndSetsUpWhatTheSwitchesSay) {
    // 800 - 790 leaves 10 free, fewer than the 20 one entry may take, so here the airport sets the
    // limit.
    gm->airportStates[Here].slotsHeld = 790;
    auto* s = Open<AirportEntryScreen>(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(UiHarness::TextOf(At(Entry, "Quantity")), "0");
    EXPECT_FALSE(Enabled(At(Entry, "MinusButton"))) << "nothing held to give up";
    EXPECT_FALSE(Enabled(At(Entry, "ConfirmButton")));
    EXPECT_TRUE(Shown(At(Entry, "Switches")));
    EXPECT_FALSE(Shown(At(Entry, "LimitMarker")));
    // The stored positions: check-in and handling on, the cargo terminal off.
    EXPECT_TRUE(Shown(At(Entry, "Switches/Switch0/Box/Check")));
    EXPECT_TRUE(Shown(At(Entry, "Switches/Switch1/Box/Check")));
    EXPECT_FALSE(Shown(At(Entry, "Switches/Switch2/Box/Check")));

    Click(At(Entry, "MaxButton"));
    EXPECT_EQ(s->quantity, 10);
    EXPECT_EQ(UiHarness::TextOf(At(Entry, "Quantity")), "+10");
    EXPECT_TRUE(Shown(At(Entry, "LimitMarker")));
    EXPECT_FALSE(Enabled(At(Entry, "PlusButton")));
    EXPECT_FALSE(Enabled(At(Entry, "MaxButton")));
    EXPECT_EQ(UiHarness::TextOf(At(Entry, "Total")), "10");
    // 10 slots at 1200 each make 12000.
    EXPECT_EQ(UiHarness::TextOf(At(Entry, "Fee")), NumberFormat::FormatMoney(12000));

    Click(At(Entry, "ConfirmButton"));
    EXPECT_EQ(Cell().slots, 10);
    EXPECT_EQ(gm->airportStates[Here].slotsHeld, 800);
    EXPECT_EQ(Cell().facilityA, 1);
    EXPECT_EQ(Cell().facilityB, 1);
    EXPECT_EQ(Cell().facilityE, 0);
    EXPECT_EQ(mapView->refreshed, 1);
    EXPECT_FALSE(gm->screens.airportDialogOpen);
    EXPECT_EQ(UiHarness::Find("AirportEntryScreen"), nullptr);

    // A second entry shows no switches and sets up nothing.
    gm->airportStates[Here].slotsHeld = 700;
    Cell().facilityA = 0;
    Open<AirportEntryScreen>(0);
    EXPECT_FALSE(Shown(At(Entry, "Switches")));
    Click(At(Entry, "MaxButton"));
    Click(At(Entry, "ConfirmButton"));
    // 700 held leaves 100 free, so the limit of 20 applies: 10 + 20 = 30.
    EXPECT_EQ(Cell().slots, 30);
    // The service was cleared by hand above; 0 shows that the stored switch was not applied again.
    EXPECT_EQ(Cell().facilityA, 0);
}

// Of 40 slots 30 are flown, so 10 can go. The press gives one step, the first repeat follows after
// 0.55 seconds and the others every 0.05, so the tenth falls at about 0.95 seconds, well inside
// the hold of 1.5.
TEST_F(AirportScreensTest, AHeldMinusGivesUpUnusedSlotsOnlyAndStopsAtTheFlownOnes) {
    Cell().slots = 40;
    Cell().weeklyFlights = 30;
    auto* s = Open<AirportEntryScreen>(0);
    ASSERT_NE(s, nullptr);
    const auto steps = Hold(s->minusButton, 1.5, [s] { return s->quantity; });
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_LE(steps[0], UiHarness::kFrame + 1e-6) << "the press steps at once";
    EXPECT_NEAR(steps[1] - steps[0], 0.55, 0.02) << "the first repeat after the hold";
    for (size_t i = 2; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 0.05, 0.003) << "step " << i;
    EXPECT_EQ(s->quantity, -10);
    EXPECT_FALSE(s->holding) << "the hold ends at the flown slots";
    EXPECT_FALSE(Enabled(At(Entry, "MinusButton")));
    EXPECT_EQ(UiHarness::TextOf(At(Entry, "Total")), "30");
    Click(At(Entry, "ConfirmButton"));
    EXPECT_EQ(Cell().slots, 30);
    // The slots given up also leave the airport's total: 100 - 10 = 90.
    EXPECT_EQ(gm->airportStates[Here].slotsHeld, 90);

    // Fifty held but unused: no more at once.
    Cell().slots = 80;
    Open<AirportEntryScreen>(0);
    EXPECT_FALSE(Enabled(At(Entry, "PlusButton")));
    EXPECT_TRUE(Enabled(At(Entry, "MinusButton")));
}

// Twenty steps take about 1.45 seconds, so a hold of 2 seconds would go further if nothing stopped
// it. With 700 slots free the stop is the limit of one entry, not the airport.
TEST_F(AirportScreensTest, AHeldPlusStopsAtTwentyAndAClosedEntryWritesNothing) {
    auto* s = Open<AirportEntryScreen>(0);
    ASSERT_NE(s, nullptr);
    Hold(s->plusButton, 2.0, [s] { return s->quantity; });
    EXPECT_EQ(s->quantity, 20);
    EXPECT_FALSE(Enabled(At(Entry, "PlusButton")));
    Click(At(Entry, "CloseButton"));
    EXPECT_EQ(Cell().slots, 0);
    EXPECT_EQ(gm->airportStates[Here].slotsHeld, 100);
    EXPECT_FALSE(gm->screens.airportDialogOpen);
    EXPECT_EQ(mapView->refreshed, 0);
}

// A switch is stored as it is clicked, not at Confirm: the first panel is closed without a
// purchase, and its positions still greet the next first entry at another airport.
TEST_F(AirportScreensTest, ASwitchIsStoredAndTheNextFirstEntryOpensWithIt) {
    Open<AirportEntryScreen>(0);
    Click(At(Entry, "Switches/Switch2"));
    EXPECT_TRUE(Shown(At(Entry, "Switches/Switch2/Box/Check")));
    // The default given is the opposite of what is expected, so the check cannot pass on a missing
    // key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::OptionFlag2, 0), 1);
    Click(At(Entry, "Switches/Switch0"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::OptionFlag0, 1), 0);
    Click(At(Entry, "CloseButton"));

    Open<AirportEntryScreen>(0, Other);
    EXPECT_FALSE(Shown(At(Entry, "Switches/Switch0/Box/Check")));
    EXPECT_TRUE(Shown(At(Entry, "Switches/Switch2/Box/Check")));
    Click(At(Entry, "MaxButton"));
    Click(At(Entry, "ConfirmButton"));
    EXPECT_EQ(Cell(Other).facilityA, 0);
    EXPECT_EQ(Cell(Other).facilityB, 1);
    EXPECT_EQ(Cell(Other).facilityE, 1);
}

// The tutorial fixes the amount at 20, or at what is free when that is less: 800 - 788 = 12.
// Everything but Confirm is locked, so the player can neither leave nor change the entry.
TEST_F(AirportScreensTest, TheTutorialsEntryIsPresetLockedAndNeverOverfillsTheAirport) {
    // All stored positions are off, yet check-in and handling show as on: the tutorial uses
    // positions of its own.
    gm->optionFlags = {false, false, false};
    for (const auto& [held, preset] : {std::pair{100, 20}, std::pair{788, 12}}) {
        SCOPED_TRACE(held);
        // The cell is emptied so that the second pass is a first entry again.
        gm->companyAirports[0][Here] = {};
        gm->airportStates[Here].slotsHeld = held;
        gm->tutorialActive = true;
        gm->tutorialStep = 20;  // the step of the first entry
        auto* s = Open<AirportEntryScreen>(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->quantity, preset);
        EXPECT_TRUE(Shown(At(Entry, "Switches/Switch0/Box/Check")));
        EXPECT_TRUE(Shown(At(Entry, "Switches/Switch1/Box/Check")));
        for (const char* locked : {"MinusButton", "PlusButton", "MaxButton", "CloseButton", "Switches/Switch2"})
            EXPECT_FALSE(Enabled(At(Entry, locked))) << locked;
        // 0.7 seconds is longer than the 0.55 before the first repeat, so a hold that worked would
        // show.
        Hold(s->minusButton, 0.7, [s] { return s->quantity; });
        EXPECT_EQ(s->quantity, preset) << "no hold in the tutorial";
        Click(At(Entry, "ConfirmButton"));
        EXPECT_EQ(gm->tutorialStep, 22) << "past the step that waits for a welcome message";
        EXPECT_EQ(Cell().slots, preset);
        EXPECT_EQ(Cell().facilityA, 1);
        EXPECT_LE(gm->airportStates[Here].slotsHeld, 800);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::OptionFlag0, -1), -1) << "the tutorial stores no switch";
    }
}

// The use is a load shared by the units: 60 % of two is 120 % of one, so three run at 40 %. The
// monthly cost is the count times the price, 3 x 1500 = 4500.
TEST_F(AirportScreensTest, CheckInStepsWithinThreeMoreShowsItsUseAndWritesOnlyOnConfirm) {
    Cell().facilityA = 2;
    Cell().utilisationA = 60;
    gm->airportStates[Here].facilityAPrice = 1500;
    auto* s = Open<AirportFacilityScreen>(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(UiHarness::TextOf(At(Facility, "Count")), "2");
    EXPECT_EQ(UiHarness::TextOf(At(Facility, "Use")), "60.0%");
    EXPECT_FALSE(Enabled(At(Facility, "ConfirmButton"))) << "until the count differs";
    Click(At(Facility, "PlusButton"));
    EXPECT_EQ(UiHarness::TextOf(At(Facility, "Use")), "40.0%");
    EXPECT_EQ(UiHarness::TextOf(At(Facility, "Cost")), NumberFormat::FormatMoney(4500) + " a month");
    EXPECT_TRUE(Enabled(At(Facility, "ConfirmButton")));
    Hold(s->plusButton, 1.0, [s] { return s->facility.count; });
    // The limit is three above the count at opening, 2 + 3 = 5, and not three above the last
    // click.
    EXPECT_EQ(s->facility.count, 5);
    EXPECT_FALSE(Enabled(At(Facility, "PlusButton")));
    Click(At(Facility, "CloseButton"));
    EXPECT_EQ(Cell().facilityA, 2) << "closing discards the change";
    EXPECT_FALSE(gm->screens.airportDialogOpen);

    // With a passenger route ending here the last units stay.
    Route& r = gm->routes[0][0];
    r = Route{};
    r.airports = {Home, Here};
    gm->routeDetails[0][0] = RouteDetail{.pairB = {0, 0}};
    gm->routeCount[0] = 1;
    Open<AirportFacilityScreen>(1);
    EXPECT_FALSE(Enabled(At(Facility, "MinusButton"))) << "60 % of two would be 120 % of one";
    // Without the route the same step down is allowed, even though it ends at 120 %; the limit
    // protects the route's passengers, not the figure.
    gm->routeCount[0] = 0;
    Click(At(Facility, "CloseButton"));
    s = Open<AirportFacilityScreen>(1);
    Click(At(Facility, "MinusButton"));
    EXPECT_EQ(UiHarness::TextOf(At(Facility, "Use")), "120.0%");
    Click(At(Facility, "ConfirmButton"));
    EXPECT_EQ(Cell().facilityA, 1);
    // Confirm stores the new use along with the count, so the next opening starts from it.
    EXPECT_FLOAT_EQ(Cell().utilisationA, 120);
    EXPECT_EQ(mapView->refreshed, 1);
    EXPECT_EQ(UiHarness::Find("AirportFacilityScreen"), nullptr);
}

// Two new tanks cost 12 points, so 11 is one short. The refusal charges nothing and keeps both the
// panel and the chosen count, and the second Confirm goes through without choosing again.
TEST_F(AirportScreensTest, NewTanksArePaidInPointsOrRefusedWithTheShopOffered) {
    GameManager::serverBaseUrl = "http://127.0.0.1:9/";  // points need the game server
    Cell().facilityD = 1;
    gm->companyFuelStock[0] = 0;
    gm->secondBalance = 11;
    Open<AirportFacilityScreen>(3);
    EXPECT_EQ(UiHarness::TextOf(At(Facility, "Use")), "None");
    Click(At(Facility, "PlusButton"));
    Click(At(Facility, "PlusButton"));
    EXPECT_FALSE(Enabled(At(Facility, "PlusButton"))) << "three tanks at most";
    Click(At(Facility, "ConfirmButton"));
    EXPECT_EQ(MessageShown(), 58);
    EXPECT_EQ(Cell().facilityD, 1);
    EXPECT_EQ(gm->secondBalance, 11);
    Click("MessagePopup/Window/Plate/Yes");
    UiHarness::Step();
    EXPECT_NE(UiHarness::Find("ShopStandIn"), nullptr) << "Yes opens the shop";
    GameObject::Destroy(UiHarness::Find("ShopStandIn"));
    UiHarness::Step();

    gm->secondBalance = 12;
    Click(At(Facility, "ConfirmButton"));
    EXPECT_EQ(Cell().facilityD, 3);
    EXPECT_EQ(gm->secondBalance, 0);
    EXPECT_EQ(UiHarness::Find("AirportFacilityScreen"), nullptr);
    // The address is static and would outlive this test, giving later ones a server they do not
    // expect.
    GameManager::serverBaseUrl.clear();
}

// Without a game server no points can come: the screen says so, and a new
// tank is refused with that, never with the shop.
TEST_F(AirportScreensTest, WithoutAGameServerTanksSayTheyNeedTheOnlineService) {
    Cell().facilityD = 1;
    Open<AirportFacilityScreen>(3);
    EXPECT_NE(UiHarness::TextOf(At(Facility, "Note")).find("online service"), std::string::npos);
    Click(At(Facility, "PlusButton"));
    Click(At(Facility, "ConfirmButton"));
    // The message about the online service comes in place of the offer of the shop, which would be
    // of no use here.
    EXPECT_EQ(MessageShown(), MessageId::PointsNeedOnlineService);
    Click("MessagePopup/Window/Plate/Ok");
    UiHarness::Step();
    EXPECT_EQ(UiHarness::Find("ShopStandIn"), nullptr);
    EXPECT_EQ(Cell().facilityD, 1);
}

// The button reads the present state: Give up where the service is in place, Set up where it is
// not. A route of kind 1 that starts here keeps the terminal, and the refusal leaves the panel
// open.
TEST_F(AirportScreensTest, TheCargoTerminalStaysForAFreightRouteAndTheOtherSwitchesFlip) {
    Cell().facilityE = 1;
    Route& r = gm->routes[0][0];
    r = Route{};
    r.kind = 1;
    r.airports = {Here, Home};
    gm->routeDetails[0][0] = RouteDetail{.pairB = {0, 0}};
    gm->routeCount[0] = 1;
    Open<AirportToggleDialog>(4);
    EXPECT_EQ(UiHarness::TextOf(At(Toggle, "State")), "In place at this airport");
    EXPECT_EQ(UiHarness::TextOf(At(Toggle, "ConfirmButton")), "Give up");
    Click(At(Toggle, "ConfirmButton"));
    EXPECT_EQ(MessageShown(), 59);
    EXPECT_EQ(Cell().facilityE, 1);
    EXPECT_NE(UiHarness::Find("AirportToggleDialog"), nullptr);
    Click("MessagePopup/Window/Plate/Ok");
    Click(At(Toggle, "CloseButton"));

    gm->airportStates[Here].maintenanceBasePrice = 900;
    Open<AirportToggleDialog>(5);
    EXPECT_EQ(UiHarness::TextOf(At(Toggle, "Fee")), NumberFormat::FormatMoney(900) + " a month");
    EXPECT_EQ(UiHarness::TextOf(At(Toggle, "ConfirmButton")), "Set up");
    Click(At(Toggle, "ConfirmButton"));
    EXPECT_EQ(Cell().maintenanceBase, 1);
    // The single refresh is that of the maintenance base; the refused terminal and the closing of
    // its panel added none.
    EXPECT_EQ(mapView->refreshed, 1);
    EXPECT_FALSE(gm->screens.airportDialogOpen);
    EXPECT_EQ(UiHarness::Find("AirportToggleDialog"), nullptr);
}

}  // namespace
