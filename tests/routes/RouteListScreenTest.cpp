// The route list driven headless: which routes each filter lists, the filter
// arrows, the sort buttons and what is kept for the next opening, what a row
// shows (and that showing it changes no route), taps, tags and the way back
// from the route information screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "routes/RouteListRow.h"
#include "routes/RouteListScreen.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "ui/Theme.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// Opens the real route list in the UI harness over routes and aircraft written straight into gm,
// then works its filters, heads, tags and rows. RouteShape describes a route for Add, which fills
// the route and its detail together; kind 1 is freight and legs 1 and 2 are the halves of a
// service with a stop. Open has to come after the filter, kind and company are chosen, and
// CloseList before the next Open. Shown and RowOf translate between a row on screen, an entry of
// the filtered list and a route's index, which are three different numbers.
struct RouteShape {
    int origin = 10, destination = 11;
    int kind = 0, leg = 0, tag = 0;
    std::array<int32_t, 2> picks{};
};

// Two companies and two aircraft of the player's are the common ground. Routes start without
// aircraft, so a test that needs some fills the slots itself.
class RouteListScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RouteListScreen::RegisterPrefab();
        gm->companyCount = 2;
        gm->companies[0].active = 1;
        gm->companies[1].active = 1;
        // A route counts as new when its opening month equals this one. Add leaves that month at
        // its default, so a test makes a route new by setting it.
        gm->currentMonth = 100;
        // Aircraft 1 (type 0: economy and business seats) and 2 (type 1).
        for (int k = 0; k < 2; ++k) {
            Aircraft& a = gm->fleets[0][static_cast<size_t>(k)];
            a.id = k + 1;
            a.typeIndex = k;
            a.speed = 0.8f;
            // Business seats exist on aircraft 1 alone and first class seats on neither, which is
            // why a first class fare is shown as $0 or as a dash.
            a.seats = {100, k == 0 ? 20 : 0, 0};
        }
        gm->fleetCount[0] = 2;
        gm->aircraftTypes[0].name = "Comet";
        gm->aircraftTypes[1].name = "Argo";
    }
    void TearDown() override {
        // The tap test registers a stub that holds a reference to a counter local to that test. It
        // must not stay registered, or a later opening would write to a variable that is gone.
        engine::Resources::UnregisterPrefab(std::string(RouteListScreen::RouteInfoPath));
        UiTest::TearDown();
    }

    Route& Add(int company, const RouteShape& s) {
        // The old count is the index of the new route, and the serial is one more.
        const int i = gm->routeCount[static_cast<size_t>(company)]++;
        Route& r = gm->routes[static_cast<size_t>(company)][static_cast<size_t>(i)];
        r = {};
        r.serial = i + 1;
        r.airports = {s.origin, s.destination};
        r.kind = s.kind;
        r.legIndex = s.leg;
        // -1 marks an empty slot.
        r.aircraftIds.fill(-1);
        r.weeklyFlights = 7;
        // The detail is replaced as a whole, so no history or tag is carried over. The picks say,
        // for the origin and for the destination, which pick of that airport the leg belongs to.
        gm->routeDetails[static_cast<size_t>(company)][static_cast<size_t>(i)] = {.pairB = s.picks, .userTag = s.tag};
        return r;
    }
    RouteDetail& DetailAt(int company, int i) {
        return gm->routeDetails[static_cast<size_t>(company)][static_cast<size_t>(i)];
    }

    RouteListScreen* Open() {
        GameObject* root = UiHarness::Open(RouteListScreen::PrefabPath);
        UiHarness::Step(2);  // the rows are made one frame after start
        return root ? root->GetComponent<RouteListScreen>() : nullptr;
    }
    void CloseList(RouteListScreen* list) {
        list->Close();
        // The step lets the old list go before another is opened under the same name.
        UiHarness::Step();
    }

    // Route indexes from the top row down.
    static std::vector<int32_t> Shown(const RouteListScreen& list) {
        std::vector<int32_t> routes;
        // Goes from display row to entry through ItemAt, and from entry to route through
        // listedRoutes, so the result shows both what was filtered and how it was sorted.
        for (int r = 0; r < list.list.shownCount; ++r)
            routes.push_back(list.listedRoutes[static_cast<size_t>(list.list.ItemAt(r))]);
        return routes;
    }

    static RouteListRow& RowOf(RouteListScreen& list, int32_t route) {
        // A small pool of rows is reused while scrolling, so the row of a route has to be looked
        // up by what it shows now. Inactive rows may still carry an old place and are passed over.
        for (GameObject* row : list.list.rows) {
            const int entry = list.list.ItemAt(list.list.RankOf(*row));
            if (entry >= 0 && list.listedRoutes[static_cast<size_t>(entry)] == route && row->activeSelf())
                return *row->GetComponent<RouteListRow>();
        }
        // The failure is recorded but does not stop the test. Since a reference has to be
        // returned, the first row stands in, and checks that follow may fail because of it.
        ADD_FAILURE() << "route " << route << " has no row in view";
        return *list.list.rows[0]->GetComponent<RouteListRow>();
    }
};

