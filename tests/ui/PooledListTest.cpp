// The company airport list: its sorts, the pooled rows over any number of
// airports (with a remembered scroll position), taps against drags, and what
// a row shows. Driven headless through the pointer and the wheel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "state/GlobalRegistry.h"
#include "ui/AirportListRow.h"
#include "ui/NameCollation.h"
#include "ui/PooledListView.h"
#include "ui/Theme.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;
using engine::Vector2;

namespace {

// Fills the game's airport table, opens the company airport list from its prefab and drives it
// with wheel, clicks and drags. The list gives each listed airport a rank by the current sort, and
// a pool of fourteen row objects shows the ranks from firstRow on. Sort, direction and first row
// are kept in gm->lists, which outlasts the view, so a reopened list starts from what the last one
// left. The table is filled before Open, since the view builds its ranks from it. The name
// comparison is also tested without a view.
constexpr const char* kList = "CompanyAirportList";

// Stands in for the map view: records what it is asked to show.
class MapViewProbe : public engine::Behaviour {
public:
    std::vector<int> shown;
    // Called through the message table under its name, so the list can reach the probe without
    // knowing its type.
    void SetVisible(int show) { shown.push_back(show); }
    const engine::MessageTable& Messages() const override {
        // Static, so the table is built once and the returned reference stays valid. Include keeps
        // the messages of the base class next to the one added here.
        static const engine::MessageTable table = engine::MessageTable::For<MapViewProbe>()
                                                      .Include(Behaviour::Messages())
                                                      .On("SetVisible", &MapViewProbe::SetVisible);
        return table;
    }
};

// Builds airport lists of a chosen length and checks the view's ranks and rows. Open returns null
// if the prefab yields no view, which the tests catch before they use it.
class PooledListTest : public UiTest {
protected:
    void TearDown() override {
        // The hook is static and one test gives it a lambda that refers to a local vector. Left in
        // place, it would write to that vector after it is gone.
        PooledListView::hideHudForPopup = nullptr;
        UiTest::TearDown();
    }

    // Returns a reference into the game's table, so an assignment changes the game itself. Company
    // 0 is the player's; neither index is range-checked.
    CompanyAirport& At(int airport, int company = 0) {
        return gm->companyAirports[static_cast<size_t>(company)][static_cast<size_t>(airport)];
    }

    // The first `count` airports, each with one slot.
    void Present(int count) {
        // Sets slots but does not remove any. A test that goes from many airports to fewer has to
        // clear the table itself.
        for (int a = 0; a < count; ++a) At(a).slots = 1;
    }

    PooledListView* Open() {
        GameObject* root = UiHarness::Open(PooledListView::PrefabPath);
        UiHarness::Step(2);  // the rows are made one frame after start
        return root ? root->GetComponent<PooledListView>() : nullptr;
    }

    // Airports in rank order.
    static std::vector<int> Order(const PooledListView& view) {
        std::vector<int> order;
        // ItemAt turns a rank into an airport index, so the result lists airports as a player
        // reads them from the top.
        for (int r = 0; r < view.list.shownCount; ++r) order.push_back(view.list.ItemAt(r));
        return order;
    }

    // Every pooled row: its rank follows the one above, it shows the airport of
    // its rank when that rank is listed, and is hidden otherwise.
    void ExpectRowsConsistent(const PooledListView& view) {
        const auto& rows = view.list.rows;
        // The pool keeps its size whatever the length of the list. Scrolling must reuse these
        // objects, which the child count confirms.
        ASSERT_EQ(rows.size(), 14u);
        EXPECT_EQ(view.list.content->transform().childCount(), 14) << "no row is made while scrolling";
        for (size_t k = 0; k < rows.size(); ++k) {
            const int rank = view.list.RankOf(*rows[k]);
            // Recycling has to keep the rows in rank order: with firstRow 5, element 0 holds rank
            // 5 and element 13 rank 18.
            EXPECT_EQ(rank, view.list.firstRow + static_cast<int>(k));
            EXPECT_GE(rank, 0);
            // Ranks past the end are normal: with 13 airports the last pooled row has rank 13 and
            // must be hidden.
            const bool listed = rank >= 0 && rank < view.list.shownCount;
            EXPECT_EQ(rows[k]->activeSelf(), listed) << rank;
            if (listed) {
                const auto* row = rows[k]->GetComponent<AirportListRow>();
                // Comparing the name catches a row that was moved to a new rank but still shows
                // its old airport.
                EXPECT_EQ(row->texts[AirportListRow::Name]->text(),
                          gm->airports[static_cast<size_t>(view.list.ItemAt(rank))].name);
            }
        }
    }

