// The airport view in a new standard game, headless: opened from the globe's
// airport card on the home airport, its rows and detail texts, the buttons
// that open the airport screens over the map, the player-only ownership
// actions, RefreshAll after a change, and its three ways out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "company/AirportView.h"
#include "company/AirportDetailPanel.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "map/GlobeMap.h"
#include "map/MapViewRoot.h"
#include "routes/RouteInfoScreen.h"
#include "simulation/RouteSimulation.h"
#include "state/GlobalRegistry.h"
#include "support/ScreenProbe.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/HudSwitcher.h"
#include "ui/ScreenPaths.h"
#include "ui/WorldFixture.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// The screens the view opens, standing in as empty objects named after themselves.
const std::string_view StandIns[] = {ScreenPaths::AirportEntry,    ScreenPaths::AirportFacility,
                                     ScreenPaths::AirportToggle,   ScreenPaths::OwnedAirport,
                                     ScreenPaths::AirportPurchase, ScreenPaths::AirportTrade,
                                     ScreenPaths::AirportUpgrade,  ScreenPaths::AirportCompanies,
                                     ScreenPaths::RoutePlan,       ScreenPaths::RoutePlanB,
                                     ScreenPaths::RouteList};

// The text after the first slash: "A/B" gives "B" and "A/B/C" gives "B/C". A path without a slash
// comes back whole, because npos + 1 wraps to 0.
std::string NameOf(std::string_view path) { return std::string(path.substr(path.find('/') + 1)); }

// A path below the map view's content, for Part, TextAt and Press. The closing slash lets a
// child's name be joined straight on; it is a string_view, so it is turned into a std::string
// before the +.
constexpr std::string_view Panel = "AirportView/AirportPanel/";

class AirportViewTest : public WorldTest {
protected:
    // The game has to exist before its home airport and map view can be read. An ASSERT that fails
    // in here keeps the test body from running, so tests use root and view without checking them.
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        Step(5);
        // The month's company-level window, closed as a player does.
        if (CompanyLevelPopup* popup = CompanyLevelPopup::instance()) GameObject::Destroy(&popup->gameObject());
        Step();
        home = gm->companyHomeAirport[0];
        for (std::string_view path : StandIns) {
            engine::Resources::UnregisterPrefab(path);
            // The factory below is called long after this loop round has ended, so it captures its
            // own copy of the name.
            const std::string name = NameOf(path);
            engine::Resources::RegisterPrefab(std::string(path), [name] { return GameObject::CreateUI(name); });
        }
        root = GlobalRegistry::Get<MapViewRoot>(GlobalRegistry::mapView);
        ASSERT_NE(root, nullptr);
        // A null here means that the map view holds no airport view, or one of another type.
        view = dynamic_cast<AirportView*>(root->airportView.get());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        for (std::string_view path : StandIns) engine::Resources::UnregisterPrefab(path);
        WorldTest::TearDown();
    }

    // The globe's airport card: the airport selected, its Airport button.
    void OpenFromGlobe(int airport) {
        // A failed ASSERT in this helper returns from the helper alone. The calling test runs on,
        // so look at the first failure reported, not the ones that follow it.
        auto* globe = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
        ASSERT_NE(globe, nullptr);
        // A second tap on the selected airport would let it go.
        if (!gm->screens.globeMode || gm->selection.tappedAirport != airport) globe->SelectAirport(airport);
        Step(3);
        ASSERT_TRUE(gm->screens.globeMode);
        ASSERT_TRUE(UiHarness::Click("GlobePickPanel/InfoPanel/AirportButton"));
        Step(2);
        ASSERT_TRUE(gm->screens.airportViewOpen);
        ASSERT_TRUE(root->content->activeSelf());
    }
    // Looks below the map view's content and gives null when nothing has that path. Hidden parts
    // are found too, which is what lets tests check activeSelf() for false.
    GameObject* Part(const std::string& path) {
        engine::Transform* t = root->content->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Reads the Text on the object itself or, for a button, on its child named "Text"; one of the
    // two has to be there. A missing object gives a marker with its path, so a comparison fails
    // with a readable message instead of a crash.
    std::string TextAt(const std::string& path) {
        GameObject* o = Part(path);
        if (!o) return "<missing " + path + ">";
        auto* t = o->GetComponent<engine::Text>();
        if (!t) t = o->transform().Find("Text")->gameObject().GetComponent<engine::Text>();
        return t->text();
    }
    // False when the part is missing or the harness does not click it, so callers wrap it in
    // ASSERT_TRUE.
    bool Press(const std::string& path) {
        GameObject* o = Part(path);
        return o && UiHarness::Click(*o);
    }
    static std::string Opened() {
        std::string opened;
        for (std::string_view path : StandIns)
            if (GameObject* o = UiHarness::Find(NameOf(path))) {
                opened = NameOf(path);
                GameObject::Destroy(o);
            }
        Step();
        return opened;
    }

    // These three point at objects owned elsewhere; SetUp fills them again for every test.
    GameManager* gm = nullptr;
    MapViewRoot* root = nullptr;
    AirportView* view = nullptr;
    // The index of the player's home airport, valid in airports, airportStates and
    // companyAirports[0] alike.
    int home = 0;
};