TEST_F(RouteListScreenTest, FiltersByKindCompetitionLegsTagsAndAirport) {
    Add(0, {10, 11});                                    // 0: another company flies the pair
    Add(0, {12, 13, 0, 1});                              // 1: first leg, its own pair free
    // The pick of 1 at airport 13 sets this leg apart from route 1, which also touches 13 but with
    // pick 0. The airport cases below list one or the other by it.
    Add(0, {13, 14, 0, 2, 0, {1, 0}});                   // 2: second leg, a rival flies 14-13
    Add(0, {15, 16, 0, 0, 2});                           // 3: tagged, alone on its pair
    Add(0, {10, 11, 1});                                 // 4: freight: the rival's route is passenger
    Add(1, {11, 10});
    Add(1, {14, 13});
    Add(1, {20, 21, 0, 0, 3});
    // A stale count from before a route was closed: the list counts afresh.
    gm->airportPairs.Write(15, 16).a[0] = 4;

    struct Case {
        const char* what;
        // Filter values are 0 for all routes, 1 contested, 2 uncontested, 3 with two legs and 4
        // tagged.
        int viewed, kind, filter;
        int airport, pick;  // airport-only list when airport >= 0
        std::vector<int32_t> listed;
    };
    // Route 1 counts as contested although nobody else flies 12-13, because its other leg 13-14
    // has a rival. Route 3 has to be uncontested in spite of the count written for its pair just
    // before, and the freight route 4 is not contested by a passenger route.
    const Case cases[] = {
        {"all", 0, 0, 0, -1, 0, {0, 1, 2, 3}},
        {"contested, a first leg by its other leg", 0, 0, 1, -1, 0, {0, 1, 2}},
        {"uncontested", 0, 0, 2, -1, 0, {3}},
        {"two-leg", 0, 0, 3, -1, 0, {1, 2}},
        {"tagged", 0, 0, 4, -1, 0, {3}},
        {"freight", 0, 1, 0, -1, 0, {4}},
        {"freight contested", 0, 1, 1, -1, 0, {}},
        {"a rival's routes", 1, 0, 0, -1, 0, {0, 1, 2}},
        {"a rival's tagged routes", 1, 0, 4, -1, 0, {2}},
        {"at one airport: one leg of a service", 0, 0, 0, 13, 0, {1}},
        {"at one airport with the other pick", 0, 0, 0, 13, 1, {2}},
        {"at an airport without routes", 0, 0, 0, 40, 0, {}},
    };
    // Kind 0 keeps the routes in table order, which the expected lists rely on. The saved choice
    // is set too because opening the list brings it back.
    gm->lists.routes.sort.kind = gm->lists.routes.savedSort.kind = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->selection.viewedCompany = c.viewed;
        gm->routePlan.kind = c.kind;
        gm->lists.routes.filter = c.filter;
        // Set again in each round, since closing the list switches it off.
        gm->lists.routes.airportOnly = c.airport >= 0;
        gm->selection.airport = c.airport;
        gm->selection.airportPick = c.pick;
        RouteListScreen* list = Open();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Shown(*list), c.listed);
        // Rows of the pool that have no route to show must be hidden, or they would show what they
        // held before.
        int active = 0;
        for (const GameObject* row : list->list.rows) active += row->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, static_cast<int>(c.listed.size()));
        EXPECT_EQ(UiHarness::TextOf("RouteListScreen/Window/Bar/Count"),
                  std::to_string(c.listed.size()) +
                      list->table.Get(c.listed.size() == 1 ? "count_suffix_one" : "count_suffix"));
        // Fares and flights can be edited in bulk for the player's own routes and when there is at
        // least one. In the list of a single airport the button is hidden altogether.
        EXPECT_EQ(list->batchEditButton->enabled(), c.viewed == 0 && !c.listed.empty());
        EXPECT_EQ(list->batchEditButton->gameObject().activeSelf(), c.airport < 0);
        CloseList(list);
        EXPECT_FALSE(gm->lists.routes.airportOnly) << "closing the list forgets the airport";
    }
}