    static Vector2 ViewportCentre() {
        return UiHarness::CenterOf(*UiHarness::Find("CompanyAirportList/Window/Viewport"));
    }
};

TEST_F(PooledListTest, EachSortKindOrdersBothWaysWithTiesByAirportIndex) {
    // Five airports present, by slots, further slots or facilities alone.
    At(3) = {.slots = 10, .weeklyFlights = 4, .facilityA = 1, .utilisationA = 50, .utilisationB = 90};
    // Free slots are slots less weekly flights: 20 - 20 = 0 here, 10 - 4 = 6 for airport 3 and 10
    // - 2 = 8 for airport 20.
    At(10) = {.slots = 20, .weeklyFlights = 20, .scratch = 5, .utilisationA = 50, .utilisationB = 10};
    At(20) = {.slots = 10, .weeklyFlights = 2, .scratch = 5, .utilisationA = 95, .utilisationB = 10};
    // No slots at all, just further ones; that is enough to be listed, as a single facility is for
    // airport 40.
    At(30) = {.scratch = 3};
    At(40) = {.facilityB = 1};
    At(50, 1).slots = 9;  // another company's airport is not listed
    const char* names[][2] = {
        {"3", "Oslo"}, {"10", "\xc3\x85lesund"}, {"20", "Aberdeen"}, {"30", "oslo"}, {"40", "Z\xc3\xbcrich"}};
    for (const auto& n : names) gm->airports[static_cast<size_t>(std::stoi(n[0]))].name = n[1];

    PooledListView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        int kind;
        std::vector<int> ascending;
    };
    // Where values tie, the lower airport index comes first: by slots, 30 and 40 both have 0, and
    // 3 and 20 both have 10.
    const Case cases[] = {
        {1, {20, 10, 30, 3, 40}},  // Aberdeen, Ålesund, oslo, Oslo, Zürich
        {2, {30, 40, 3, 20, 10}},  // slots 0, 0, 10, 10, 20
        {3, {10, 30, 40, 3, 20}},  // free slots 0, 0, 0, 6, 8
        {4, {3, 40, 30, 10, 20}},  // further slots 0, 0, 3, 5, 5
        {5, {30, 40, 3, 10, 20}},  // check-in use 0, 0, 50, 50, 95
        {6, {30, 40, 10, 20, 3}},  // handling use 0, 0, 10, 10, 90
        {9, {3, 10, 20, 30, 40}},  // no such kind: the airports' own order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Sort takes the kind alone and reads the direction from the game state, so it is set
        // before each call.
        gm->lists.companyAirports.sort.descending = false;
        view->Sort(c.kind);
        EXPECT_EQ(Order(*view), c.ascending);
        gm->lists.companyAirports.sort.descending = true;
        view->Sort(c.kind);
        // Descending is the exact reverse, ties included: by slots it gives 10, 20, 3, 40, 30.
        EXPECT_EQ(Order(*view), std::vector<int>(c.ascending.rbegin(), c.ascending.rend()));
        // Sort also writes kind and direction to savedSort, the copy that is kept apart from the
        // sort in use.
        EXPECT_EQ(gm->lists.companyAirports.savedSort.kind, c.kind);
        EXPECT_TRUE(gm->lists.companyAirports.savedSort.descending);
    }
}