// Expected texts are built from the game's own numbers, so the test holds whatever the new game
// hands out at home.
TEST_F(AirportViewTest, TheHomeAirportShowsThePlayersSlotsFacilitiesAndDetails) {
    const CompanyAirport& ca = gm->companyAirports[0][home];
    // The facility buttons checked further down count on this: they are expected to be enabled
    // because slots are held.
    ASSERT_GT(ca.slots, 0) << "a new airline holds slots at home";
    OpenFromGlobe(home);
    const std::string rows = std::string(Panel) + "Rows/";
    EXPECT_EQ(TextAt(rows + "SlotButton/Label"), "Slots");
    EXPECT_EQ(TextAt(rows + "SlotCount"), std::to_string(ca.slots) + " slots");
    // The amount is left open; what is checked is that the fee is given per month.
    EXPECT_NE(TextAt(rows + "SlotFee").find(" a month"), std::string::npos);
    // The glyph tells whether the player has this facility: a mark when the count is above zero, a
    // plus when there is none yet.
    EXPECT_EQ(TextAt(rows + "FacilityAButton/Mark/Glyph"), ca.facilityA > 0 ? "\xe2\x9c\x93" : "+");
    // With slots held every facility can be bought.
    for (const char* row : {"FacilityA", "FacilityB", "FacilityD", "FacilityE", "MaintenanceBase", "FacilityC"})
        EXPECT_TRUE(Part(rows + row + "Button")->GetComponent<engine::Button>()->interactable()) << row;

    const AirportState& as = gm->airportStates[static_cast<size_t>(home)];
    const std::string detail = std::string(Panel) + "AirportDetail/";
    EXPECT_EQ(TextAt(detail + "Name"), as.textA + " (" + as.textB + ")");
    // Levels are stored from zero and shown from one, so a stored 2 reads "Level 3".
    EXPECT_EQ(TextAt(detail + "Level"), "Level " + std::to_string(as.level + 1));
    // The cash stays in sight above the view, where airports and facilities are bought.
    EXPECT_TRUE(screenprobe::Shown("StatusBar/OwnPanel/Cash"));
    // The summary beside the panel is the globe's airport.
    EXPECT_NE(TextAt("AirportSummary/Title").find(gm->airports[static_cast<size_t>(home)].name), std::string::npos);
}