TEST_F(RouteListScreenTest, FilterArrowsPassOverTheTwoLegFilterWhenThereIsNoSuchRoute) {
    Add(0, {10, 11});
    RouteListScreen* list = Open();
    struct Step {
        bool next;
        int expected;
    };
    gm->lists.routes.filter = 2;
    // From 2 the next filter is 4, as 3 would list nothing, and after 4 it wraps to 0. Backwards
    // the same gap is jumped from 4 to 2.
    for (const Step s : {Step{true, 4}, Step{true, 0}, Step{false, 4}, Step{false, 2}, Step{false, 1}}) {
        s.next ? list->NextFilter() : list->PreviousFilter();
        EXPECT_EQ(gm->lists.routes.filter, s.expected);
    }
    // Being empty is a reason to skip the two-leg filter and no other: the player's one route has
    // no rival, yet filter 1 is kept.
    EXPECT_EQ(list->listedCount(), 0) << "an empty contested filter stays chosen";
    CloseList(list);

    Add(0, {11, 12, 0, 1});
    Add(0, {12, 13, 0, 2});
    // Now that a service with a stop exists, the same step from 2 lands on 3.
    list = Open();
    gm->lists.routes.filter = 2;
    list->NextFilter();
    EXPECT_EQ(gm->lists.routes.filter, 3);
    EXPECT_EQ(Shown(*list), (std::vector<int32_t>{1, 2}));
}

TEST_F(RouteListScreenTest, SortButtonsFlipTheirOwnColumnAndTheChoiceOutlivesTheList) {
    // In table order the results are neither rising nor falling, so both directions give a list
    // that differs from the unsorted one.
    const int results[] = {5, -20, 30};
    for (int i = 0; i < 3; ++i) {
        Add(0, {10, 11 + i});
        DetailAt(0, i).resultHistory[0] = results[i];
    }
    RouteListScreen* list = Open();
    const std::string result = "RouteListScreen/Window/Heads/Sort6";
    ASSERT_TRUE(UiHarness::Click(result));
    EXPECT_EQ(Shown(*list), (std::vector<int32_t>{1, 0, 2})) << "worst first";
    ASSERT_TRUE(UiHarness::Click(result));
    EXPECT_EQ(Shown(*list), (std::vector<int32_t>{2, 0, 1})) << "the same column again: best first";
    ASSERT_TRUE(UiHarness::Click("RouteListScreen/Window/Heads/Sort0"));
    EXPECT_TRUE(gm->lists.routes.sort.descending) << "another column keeps the direction";
    // The first head stands for sort kind 1, because kind 0 means that no column is chosen.
    EXPECT_EQ(gm->lists.routes.sort.kind, 1);
    ASSERT_TRUE(UiHarness::Click("RouteListScreen/Window/Bar/FareDisplay"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::RouteSortOrder), 1);
    // The display position of each entry, for the route information screen.
    for (int e = 0; e < list->listedCount(); ++e)
        EXPECT_EQ(gm->lists.routes.positions[static_cast<size_t>(e)], list->list.RankOfItem(e));
    CloseList(list);

    // The live choice is overwritten while the list is closed. The new list can show the old one
    // again if it reads the saved copy.
    gm->lists.routes.sort.kind = 0;
    gm->lists.routes.sort.descending = false;
    list = Open();
    EXPECT_EQ(gm->lists.routes.sort.kind, 1);
    EXPECT_TRUE(gm->lists.routes.sort.descending);
    EXPECT_EQ(list->fareDisplayMode, 1);
    EXPECT_EQ(UiHarness::Find("RouteListScreen/Window/Heads/Sort0")->GetComponent<engine::Image>()->color(),
              Theme::ChosenFace)
        << "the sorted column is marked";
}

