// The globe's selection headless: which airports become picks on which taps,
// what the cards show, stop mode's rules, and where the confirm leads.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "company/AirportView.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/UiHarness.h"
#include "map/AirportSearchResultList.h"
#include "map/GlobeMap.h"
#include "map/GlobePrefabs.h"
#include "map/MapViewRoot.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "ui/UiFixture.h"
#include "state/GlobalRegistry.h"
#include "ui/MessagePopup.h"
#include "ui/ScreenPaths.h"

using engine::GameObject;

namespace {

// Airports of the fixture on the equator, by their distance east of airport 0 in km.
constexpr int Home = 0, Near1000 = 1, Near149 = 2, Near150 = 3, NoSlots = 4, East7000 = 5, East14000 = 6,
              Closed = 9;
// Kilometres become an angle along the equator that gives the same distance back: 1000 becomes 2 *
// 1000.5 / 12756 = 0.15687, and half of 12756 times that is 1000.5, shown as 1000 km. Near149 and
// Near150 sit on either side of the shortest distance a route may have, and East7000 and East14000
// make two equal legs for stop mode.
constexpr struct {
    int airport;
    int km;
} Places[] = {{Home, 0},         {Near1000, 1000},  {Near149, 149}, {Near150, 150},
              {NoSlots, 2000},   {East7000, 7000},  {East14000, 14000}, {Closed, 3000}};

// SetUp registers these paths, TakeOpened searches for them and TearDown unregisters them, so a
// further screen that the confirm may open has to be added here to be noticed.
const std::string_view OpenedScreens[] = {ScreenPaths::RoutePlan, ScreenPaths::RoutePlanB, ScreenPaths::RouteInfo};

// Takes what follows the first slash. A path without one comes back whole, because npos + 1 wraps
// round to 0.
std::string OpenedName(std::string_view path) { return std::string(path.substr(path.find('/') + 1)); }

// Puts a small known world into the game state, builds the globe from its prefab and lets the
// tests drive it by direct calls. The helpers that take a result also clear it away, so one test
// can run many cases on the same globe.
class GlobePicksTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GlobePrefabs::Register();
        MessagePopup::RegisterPrefab();
        AirportView::RegisterPrefab();
        // The route screens stand in as empty objects named after themselves.
        for (std::string_view path : OpenedScreens) {
            // The factory runs long after this loop has moved on, so it captures its own copy of
            // the name. TakeOpened later finds the object by the same name.
            const std::string name = OpenedName(path);
            engine::Resources::RegisterPrefab(std::string(path), [name] { return GameObject::CreateUI(name); });
        }
        for (auto& flag : gm->airportFlag) flag = 1;
        for (const auto& p : Places) {
            const size_t a = static_cast<size_t>(p.airport);
            // Half a km more than the whole: the distance truncates to it.
            gm->airports[a].position = {2.0f * (static_cast<float>(p.km) + 0.5f) / 12756.0f, 0};
            // Closed differs from the other places by its state alone; it has slots like them.
            // NoSlots is the reverse: in use, but with no slots of company 0.
            gm->airports[a].state = p.airport == Closed ? 0 : 1;
            gm->airports[a].name = "Airport " + std::to_string(p.airport);
            gm->airportStates[a].level = 0;
            gm->airportStates[a].textB = "AP" + std::to_string(p.airport);
            gm->companyAirports[0][p.airport].slots = p.airport == NoSlots ? 0 : 2;
        }
        gm->routeCount[0] = 0;
        // A running tutorial refuses the second-tap deselect and early steps back, which
        // ResetSelection and most tap sequences depend on.
        gm->tutorialActive = false;
        GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
        engine::UiHarness::Step(2);  // the globe, then the panels it makes
        globe = root->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use globe
        // without checking it again.
        ASSERT_NE(globe, nullptr);
    }
    void TearDown() override {
        for (std::string_view path : OpenedScreens) engine::Resources::UnregisterPrefab(path);
        UiTest::TearDown();
    }

    // Which of the route screens is open, "" for none; closes it.
    std::string TakeOpened() {
        std::string opened;
        for (std::string_view path : OpenedScreens)
            if (GameObject* o = engine::UiHarness::Find(OpenedName(path))) {
                opened = OpenedName(path);
                GameObject::Destroy(o);
            }
        // A frame passes after the destroy, before a later search for the same name.
        engine::UiHarness::Step();
        return opened;
    }
    // The message shown since the last call, 0 for none; closes its window.
    int TakeMessage() {
        // The id is read before the window is closed, and only if a popup is there:
        // dialogMessageId by itself could still hold the number of an earlier message.
        const int id = globe->openPopup.get() ? gm->dialogMessageId : 0;
        globe->CloseDialog();
        engine::UiHarness::Step();
        return id;
    }
    // Two picks need two steps back, one for each. The bound of three ends the loop even where the
    // globe refuses to step back, as it does in the tutorial. Stop mode is toggled only when it is
    // on, since the same call would otherwise switch it on.
    void ResetSelection() {
        for (int i = 0; i < 3 && gm->screens.globeMode; ++i) globe->ShowPanel(0);
        if (globe->stopMode == 1) globe->ToggleStopMode();
    }
    // Appends a route for company 0 and raises its count, so the new route's index is the count
    // before the call. The slot is cleared first because a test may have lowered the count over an
    // older route.
    void GiveRoute(int a, int b, int kind) {
        Route& route = gm->routes[0][static_cast<size_t>(gm->routeCount[0]++)];
        route = Route{};
        route.airports = {a, b};
        route.kind = kind;
    }
    // A missing text gives "?", so an expected empty string cannot pass merely because the text
    // object is not there.
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text.get() ? text->text() : "?"; }
    // Looks at the whole chain of parents: an active panel under a hidden one counts as not shown.
    static bool Shown(const engine::Handle<GameObject>& o) { return o.get() && o->activeInHierarchy(); }

    GlobeMap* globe = nullptr;
};