TEST_F(PooledListTest, EveryTabClickFlipsTheDirectionAndTheSortIsKeptForNextTime) {
    Present(3);
    At(0).slots = 5;
    At(2).slots = 7;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(gm->lists.companyAirports.sort.kind, 1) << "the first opening sorts by name";
    // Tabs count from 0 and sort kinds from 1, so Tab1 gives kind 2 and Tab3 kind 4.
    const std::string slotsTab = "CompanyAirportList/Window/Tabs/Tab1";
    ASSERT_TRUE(UiHarness::Click(slotsTab));
    EXPECT_EQ(gm->lists.companyAirports.sort.kind, 2);
    EXPECT_TRUE(gm->lists.companyAirports.sort.descending);
    auto* view = UiHarness::Find(kList)->GetComponent<PooledListView>();
    // The slots are 5, 1 and 7 for airports 0, 1 and 2, so the largest first gives 2, 0, 1.
    EXPECT_EQ(Order(*view), (std::vector<int>{2, 0, 1}));
    ASSERT_TRUE(UiHarness::Click(slotsTab));
    EXPECT_FALSE(gm->lists.companyAirports.sort.descending) << "twice: back to the first direction";
    ASSERT_TRUE(UiHarness::Click("CompanyAirportList/Window/Tabs/Tab3"));
    EXPECT_TRUE(gm->lists.companyAirports.sort.descending) << "another tab flips it too";
    EXPECT_EQ(gm->lists.companyAirports.sort.kind, 4);

    ASSERT_TRUE(UiHarness::Click("CompanyAirportList/Window/CloseButton"));
    UiHarness::Step();
    EXPECT_EQ(UiHarness::Find(kList), nullptr);
    PooledListView* again = Open();
    // Opening again must restore the kind and must not flip the direction as a tab click does.
    EXPECT_EQ(gm->lists.companyAirports.sort.kind, 4);
    EXPECT_TRUE(gm->lists.companyAirports.sort.descending);
    EXPECT_EQ(again->list.shownCount, 3);
}

TEST_F(PooledListTest, TheTitleNamesTheRivalWhoseAirportsAreListed) {
    gm->companyNames[2] = "Northwind";
    // Company 0 gets the fixed title for the player; another company's title is built from its
    // name.
    for (const auto& [viewed, title] : {std::pair{0, "Your airports"}, {2, "Airports of Northwind"}}) {
        gm->selection.viewedCompany = viewed;
        PooledListView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->titleLabel->text(), title);
        view->Close();
        UiHarness::Step();
    }
}

TEST_F(PooledListTest, FourteenRowsShowAnyNumberOfAirports) {
    // An empty list, one airport fewer than the pool has rows, exactly as many, and far more.
    for (const int count : {0, 13, 14, 487}) {
        SCOPED_TRACE(count);
        // Clears what the previous count left, since Present only adds airports.
        for (int a = 0; a < 487; ++a) At(a) = {};
        Present(count);
        PooledListView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->list.shownCount, count);
        // The content is as tall as the full list at 44 units a row, not as the pool: 487 rows
        // make 21428 units.
        EXPECT_FLOAT_EQ(view->list.content->rect().height, 44.0f * static_cast<float>(count));
        ExpectRowsConsistent(*view);

        // Down with the wheel as far as it goes, then back to the top.
        for (int i = 0; i < 40; ++i) UiHarness::Wheel(ViewportCentre(), -20);
        ExpectRowsConsistent(*view);
        if (count <= 14) {
            // Fourteen rows of 44 are 616 units, more than the view holds, so the content does
            // scroll, yet the pool already covers the list and firstRow stays 0.
            EXPECT_EQ(view->list.firstRow, 0) << "nothing to recycle";
        }
        if (count == 487) {
            // Scrolling down stops recycling once the pool reaches the end, so firstRow goes no
            // further than 487 - 14 = 473.
            EXPECT_EQ(view->list.firstRow + 14, 487) << "the last rows are in the pool";
            EXPECT_TRUE(view->list.rows.back()->activeSelf());
        }
        for (int i = 0; i < 40; ++i) UiHarness::Wheel(ViewportCentre(), 20);
        EXPECT_EQ(view->list.firstRow, 0);
        ExpectRowsConsistent(*view);
        view->Close();
        UiHarness::Step();
    }
}

TEST_F(PooledListTest, AReopenedListComesBackToItsRowAndNeverShowsUnrankedRows) {
    Present(487);
    struct Case {
        int listed, remembered, expected;
    };
    // The viewport holds 460 units: with 487 rows of 44 the top row goes down to 476.
    // 13 rows take 572 units: two rows lie below the view.
    for (const Case c : {Case{487, 200, 200}, Case{487, 5000, 476}, Case{487, -3, 0}, Case{13, 200, 2}}) {
        SCOPED_TRACE(c.remembered);
        // The cases only take airports away, from 487 down to 13. A longer list after a shorter
        // one would need its slots set again.
        for (int a = c.listed; a < 487; ++a) At(a).slots = 0;
        gm->lists.companyAirports.firstRow = c.remembered;
        PooledListView* view = Open();
        ASSERT_NE(view, nullptr);
        // A restored position may lie beyond the 473 that scrolling reaches. From 476 the pool
        // covers ranks 476 to 489, and the last three rows have no airport and stay hidden.
        EXPECT_EQ(view->list.firstRow, c.expected);
        UiHarness::Step(3);  // scroll checks run
        // The same value after three more frames shows that the scroll checks do not pull the
        // restored list to another row.
        EXPECT_EQ(view->list.firstRow, c.expected);
        ExpectRowsConsistent(*view);
        // Scrolling up from there recycles downwards to rank 0, never below.
        for (int i = 0; i < 40; ++i) UiHarness::Wheel(ViewportCentre(), 20);
        EXPECT_EQ(view->list.firstRow, 0);
        ExpectRowsConsistent(*view);
        view->Close();
        UiHarness::Step();
        // The wheel has brought the list to the top, so closing must replace the remembered value
        // from the start of the case with 0.
        EXPECT_EQ(gm->lists.companyAirports.firstRow, 0) << "the closed list remembers where it was";
    }
}