TEST_F(RouteListScreenTest, ARowShowsTheRouteAndChangesNothingOfIt) {
    // 0: contested, two aircraft, fares in all three classes though no aircraft seats first class.
    Route& flown = Add(0, {10, 11});
    // Two aircraft in the slots give the name of the first one's type and "+1" for the other.
    flown.aircraftIds = {1, 2, -1, -1, -1};
    flown.fares = {100, 250, 500};
    flown.quality = 64;
    RouteDetail& flownDetail = DetailAt(0, 0);
    // Load factor in the millions and passengers below them: 82 % and 1,500 now, 82 % and 1,700
    // the month before. Passengers fall while the load stays level, so the two trends must come
    // out differently.
    flownDetail.trafficHistory[0] = 82 * 1000000 + 1500;
    flownDetail.trafficHistory[1] = 82 * 1000000 + 1700;
    // Results are in thousands, so -2500 reads as -$2.5M. The month before was worse, which makes
    // the trend a good one although the route still loses money.
    flownDetail.resultHistory[0] = -2500;
    flownDetail.resultHistory[1] = -3000;
    flown.weeklyFlights = 1;
    Add(1, {10, 11});
    // 1 and 2: a service with a stop, opened this month; 3: no aircraft.
    Add(0, {12, 13, 0, 1}).aircraftIds[0] = 1;
    Route& second = Add(0, {13, 14, 0, 2});
    // The second leg does have an aircraft, so its empty aircraft column comes from being a second
    // leg and not from an empty slot.
    second.aircraftIds[0] = 1;
    second.openMonth = gm->currentMonth;
    Add(0, {15, 16});
    // 4: a slot with id 0 and an aircraft no longer in the fleet beside aircraft 1,
    // flying all that aircraft 1 can.
    Route& odd = Add(0, {15, 17});
    odd.aircraftIds = {1, 0, 77, -1, -1};
    // 0.8 is the speed of aircraft 1, so this is exactly what that one aircraft can fly. If the
    // slots with 0 and 77 counted as well, the capacity would be higher and the flights would not
    // be marked as full.
    odd.weeklyFlights = gm->GetWeeklyFlights(15, 17, 0.8f);
    const std::array<int32_t, 3> stored = flown.fares;

    gm->lists.routes.sort.kind = gm->lists.routes.savedSort.kind = 0;
    RouteListScreen* list = Open();
    // Looks the row up again for each text, since a refresh may hand a route to another row.
    auto text = [&](int route, RouteListRow::Column c) { return RowOf(*list, route).texts[static_cast<size_t>(c)]; };
    EXPECT_EQ(text(0, RouteListRow::Origin)->color(), Theme::Bad) << "contested";
    EXPECT_EQ(text(3, RouteListRow::Origin)->color(), Theme::Good);
    EXPECT_EQ(text(0, RouteListRow::Aircraft)->text(), "Comet +1");
    EXPECT_EQ(text(2, RouteListRow::Aircraft)->text(), "") << "a second leg names no aircraft";
    EXPECT_EQ(text(3, RouteListRow::Aircraft)->text(), list->table.Get("no_aircraft"));
    EXPECT_EQ(text(3, RouteListRow::Aircraft)->color(), Theme::Bad);
    // The stored first class fare is 500. The row shows 0 for a class without seats but must not
    // write that back.
    EXPECT_EQ(text(0, RouteListRow::Fares)->text(), "$100 / $250 / $0") << "no aircraft seats first class";
    EXPECT_EQ(gm->routes[0][0].fares, stored) << "showing the route leaves its fares alone";
    EXPECT_EQ(text(0, RouteListRow::Quality)->text(), "64%");
    EXPECT_EQ(text(0, RouteListRow::Passengers)->text(), "1,500");
    EXPECT_EQ(text(0, RouteListRow::LoadFactor)->text(), "82%");
    EXPECT_EQ(text(0, RouteListRow::Result)->text(), "-$2.5M");
    const auto& trends = RowOf(*list, 0).trends;
    EXPECT_EQ(trends[RouteListRow::PassengerTrend]->color(), Theme::Bad) << "fewer passengers";
    EXPECT_EQ(trends[RouteListRow::LoadFactorTrend]->color(), Theme::Ink) << "the same load";
    EXPECT_EQ(trends[RouteListRow::ResultTrend]->color(), Theme::Good) << "a smaller loss";
    EXPECT_EQ(text(0, RouteListRow::Flights)->color(), Theme::Ink) << "the aircraft could fly more";
    EXPECT_EQ(text(4, RouteListRow::Flights)->color(), Theme::Good) << "only the aircraft in the fleet count";
    // A route opened this month has no quality or traffic worth showing yet, so the notice stands
    // in the quality column and the passengers stay blank.
    EXPECT_EQ(text(2, RouteListRow::Quality)->text(), list->table.Get("new_route"));
    EXPECT_EQ(text(2, RouteListRow::Passengers)->text(), "");
    EXPECT_EQ(RowOf(*list, 1).legGlyph->text(), "1");
    EXPECT_EQ(RowOf(*list, 2).legGlyph->text(), "2");
    // A route without a stop keeps its leg marker but draws it fully transparent.
    EXPECT_EQ(RowOf(*list, 0).legMarker->color().a, 0.0f);
    const std::string km = text(0, RouteListRow::Distance)->text();
    EXPECT_EQ(km, NumberFormat::FormatInt(gm->GetDistance(10, 11)) + " km");

    // The fares as ratios to the standard fare, and the distance in miles.
    gm->optionValuePrimary = 1;
    list->ToggleDisplayMode();
    // The business ratio is taken against 2.5 times the standard fare, so a fare of 250 gives the
    // same ratio as an economy fare of 100.
    const float s = static_cast<float>(gm->GetStandardFare(10, 11, 0));
    EXPECT_EQ(text(0, RouteListRow::Fares)->text(),
              fmt::format("{:.2f} / {:.2f} / \xe2\x80\x93", 100 / s, 250 / (s * 2.5f)));
    EXPECT_EQ(text(0, RouteListRow::Distance)->text(),
              NumberFormat::FormatInt(GameManager::KmToMiles(gm->GetDistance(10, 11))) + " mi");
    EXPECT_TRUE(RowOf(*list, 0).tagButton->activeSelf());
    CloseList(list);

    gm->selection.viewedCompany = 1;
    list = Open();
    EXPECT_FALSE(RowOf(*list, 0).tagButton->activeSelf()) << "no tags on a rival's routes";
}