TEST_F(AirportViewTest, TheButtonsOpenTheAirportScreensOverTheMapWithTheirKind) {
    // With no owner the ownership button leads to the purchase screen. This is set before the view
    // opens, so the view is drawn with it from the start.
    gm->airportStates[static_cast<size_t>(home)].owner = 0;
    OpenFromGlobe(home);
    // The button's path below Panel, the screen expected, and the airportDialogKind it leaves
    // behind. Facility screens are shared and told apart by the kind; -1 stands for buttons that
    // leave the kind alone.
    struct Case {
        std::string button;
        std::string_view opens;
        int kind;
    } cases[] = {
        {"Rows/SlotButton", ScreenPaths::AirportEntry, 0},
        {"Rows/FacilityAButton", ScreenPaths::AirportFacility, 1},
        {"Rows/FacilityBButton", ScreenPaths::AirportFacility, 2},
        {"Rows/FacilityDButton", ScreenPaths::AirportFacility, 3},
        {"Rows/FacilityEButton", ScreenPaths::AirportToggle, 4},
        {"Rows/MaintenanceBaseButton", ScreenPaths::AirportToggle, 5},
        {"Rows/FacilityCButton", ScreenPaths::AirportToggle, 6},
        {"AirportDetail/OwnershipButton", ScreenPaths::AirportPurchase, -1},
        {"AirportDetail/BusinessButton", ScreenPaths::AirportTrade, -1},
        {"AirportDetail/CompaniesButton", ScreenPaths::AirportCompanies, -1},
    };
    // Both fields are reset on every round. Without that, the 6 left by the FacilityC button would
    // still be there when the ownership button is expected to leave -1, and an open flag from the
    // round before would pass for this one.
    for (const Case& c : cases) {
        gm->selection.airportDialogKind = -1;
        gm->screens.airportDialogOpen = false;
        ASSERT_TRUE(Press(std::string(Panel) + c.button)) << c.button;
        EXPECT_TRUE(gm->screens.airportDialogOpen) << c.button;
        EXPECT_EQ(gm->selection.airportDialogKind, c.kind) << c.button;
        // Has to come before Opened(), which destroys the window. A null parent means it stands at
        // the top level, not inside the map view.
        EXPECT_EQ(UiHarness::Find(NameOf(c.opens))->transform().parent(), nullptr) << c.button << ": a window of its own";
        EXPECT_EQ(Opened(), NameOf(c.opens)) << c.button;
    }

    // The player's own airport: its screen, and the upgrade while one can be ordered.
    gm->airportStates[static_cast<size_t>(home)].owner = 1;
    gm->airportStates[static_cast<size_t>(home)].level = 2;
    // The owner and level were written straight into the game while the view was open, so it has
    // to be told to read them again. The same ownership button then leads to the upgrade instead
    // of the purchase.
    GlobalRegistry::Send(GlobalRegistry::mapView, "RefreshAll");
    ASSERT_TRUE(Press(std::string(Panel) + "AirportDetail/OwnerButton"));
    EXPECT_EQ(Opened(), NameOf(ScreenPaths::OwnedAirport));
    ASSERT_TRUE(Press(std::string(Panel) + "AirportDetail/OwnershipButton"));
    EXPECT_EQ(Opened(), NameOf(ScreenPaths::AirportUpgrade));
}

TEST_F(AirportViewTest, AScreenNotBuiltLeavesTheMapFreeAgain) {
    engine::Resources::UnregisterPrefab(ScreenPaths::AirportEntry);
    OpenFromGlobe(home);
    ASSERT_TRUE(Press(std::string(Panel) + "Rows/SlotButton"));
    EXPECT_FALSE(gm->screens.airportDialogOpen);
}

TEST_F(AirportViewTest, WhileARivalIsViewedTheOwnershipAndBusinessButtonsAreNotOffered) {
    // The player owns the airport here, so the buttons are hidden because of the company viewed
    // and not for lack of an owner.
    gm->airportStates[static_cast<size_t>(home)].owner = 1;
    OpenFromGlobe(home);
    // Changed after opening, so the buttons follow only once RefreshAll has run.
    gm->selection.viewedCompany = 1;
    GlobalRegistry::Send(GlobalRegistry::mapView, "RefreshAll");
    const std::string detail = std::string(Panel) + "AirportDetail/";
    for (const char* b : {"OwnershipButton", "OwnerButton", "BusinessButton"})
        EXPECT_FALSE(Part(detail + b)->activeSelf()) << b;
    // Pressed anyway (a script, a stale click), they open nothing.
    view->OnAirportButton();
    view->OpenAirportPanelA();
    view->OpenAirportPanelB();
    EXPECT_EQ(Opened(), "");
    EXPECT_FALSE(gm->screens.airportDialogOpen);
}

TEST_F(AirportViewTest, RefreshAllShowsWhatAnAirportScreenChanged) {
    OpenFromGlobe(home);
    // A reference into the game, so the writes below change what the view reads at its next
    // refresh. The count is shown as it is, 4 as "4", and the utilisation with a percent sign, 50
    // as "50%".
    CompanyAirport& ca = gm->companyAirports[0][home];
    ca.facilityA = 4;
    ca.utilisationA = 50;
    ca.businessB = 1;
    GlobalRegistry::Send(GlobalRegistry::mapView, "RefreshAll");
    const std::string rows = std::string(Panel) + "Rows/";
    EXPECT_EQ(TextAt(rows + "FacilityACount"), "4");
    EXPECT_EQ(TextAt(rows + "FacilityAUsage"), "50%");
    EXPECT_TRUE(Part(rows + "FacilityABar")->activeSelf());
}