TEST_F(PooledListTest, ATapOpensTheAirportADragDoesNotOnAnyWindow) {
    Present(20);
    std::vector<GameObject*> covered;
    // Records which window asks to be covered. The vector is local, so the hook may not outlive
    // this test; TearDown resets it.
    PooledListView::hideHudForPopup = [&](GameObject& popup) { covered.push_back(&popup); };
    auto* map = GameObject::Create("MapView")->AddComponent<MapViewProbe>();
    GlobalRegistry::mapView = map->handle<engine::Behaviour>();

    struct Case {
        int width, height;
        float pixels;  // the pointer's way between press and release, downwards
        bool opens;
    };
    // The limit between tap and drag grows with the window: at 720 high it lies between 11 and 12
    // pixels, at 1440 between 22 and 24, which is the same distance at twice the scale.
    const Case cases[] = {
        {1280, 720, 11, true}, {1280, 720, 12, false}, {2560, 1440, 22, true}, {2560, 1440, 24, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.pixels);
        engine::Screen::SetSize(c.width, c.height);
        // Both are reset for each case, or an airport opened by an earlier tap would look like the
        // result of this one.
        gm->selection.airport = -1;
        gm->screens.airportViewOpen = false;
        covered.clear();
        PooledListView* view = Open();
        ASSERT_NE(view, nullptr);
        GameObject* row = view->list.rows[2];
        const Vector2 at = UiHarness::CenterOf(*row);
        UiHarness::PointerDown(at);
        // The way is covered in two moves, so at the limit neither half alone is long enough; what
        // counts is the distance from the press.
        UiHarness::PointerMove(at + Vector2{0, -c.pixels / 2});
        UiHarness::PointerMove(at + Vector2{0, -c.pixels});
        UiHarness::PointerUp(at + Vector2{0, -c.pixels});
        // The expected airport is worked out from the row's rank, since a pooled row has no fixed
        // airport of its own.
        EXPECT_EQ(gm->selection.airport, c.opens ? view->list.ItemAt(view->list.RankOf(*row)) : -1);
        EXPECT_EQ(gm->screens.airportViewOpen, c.opens);
        EXPECT_EQ(covered, c.opens ? std::vector<GameObject*>{&view->gameObject()} : std::vector<GameObject*>{});
        view->Close();
        UiHarness::Step();
    }
    // Two of the four cases are taps, and each asks the map to show once. The drags leave no
    // entry.
    EXPECT_EQ(map->shown, (std::vector<int>{1, 1}));

    // Not while a rival is viewed, nor once the period is over.
    engine::Screen::SetSize(1280, 720);
    // The rival gets a single airport, so the row count below also tells whose list is open: 1 for
    // the rival, 20 for the player.
    At(5, 1).slots = 3;
    for (int caseNo = 0; caseNo < 2; ++caseNo) {
        gm->selection.viewedCompany = caseNo == 0 ? 1 : 0;
        gm->periodOver = caseNo == 1;
        gm->selection.airport = -1;
        PooledListView* view = Open();
        ASSERT_EQ(view->list.shownCount, caseNo == 0 ? 1 : 20);
        // A plain click with no movement, which would open the airport in the cases above. Here it
        // must leave the selection at -1.
        UiHarness::Click(*view->list.rows[0]);
        EXPECT_EQ(gm->selection.airport, -1);
        view->Close();
        UiHarness::Step();
    }
}