// Negative, so it can't collide with an airport index in the taps.
constexpr int Back = -100;  // a step back (ShowPanel 0) in a tap sequence

TEST_F(GlobePicksTest, TapsMakeTheFirstAndSecondPicksAndStepsBackUndoThem) {
    // A pickValueB of -1 has two readings, told apart by pickB: with pickB -1 there is no second
    // pick, with an airport in pickB that airport is held but unusable. The distance is compared
    // only in rows that show the second card.
    struct Case {
        const char* what;
        std::vector<int> taps;
        int pickA, pickB, pickValueB;
        bool panelIn, secondCard;
        const char* distance;  // on the second card
    } cases[] = {
        {"one airport", {Home}, Home, -1, -1, true, false, ""},
        {"two airports", {Home, Near1000}, Home, Near1000, 0, true, true, "1000 km"},
        {"a third replaces the second", {Home, Near1000, Near150}, Home, Near150, 0, true, true, "150 km"},
        {"the first again drops the second", {Home, Near1000, Home}, Home, -1, -1, true, false, ""},
        {"a second tap lets the one airport go", {Home, Home}, -1, -1, -1, false, false, ""},
        {"a closed airport shows but is no pick", {Closed}, -1, -1, -1, true, false, ""},
        {"no slots of the player's is a pick of value 0", {NoSlots, Home}, NoSlots, Home, 0, true, true, "2000 km"},
        {"a closed second is held unusable", {Home, Closed}, Home, Closed, -1, true, true, "3000 km"},
        {"back from two drops the second", {Home, Near1000, Back}, Home, -1, -1, true, false, ""},
        {"back twice lets everything go", {Home, Near1000, Back, Back}, -1, -1, -1, false, false, ""},
        {"back from a closed airport", {Closed, Back}, -1, -1, -1, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one globe, so the picks left by the row before must go first; otherwise
        // the first tap would land as a second pick.
        ResetSelection();
        for (int tap : c.taps) tap == Back ? globe->ShowPanel(0) : globe->SelectAirport(tap);
        EXPECT_EQ(globe->pickA, c.pickA);
        EXPECT_EQ(globe->pickB, c.pickB);
        EXPECT_EQ(globe->pickValueB, c.pickValueB);
        EXPECT_EQ(gm->screens.globeMode, c.panelIn);
        EXPECT_EQ(globe->SecondCardShown(), c.secondCard);
        // A closed first airport brings the panel in but leaves pickA at -1, so panelIn can't
        // stand in for this condition.
        if (c.pickA >= 0) {
            EXPECT_EQ(TextOf(globe->cards[0].name), "Airport " + std::to_string(c.pickA));
        }
        if (c.secondCard) {
            EXPECT_EQ(TextOf(globe->cards[1].code), "AP" + std::to_string(c.pickB));
            EXPECT_EQ(TextOf(globe->distanceText), c.distance);
        }
        // The route buttons show for a usable second pick only.
        EXPECT_EQ(Shown(globe->optionPanel), c.secondCard && c.pickValueB >= 0);
    }
}

TEST_F(GlobePicksTest, InANewGameTheSearchPicksTheFirstAirportOfTheWorldLikeAnyOther) {
    // Nothing is tapped yet in a fresh game, so airport 0 is not taken for the one already selected.
    GameObject* search = engine::UiHarness::Find("GlobePickPanel/AirportSearch");
    ASSERT_NE(search, nullptr);
    auto* list = search->GetComponentInChildren<AirportSearchResultList>();
    ASSERT_NE(list, nullptr);
    list->gameObject().SetActive(true);
    engine::UiHarness::Step();
    // One result, airport 0. The 0 given to OpenResult is the row in the list, which here happens
    // to equal the airport's number.
    list->Populate(1, {Home});
    list->OpenResult(0);
    EXPECT_FALSE(list->gameObject().activeSelf());
    EXPECT_EQ(gm->selection.tappedAirport, Home);
    EXPECT_TRUE(gm->screens.globeMode) << "its card is open";
}

TEST_F(GlobePicksTest, TheInfoPanelTellsAUsableAirportFromAClosedOne) {
    gm->airportStates[Near1000].capacity = 40;
    gm->airportStates[Near1000].slotsHeld = 12;
    // Levels count from 0 in the state and from 1 on the panel, so 2 reads "Level 3".
    gm->airportStates[Near1000].level = 2;
    globe->SelectAirport(Near1000);
    EXPECT_EQ(TextOf(globe->codeText), "AP1");
    EXPECT_EQ(TextOf(globe->levelText), "Level 3");
    EXPECT_EQ(TextOf(globe->capacityText), "40 slots");
    EXPECT_EQ(TextOf(globe->inUseText), "12 in use");
    EXPECT_TRUE(globe->airportButton->gameObject().activeSelf());
    // Without this step back the closed airport would be taken as the second pick beside Near1000,
    // not shown as the first.
    globe->ShowPanel(0);
    gm->airportStates[Closed].level = -1;
    globe->SelectAirport(Closed);
    EXPECT_EQ(globe->pickSprite, GlobeMap::SpriteUnusable);
    EXPECT_EQ(TextOf(globe->codeText), "Closed");
    EXPECT_EQ(TextOf(globe->levelText), "");
    EXPECT_FALSE(globe->airportButton->gameObject().activeSelf());
}

TEST_F(GlobePicksTest, TheAirportButtonOpensTheMapViewForAUsableAirportOnly) {
    globe->SelectAirport(Near1000);
    globe->OpenAirportView(0);
    EXPECT_EQ(gm->selection.airport, Near1000);
    EXPECT_TRUE(gm->screens.airportViewOpen);
    // The map view is not a child of the globe's prefab that the test holds, so it is reached
    // through the registry once the button has opened it.
    auto* mapView = GlobalRegistry::Get<MapViewRoot>(GlobalRegistry::mapView);
    ASSERT_NE(mapView, nullptr);
    EXPECT_TRUE(mapView->content->activeSelf());
    // A frame passes before the summary's title is read.
    engine::UiHarness::Step();
    auto* summary = mapView->content->transform().Find("AirportSummary")->gameObject().GetComponent<AirportSummaryPanel>();
    EXPECT_EQ(TextOf(summary->titleText),
              "Airport 1, " + gm->countryNames[static_cast<size_t>(gm->airports[Near1000].country)]);
    // The way back goes through a real click on the button, so the check covers its wiring as well
    // as the closing.
    ASSERT_TRUE(engine::UiHarness::Click(mapView->content->transform().Find("AirportView/AirportPanel/BackButton")->gameObject()));
    EXPECT_FALSE(gm->screens.airportViewOpen);
    EXPECT_FALSE(mapView->content->activeSelf());

    // A closed airport: a message when it is the player's, else nothing.
    globe->ShowPanel(0);
    globe->SelectAirport(Closed);
    // Owner 1 is the player here, although the player's slots and routes are kept at index 0. The
    // owner is changed after the tap, so OpenAirportView must read it at the moment of the call.
    gm->airportStates[Closed].owner = 1;
    globe->OpenAirportView(0);
    EXPECT_EQ(TakeMessage(), MessageId::AirportNotOpenYet);
    EXPECT_FALSE(gm->screens.airportViewOpen);
    gm->airportStates[Closed].owner = 2;
    globe->OpenAirportView(0);
    EXPECT_EQ(TakeMessage(), 0);
}

TEST_F(GlobePicksTest, DistancesShowInKilometresOrInMilesRoundedHalfToEven) {
    EXPECT_EQ(GlobeMap::DistanceText(1000, false), "1000 km");
    EXPECT_EQ(GlobeMap::DistanceText(1000, true), "621 mi");
    // Switches the card to miles. The same two airports read "1000 km" in the tap cases, where
    // this option is not set.
    gm->optionValuePrimary = 1;
    globe->SelectAirport(Home);
    globe->SelectAirport(Near1000);
    EXPECT_EQ(TextOf(globe->distanceText), "621 mi");
}

TEST_F(GlobePicksTest, StopRulesNeedALongRouteWithTheStopBetweenFarApartEnds) {
    // Each failing row breaks one rule. The first two numbers must add up to more than 13000: 6500
    // + 6500 is still too short, 7000 + 7000 is enough. The third must be above 10000. Neither of
    // the first two may exceed the third, as 12000 does against 11000, nor fall below 150: 149
    // fails and 150 passes.
    struct Case {
        int f, g, h, caption;
    } cases[] = {
        {7000, 7000, 12000, GlobeMap::CaptionNone},   {6000, 6000, 11000, GlobeMap::CaptionTooShort},
        {6500, 6500, 12000, GlobeMap::CaptionTooShort}, {7000, 7000, 9000, GlobeMap::CaptionTooNear},
        {7000, 7000, 10000, GlobeMap::CaptionTooNear}, {12000, 3000, 11000, GlobeMap::CaptionOffPath},
        {3000, 12000, 11000, GlobeMap::CaptionOffPath}, {13000, 149, 13100, GlobeMap::CaptionOffPath},
        {13000, 150, 13100, GlobeMap::CaptionNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlobeMap::StopCase(c.f, c.g, c.h), c.caption) << c.f << " " << c.g << " " << c.h;
}

TEST_F(GlobePicksTest, StopModeAsksForAThirdAirportAndConfirmsOnlyARouteThatKeepsTheRules) {
    // 149 km apart, one short of the least distance, so the toggle must leave the mode off and
    // explain itself with a message.
    globe->SelectAirport(Near149);
    globe->SelectAirport(Home);
    globe->ToggleStopMode();  // the two are too close for a stop
    EXPECT_EQ(globe->stopMode, 0);
    EXPECT_EQ(TakeMessage(), MessageId::AirportsTooClose);

    ResetSelection();
    globe->SelectAirport(Home);
    globe->SelectAirport(East7000);
    globe->ToggleStopMode();
    ASSERT_EQ(globe->stopMode, 1);
    // The name of the caption's object changes with the case shown, which lets the case be checked
    // apart from its wording.
    EXPECT_EQ(globe->captionText->gameObject().name(), "1");
    EXPECT_EQ(TextOf(globe->captionText), "Choose the airport beyond the stop: more than 13000 km in all")
        << "the rule is named before the third pick";
    EXPECT_FALSE(globe->confirmButton->enabled());
    EXPECT_FALSE(globe->altConfirmButton->enabled());

    globe->SelectAirport(Near1000);  // back towards the start: 13000 km in all is too short
    EXPECT_EQ(globe->pickC, Near1000);
    EXPECT_EQ(globe->captionText->gameObject().name(), "2");
    EXPECT_FALSE(globe->confirmButton->enabled());
    globe->SelectAirport(East7000);  // the stop again drops the third
    EXPECT_EQ(globe->pickC, -1);
    // Two legs of 7000 km make 14000 in all, above 13000, with the ends 14000 km apart and the
    // stop between them, so no caption is left and the confirm is enabled.
    globe->SelectAirport(East14000);
    EXPECT_EQ(globe->captionText->gameObject().name(), GlobeMap::CaptionNoneName);
    EXPECT_EQ(TextOf(globe->captionText), "");
    EXPECT_TRUE(globe->confirmButton->enabled());
    EXPECT_EQ(TextOf(globe->stopDistanceText), "7000 km");

    globe->ConfirmPick(0);
    EXPECT_EQ(TakeOpened(), "RoutePlanScreenB");
    // The stop, picked second, stands in the middle, between the start and the airport picked
    // last.
    EXPECT_EQ(gm->routePlan.airports, (std::array<int32_t, 3>{Home, East7000, East14000}));
    EXPECT_EQ(gm->routePlan.airportPicks, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_TRUE(gm->routePlan.planning);

    // A leg the player already flies with passengers: a message, and nothing left behind for route information.
    GiveRoute(East14000, East7000, 0);
    // Cleared first, so the check after the confirm shows that the refusal did not set it. With
    // two picks, a pair already flown opens the route information instead.
    gm->screens.routeInfoFromGlobe = false;
    globe->ConfirmPick(0);
    EXPECT_EQ(TakeMessage(), MessageId::PassengerRouteOnLeg);
    EXPECT_EQ(TakeOpened(), "");
    EXPECT_FALSE(gm->screens.routeInfoFromGlobe);

    // A route with a stop takes two places: 4999 routes are already too many.
    gm->routeCount[0] = 4999;
    // 4999 + 2 = 5001, one over the limit of 5000. The passenger route on the second leg is still
    // in the table, yet this message comes and not the one about the leg: the room in the table is
    // tested first.
    globe->ConfirmPick(0);
    EXPECT_EQ(TakeMessage(), MessageId::RouteTableFull);
    EXPECT_EQ(gm->dialogArgument, "5000");

    // Leaving stop mode returns to the two picks.
    globe->ToggleStopMode();
    EXPECT_EQ(globe->stopMode, 0);
    EXPECT_EQ(globe->pickA, Home);
    EXPECT_EQ(globe->pickB, East7000);
    EXPECT_EQ(globe->pickC, -1);
    EXPECT_TRUE(globe->confirmButton->enabled());
}

// Stop mode belongs to the plan it opens: however the plan ends, the globe is
// back at its two picks, and a plan still under way keeps it.
TEST_F(GlobePicksTest, ThePlanOfARouteWithAStopTakesStopModeWithItWhenItEnds) {
    globe->SelectAirport(Home);
    globe->SelectAirport(East7000);
    globe->ToggleStopMode();
    globe->SelectAirport(East14000);
    globe->ConfirmPick(0);
    ASSERT_EQ(TakeOpened(), "RoutePlanScreenB");
    engine::UiHarness::Step(3);
    EXPECT_EQ(globe->stopMode, 1) << "the plan goes on";

    // Only the flag is cleared, with no call to the globe: within the next frame it must notice by
    // itself that the plan has ended.
    gm->routePlan.planning = false;
    engine::UiHarness::Step();
    EXPECT_EQ(globe->stopMode, 0);
    EXPECT_EQ(globe->pickA, Home);
    EXPECT_EQ(globe->pickB, East7000);
    EXPECT_EQ(globe->pickC, -1);
    EXPECT_FALSE(globe->captionText->gameObject().activeSelf());
    EXPECT_TRUE(globe->confirmButton->enabled());
}

TEST_F(GlobePicksTest, ConfirmOpensThePlanningScreenOrTheInformationOfARouteAlreadyFlown) {
    // routes is the count before GiveRoute adds the served one, so in the last three rows that
    // route lands at index 3. A direct route takes one place: 4999 leaves room for it, 5000 does
    // not. Kind 0 is passengers and 1 is freight, and only a route of the same kind counts as
    // already flown.
    struct Case {
        const char* what;
        int second, routes, kind;
        int servedKind;  // a route between the two of this kind, -1 none
        const char* opened;
        int message;
    } cases[] = {
        {"a new route", Near1000, 0, 0, -1, "RoutePlanScreen", 0},
        {"4999 routes leave room", Near1000, 4999, 1, -1, "RoutePlanScreen", 0},
        {"5000 routes are the most", Near1000, 5000, 0, -1, "", MessageId::RouteTableFull},
        {"149 km is too short", Near149, 0, 0, -1, "", MessageId::AirportsTooClose},
        {"150 km is enough", Near150, 0, 0, -1, "RoutePlanScreen", 0},
        {"the same kind is flown", Near1000, 3, 0, 0, "RouteInfoScreen", 0},
        {"freight flown, passengers asked", Near1000, 3, 0, 1, "RoutePlanScreen", 0},
        {"freight flown, freight asked", Near1000, 3, 1, 1, "RouteInfoScreen", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSelection();
        gm->routeCount[0] = c.routes;
        // Both flags are cleared for each row, so finding one set afterwards proves that this
        // row's confirm set it.
        gm->screens.routeInfoFromGlobe = false;
        gm->routePlan.planning = false;
        // The ends are given in the opposite order to the taps, so a route must be recognised in
        // either direction.
        if (c.servedKind >= 0) GiveRoute(c.second, Home, c.servedKind);
        globe->SelectAirport(Home);
        globe->SelectAirport(c.second);
        globe->ConfirmPick(c.kind);
        EXPECT_EQ(TakeMessage(), c.message);
        EXPECT_EQ(TakeOpened(), c.opened);
        if (std::string(c.opened) == "RouteInfoScreen") {
            // The index of the route just added equals the count before it: 3 in these rows.
            EXPECT_EQ(gm->selection.route, c.routes);
            EXPECT_TRUE(gm->screens.routeInfoFromGlobe);
        } else if (c.message == 0) {
            // A direct route fills two places and leaves the third at -1. Rows that end in a
            // message skip these checks.
            EXPECT_EQ(gm->routePlan.airports, (std::array<int32_t, 3>{Home, c.second, -1}));
            EXPECT_EQ(gm->routePlan.kind, c.kind);
            EXPECT_TRUE(gm->routePlan.planning);
        }
    }
}

TEST_F(GlobePicksTest, TheTutorialHoldsTheDeselectAndTheStepBackAndAdvancesOnPicks) {
    gm->tutorialActive = true;
    gm->tutorialStep = 20;
    globe->SelectAirport(Home);
    globe->SelectAirport(Home);  // no deselect while the tutorial runs
    EXPECT_TRUE(gm->screens.globeMode);
    globe->ShowPanel(0);  // nor a step back before step 29
    EXPECT_TRUE(gm->screens.globeMode);
    // Home is still the first pick after the refused deselect and step back, so this tap makes the
    // second. With two picks outside the tutorial, the tests above find the stop mode toggle
    // usable; here its button is off.
    globe->SelectAirport(Near1000);
    EXPECT_FALSE(globe->altConfirmButton->enabled());
    EXPECT_FALSE(globe->stopButton->enabled());
    // From this step on, going back is allowed again, and it drops the second pick as it does
    // outside the tutorial.
    gm->tutorialStep = 29;
    globe->ShowPanel(0);
    EXPECT_EQ(globe->pickB, -1);
}

}  // namespace