TEST_F(AirportViewTest, BackReopensTheRoutePlannerItCameFrom) {
    // The third airport of the plan decides which planner comes back: -1, no stop, gives
    // RoutePlan, and an airport index such as 5 gives RoutePlanB.
    struct Case {
        int stop;
        std::string_view planner;
    } cases[] = {{-1, ScreenPaths::RoutePlan}, {5, ScreenPaths::RoutePlanB}};
    for (const Case& c : cases) {
        OpenFromGlobe(home);
        // The plan is set while the view is already open; hiding and showing the view again makes
        // it choose its buttons with the plan in place.
        gm->routePlan.returnToPlan = true;
        gm->routePlan.airports = {home, 3, c.stop};
        // Leaving by the route list or by Done would drop the plan: only Back is offered.
        root->SetVisible(false);
        root->SetVisible(true);
        EXPECT_FALSE(Part(std::string(Panel) + "RouteListButton")->activeSelf());
        EXPECT_FALSE(Part(std::string(Panel) + "DoneButton")->activeSelf());
        ASSERT_TRUE(Press(std::string(Panel) + "BackButton"));
        EXPECT_FALSE(gm->screens.airportViewOpen);
        EXPECT_FALSE(root->content->activeSelf());
        // Back uses the flag up. If it stayed set, the last opening below, which has no plan of
        // its own, would return to a planner as well.
        EXPECT_FALSE(gm->routePlan.returnToPlan);
        EXPECT_EQ(Opened(), NameOf(c.planner));
    }
    // Without a plan, back is only the way to the map.
    OpenFromGlobe(home);
    ASSERT_TRUE(Press(std::string(Panel) + "BackButton"));
    EXPECT_EQ(Opened(), "");
    EXPECT_TRUE(Hud().gameObject().activeInHierarchy());
}

TEST_F(AirportViewTest, DoneAndTheRouteListLeaveTheViewWithTheHudBack) {
    OpenFromGlobe(home);
    // Starts from false, so a true afterwards can only come from leaving the view. The expected
    // value follows the player's own route count; counting the viewed rival's 50 routes would give
    // true even for a player with none.
    gm->screens.optionalPanelShown = false;
    gm->globalCounters[0] = 0;
    gm->routeCount[1] = 50;  // a rival's routes earn the player nothing
    gm->selection.viewedCompany = 1;
    ASSERT_TRUE(Press(std::string(Panel) + "DoneButton"));
    EXPECT_FALSE(gm->screens.airportViewOpen);
    EXPECT_FALSE(root->content->activeSelf());
    EXPECT_EQ(gm->screens.optionalPanelShown, gm->routeCount[0] >= 1);
    EXPECT_TRUE(Hud().gameObject().activeInHierarchy());

    gm->selection.viewedCompany = 0;
    OpenFromGlobe(home);
    ASSERT_TRUE(Press(std::string(Panel) + "RouteListButton"));
    // The route list is told what to show through the game state: this flag limits it to one
    // airport, and selection.airport, checked below, says which.
    EXPECT_TRUE(gm->lists.routes.airportOnly);
    EXPECT_FALSE(gm->screens.airportViewOpen);
    EXPECT_EQ(gm->selection.airport, home);
    EXPECT_EQ(Opened(), NameOf(ScreenPaths::RouteList));
    EXPECT_TRUE(Hud().gameObject().activeInHierarchy());
}

TEST_F(AirportViewTest, TheRouteInformationShowsAnEndInTheViewAndComesBackWithTheHud) {
    // Airport 3, or 4 when home is 3 itself, so that the route's two ends differ.
    const int other = gm->companyHomeAirport[0] == 3 ? 4 : 3;
    // Written into the first free slot, whose index is the current count. With two routes, slot 2
    // is filled, selected as route 2, and the count then becomes 3. The details go under the same
    // index and so must be written before the count moves on.
    Route& r = gm->routes[0][static_cast<size_t>(gm->routeCount[0])];
    r = Route{};
    r.serial = 900;
    r.airports = {home, other};
    gm->routeDetails[0][static_cast<size_t>(gm->routeCount[0])] = RouteDetail{.pairB = {0, 2}};
    r.weeklyFlights = 7;
    gm->selection.route = gm->routeCount[0]++;
    // The route was put in by hand, so the table derived from the routes is rebuilt, after the
    // count already includes the new one.
    RouteSimulation::RebuildPairTable(*gm);
    // An airport list open in the HUD stays as it is, hidden and back with the HUD.
    Hud().OpenPanel(2);  // the HUD's airport list
    Step(3);
    GameObject* airports = UiHarness::Find("HudRoot/" + NameOf(ScreenPaths::CompanyAirportList));
    ASSERT_NE(airports, nullptr);
    // Kept to show later that the list returns to the same place in the HUD, not merely that it is
    // visible again.
    engine::Transform* const airportsParent = airports->transform().parent();
    // From the globe the screen opens inside the HUD; from the route list at the top level.
    for (const bool fromGlobe : {true, false}) {
        SCOPED_TRACE(fromGlobe ? "inside the HUD" : "at the top level");
        gm->screens.routeInfoFromGlobe = fromGlobe;
        GameObject* info =
            UiHarness::Open(RouteInfoScreen::PrefabPath, fromGlobe ? &HudSwitcher::instance()->transform() : nullptr);
        ASSERT_NE(info, nullptr);
        Step();
        // The destination is the route's second end, so the view opens on the other airport with
        // pick 2.
        info->GetComponent<RouteInfoScreen>()->ShowDestinationOnMap();
        Step();
        EXPECT_TRUE(gm->screens.airportViewOpen);
        EXPECT_EQ(gm->selection.airport, other);
        EXPECT_EQ(gm->selection.airportPick, 2);
        EXPECT_TRUE(root->content->activeSelf());
        EXPECT_FALSE(info->activeInHierarchy()) << "nothing of it over the airport view: it waits with the HUD";
        EXPECT_FALSE(airports->activeInHierarchy());
        ASSERT_TRUE(Press(std::string(Panel) + "BackButton"));
        Step();
        EXPECT_TRUE(info->activeInHierarchy());
        EXPECT_TRUE(airports->activeInHierarchy());
        EXPECT_EQ(airports->transform().parent(), airportsParent);
        // Removed so that the second round starts without the first round's window.
        GameObject::Destroy(info);
        Step();
    }
}

}  // namespace