TEST_F(RouteListScreenTest, TagsArePickedFromFiveColoursAndTakenOffWithOnePress) {
    Add(0, {10, 11});
    Add(0, {10, 12});
    gm->lists.routes.sort.kind = gm->lists.routes.savedSort.kind = 0;
    RouteListScreen* list = Open();
    ASSERT_TRUE(UiHarness::Click(*RowOf(*list, 1).tagButton));
    EXPECT_TRUE(list->tagPicker->activeSelf());
    ASSERT_TRUE(UiHarness::Click("RouteListScreen/Window/Viewport/Content/TagPicker/Tag3"));
    EXPECT_EQ(DetailAt(0, 1).userTag, 3);
    EXPECT_FALSE(list->tagPicker->activeSelf());
    // Tags run from 1 and the colours from 0, so tag 3 has colour 2.
    EXPECT_EQ(RowOf(*list, 1).tagMarker->color(), Theme::TagColours[2]);
    ASSERT_TRUE(UiHarness::Click(*RowOf(*list, 1).tagButton));
    EXPECT_EQ(DetailAt(0, 1).userTag, 0) << "a tagged route loses its tag at once";
    EXPECT_FALSE(list->tagPicker->activeSelf());
    // The other route is checked because both share one picker, which has to remember whose button
    // opened it.
    EXPECT_EQ(DetailAt(0, 0).userTag, 0);
}