TEST_F(PooledListTest, ARowShowsDashesUseAboveTheThresholdAndTheChosenIconSet) {
    gm->companyIntB[0] = 2;  // threshold 90
    // Flights use up the 12 slots, so none are free, and no further slots are given; both columns
    // then show a dash instead of 0.
    At(7) = {.slots = 12,
             .weeklyFlights = 12,
             .facilityA = 3,
             .utilisationA = 90.0f,
             .facilityB = 2,
             .utilisationB = 90.5f,
             .facilityC = 1,
             .facilityD = 2,
             .businessB = 1};
    PooledListView* view = Open();
    ASSERT_NE(view, nullptr);
    const auto* row = view->list.rows[0]->GetComponent<AirportListRow>();
    EXPECT_EQ(row->texts[AirportListRow::Slots]->text(), "12");
    EXPECT_EQ(row->texts[AirportListRow::FreeSlots]->text(), PooledListView::Dash);
    EXPECT_EQ(row->texts[AirportListRow::Further]->text(), PooledListView::Dash);
    // The use is followed by the number of facilities in brackets, here facilityA with 3.
    EXPECT_EQ(row->texts[AirportListRow::UseA]->text(), "90% (3)");
    // The limit itself is not yet a warning: 90.0 keeps the normal colour, while 90.5 in the other
    // column changes it.
    EXPECT_EQ(row->texts[AirportListRow::UseA]->color(), Theme::Ink) << "at the threshold: normal";
    EXPECT_EQ(row->texts[AirportListRow::UseB]->color(), Theme::Bad) << "above it: a warning";
    // Reads the icons anew at each call, so the same row can be checked before and after the icon
    // set is switched.
    auto shown = [&] {
        std::vector<bool> on;
        for (const GameObject* icon : row->icons) on.push_back(icon->activeSelf());
        return on;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true})) << "fuel storage, no base, service facility";
    // This tab changes which icons the rows show, and the open rows have to follow at once without
    // the list being opened again.
    ASSERT_TRUE(UiHarness::Click("CompanyAirportList/Window/Tabs/Tab6"));
    EXPECT_EQ(gm->lists.companyAirportIcons, 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "the businesses";
}

TEST(NameCollationTest, LatinNamesIgnoreAccentsAndCaseFirstSpanishKeepsItsLetter) {
    struct Case {
        const char *a, *b;
        int language;
        int order;  // the sign of Compare(a, b)
    };
    // The accents are written as UTF-8 bytes. Some literals are split in two because a hex escape
    // would otherwise swallow a following letter such as the "e" in "enhain" or the "a" in "and".
    const Case cases[] = {
        {"\xc3\x85lesund", "Aberdeen", 0, 1},  // Å as A: a-l after a-b
        {"\xc3\x85lesund", "Bergen", 0, -1},   // and before B
        {"Z\xc3\xbcrich", "Zurich", 0, 1},     // equal letters: the accent after
        {"Z\xc3\xbcrich", "Zwickau", 0, -1},   // ü as u
        {"oslo", "Oslo", 0, -1},               // equal but for case: small first
        {"Gro\xc3\x9f"
         "enhain",
         "Grossglockner", 0, -1},          // ß as ss
        {"\xc3\x98rland", "Orly", 0, -1},  // Ø as O
        {"\xc3\x91"
         "and\xc3\xba",
         "Nantes", 0, -1},  // Ñ as N ...
        {"\xc3\x91"
         "and\xc3\xba",
         "Nantes", 3, 1},  // ... but in Spanish a letter after N
        {"\xc3\x91"
         "and\xc3\xba",
         "Oviedo", 3, -1},  // and before O
        {"\xea\xb9\x80\xed\x8f\xac", "\xeb\xb6\x80\xec\x82\xb0", 7,
         -1},  // Hangul by code point: Gimpo (g) before Busan (b)
        {"Lyon", "Lyon", 0, 0},
    };
    for (const Case& c : cases) {
        // Only the sign of the result has a meaning, so it is reduced to -1, 0 or 1 before it is
        // compared.
        const int got = NameCollation::Compare(c.a, c.b, c.language);
        EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " / " << c.b;
        // Swapping the names must flip the sign and keep 0 at 0. A comparison that broke this rule
        // would give a sort no consistent order to work with.
        EXPECT_EQ(-((got > 0) - (got < 0)), [&] {
            const int back = NameCollation::Compare(c.b, c.a, c.language);
            return (back > 0) - (back < 0);
        }()) << "the same both ways round";
    }
}

}  // namespace