TEST_F(AirportViewTest, TheAirportStandsBehindTheViewItsToggleSlidesThePanelsAsideAndItsPropsFollowAPurchase) {
    OpenFromGlobe(home);
    ASSERT_NE(root->airportStage.get(), nullptr);
    // The stage picks its layout by level, counted from one: level 0 stands on Layout1.
    const int level = gm->airportStates[home].level;
    const std::string stage = "AirportScene/AirportView/";
    EXPECT_NE(UiHarness::Find(stage + "LayoutAnchor/Layout" + std::to_string(level + 1)), nullptr);
    GameObject* props = UiHarness::Find(stage + "Props");
    ASSERT_NE(props, nullptr);
    EXPECT_FALSE(props->activeSelf()) << "the panels cover the airport until it is on display";

    const std::string toggle = std::string(Panel) + "ToggleButton";
    // Looks the text up again on each call, since the caption changes with the toggle.
    const auto caption = [&] { return Part(toggle)->GetComponentInChildren<engine::Text>()->text(); };
    // The panel's resting place. On display it must be more than 300 units further left, and after
    // leaving it must be back within 1 unit.
    const float detailX = Part(std::string(Panel) + "AirportDetail")->rectTransform()->anchoredPosition().x;
    EXPECT_EQ(caption(), "View the airport");
    ASSERT_TRUE(Press(toggle));
    // The panels slide over several frames; their position is read once these have passed.
    Step(15);
    EXPECT_TRUE(props->activeSelf());
    EXPECT_EQ(caption(), "View the panels");
    EXPECT_LT(Part(std::string(Panel) + "AirportDetail")->rectTransform()->anchoredPosition().x, detailX - 300);

    // A hangar bought here: the refresh after the purchase puts its prop in place of the empty lot.
    const std::string hangar = stage + "Props/HangarAnchor/Hangar" + std::to_string(level / 3 + 1);
    // Not there before the purchase. The number in its name comes from a whole-number division:
    // levels 0 to 2 give Hangar1, 3 to 5 give Hangar2.
    EXPECT_EQ(UiHarness::Find(hangar), nullptr);
    gm->companyAirports[0][home].maintenanceBase = 1;
    GlobalRegistry::Send(GlobalRegistry::mapView, "RefreshAll");
    Step();
    EXPECT_NE(UiHarness::Find(hangar), nullptr);
    EXPECT_FALSE(UiHarness::Find(stage + "Props/HangarLot")->activeSelf());

    // Leaving puts the panels back for the next airport and takes the stage away.
    ASSERT_TRUE(Press(std::string(Panel) + "BackButton"));
    // Gives the panels time to slide back and the stage time to go before both are checked.
    Step(15);
    EXPECT_EQ(root->airportStage.get(), nullptr);
    EXPECT_EQ(UiHarness::Find("AirportScene"), nullptr);
    EXPECT_FALSE(view->propsShown);
    EXPECT_NEAR(Part(std::string(Panel) + "AirportDetail")->rectTransform()->anchoredPosition().x, detailX, 1);
}