TEST_F(RouteListScreenTest, ATapOpensTheRouteInformationAndItsCloseComesBackToTheRow) {
    for (int i = 0; i < 40; ++i) Add(0, {10, 11 + i});
    gm->lists.routes.sort.kind = gm->lists.routes.savedSort.kind = 0;
    int opened = 0;
    // A stub takes the place of the route information screen and counts its openings, so this test
    // depends on the list alone.
    engine::Resources::RegisterPrefab(std::string(RouteListScreen::RouteInfoPath), [&opened] {
        ++opened;
        return GameObject::CreateUI("RouteInfoStub");
    });

    // Once the period is over a tap changes nothing.
    gm->periodOver = true;
    RouteListScreen* list = Open();
    ASSERT_TRUE(UiHarness::Click(*list->list.rows[1]));
    EXPECT_EQ(opened, 0);
    CloseList(list);
    gm->periodOver = false;

    list = Open();
    const engine::Vector2 centre = UiHarness::CenterOf(*UiHarness::Find("RouteListScreen/Window/Viewport"));
    for (int i = 0; i < 6; ++i) UiHarness::Wheel(centre, -2);
    UiHarness::Step();
    const int top = list->list.firstRow;
    // The list must really have moved before the tap, or coming back to the same place would look
    // the same as starting at the top.
    ASSERT_GT(top, 4);
    GameObject* row = list->list.rows[2];
    // The third row of the pool shows a route far down the list. Its number in the list is what
    // has to be handed on, not its place in the pool.
    const int number = list->list.RankOf(*row);
    const float y = list->list.content->localPosition().y;
    ASSERT_TRUE(UiHarness::Click(*row));
    UiHarness::Step();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(UiHarness::Find("RouteListScreen"), nullptr) << "the list gives way";
    // These are what the information screen needs to step through the list: where it starts and
    // how many rows there are. The remembered row is for the way back.
    EXPECT_EQ(gm->lists.routes.shownRow, number);
    EXPECT_EQ(gm->lists.routes.rowCount, 40);
    EXPECT_EQ(gm->lists.routes.rememberedRow, number);

    // The information screen closes: a new list, told that it comes back.
    GameObject* again = UiHarness::Open(RouteListScreen::PrefabPath);
    // Sent before the first step, while the rows are not made yet, so the list can build them at
    // the remembered place.
    again->SendMessage(RouteListScreen::ReturnMessage);
    UiHarness::Step(3);
    list = again->GetComponent<RouteListScreen>();
    EXPECT_EQ(list->list.firstRow, top);
    // The first row alone would allow a jump of part of a row, so the exact scroll offset is
    // compared too.
    EXPECT_FLOAT_EQ(list->list.content->localPosition().y, y);
    const GameObject* marked = list->list.tappedRow.get();
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(list->list.RankOf(*marked), number);
    EXPECT_EQ(marked->GetComponent<RouteListRow>()->background->color(), Theme::Selected);

    // Any other opening starts at the top.
    CloseList(list);
    list = Open();
    EXPECT_EQ(list->list.firstRow, 0);
    EXPECT_EQ(list->list.tappedRow.get(), nullptr);
}

TEST_F(RouteListScreenTest, SixteenRowsShowHundredsOfRoutes) {
    for (int i = 0; i < 300; ++i) Add(0, {i % 400, (i + 7) % 400});
    gm->lists.routes.sort.kind = gm->lists.routes.savedSort.kind = 0;
    RouteListScreen* list = Open();
    ASSERT_EQ(list->list.rows.size(), 16u);
    const engine::Vector2 centre = UiHarness::CenterOf(*UiHarness::Find("RouteListScreen/Window/Viewport"));
    // Far more turns than 300 rows need, so the scrolling has to stop at the end by itself.
    for (int i = 0; i < 200; ++i) UiHarness::Wheel(centre, -5);
    UiHarness::Step();
    // The first row is then 284, and the 16 rows cover 284 to 299.
    EXPECT_EQ(list->list.firstRow + 16, 300) << "the last rows are in the pool";
    for (size_t k = 0; k < list->list.rows.size(); ++k) {
        const GameObject* row = list->list.rows[k];
        // After all the reuse the pool is still in display order, row k standing k places below
        // the first.
        EXPECT_EQ(list->list.RankOf(*row), list->list.firstRow + static_cast<int>(k));
        EXPECT_TRUE(row->activeSelf());
    }
    // rfind from position 0 gives 0 when the text begins with the airport's name, so anything
    // written after the name is allowed.
    EXPECT_EQ(RowOf(*list, 299).texts[RouteListRow::Origin]->text().rfind(gm->airports[299].name, 0), 0u);
}

}  // namespace
