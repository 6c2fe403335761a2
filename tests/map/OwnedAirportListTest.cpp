// The owned-airport list driven headless: its three sorts and their flipping
// direction, what a row shows (usage colours, an upgrade under way, income of
// the player's and of a rival's airports), and taps that open an airport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "map/CityListRow.h"
#include "map/OwnedAirportList.h"
#include "state/GlobalRegistry.h"
#include "ui/Theme.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::Text;
using engine::UiHarness;

namespace {

// Stands in for the map view: records what it is asked to show.
class MapViewStub : public engine::Behaviour {
public:
    std::vector<int> shown;
    void SetVisible(int show) { shown.push_back(show); }
    const engine::MessageTable& Messages() const override {
        // The table is built once and takes in Behaviour's own messages, so the base ones stay
        // reachable beside SetVisible, which callers reach by its name as a string.
        static const engine::MessageTable table = engine::MessageTable::For<MapViewStub>()
                                                      .Include(Behaviour::Messages())
                                                      .On("SetVisible", &MapViewStub::SetVisible);
        return table;
    }
};

class OwnedAirportListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        OwnedAirportList::RegisterPrefab();
    }

    // The owner is stored one above the company index, so company 0 writes 1 and rival 1 writes 2.
    // The state is returned by reference for the caller to fill in further fields.
    AirportState& Own(int airport, int company = 0) {
        AirportState& s = gm->airportStates[static_cast<size_t>(airport)];
        s.owner = company + 1;
        return s;
    }

    // Game state such as the viewed company or the saved first row has to be set before this call,
    // because the tests read the list straight after it. Gives null when the harness returns no
    // root object.
    OwnedAirportList* Open() {
        GameObject* root = UiHarness::Open(OwnedAirportList::PrefabPath);
        UiHarness::Step(2);
        return root ? root->GetComponent<OwnedAirportList>() : nullptr;
    }
    void CloseList(OwnedAirportList* list) {
        list->Close();
        UiHarness::Step();
    }

    // Walks ranks rather than row objects, so airports scrolled out of the viewport are counted
    // too.
    static std::vector<int> Order(const OwnedAirportList& list) {
        std::vector<int> order;
        for (int r = 0; r < list.list.shownCount; ++r) order.push_back(list.list.ItemAt(r));
        return order;
    }

    // The row objects are a window over the ranks, so a row's place in `rows` says nothing about
    // its airport; the way there is row to rank to item.
    CityListRow& RowOf(OwnedAirportList& list, int airport) {
        for (GameObject* row : list.list.rows)
            if (list.list.ItemAt(list.list.RankOf(*row)) == airport) return *row->GetComponent<CityListRow>();
        // A fatal assertion cannot be used in a function that returns a value, so a miss is
        // recorded here and the first row handed back to keep the reference valid. That needs at
        // least one row object to exist.
        ADD_FAILURE() << "airport " << airport << " has no row";
        return *list.list.rows[0]->GetComponent<CityListRow>();
    }
};

TEST_F(OwnedAirportListTest, EveryPressFlipsTheDirectionAndTheSortIsKeptForNextTime) {
    const char* names[] = {"Oslo", "Bergen", "Zurich", "Athens"};
    const int levels[] = {3, 1, 3, 0};
    const int incomes[] = {500, 900, 500, 100};  // slot income; Oslo and Zurich tie
    const int airports[] = {4, 9, 20, 30};
    for (int i = 0; i < 4; ++i) {
        gm->airports[static_cast<size_t>(airports[i])].name = names[i];
        AirportState& s = Own(airports[i]);
        s.level = levels[i];
        s.slotIncome = incomes[i];
    }
    Own(40, 1).slotIncome = 50;  // a rival's airport is not listed

    OwnedAirportList* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Order(*list), (std::vector<int>{30, 9, 4, 20})) << "the first opening: names, A first";
    struct Press {
        int key;
        std::vector<int> order;
    };
    // The presses build on each other, so their order matters. One direction carries over between
    // buttons and flips on every press: names start unreversed, key 2 reverses, 2 again restores,
    // 1 reverses, 3 restores, 3 reverses. Unreversed means names from A, levels rising and income
    // falling, with ties in index order; reversing turns the ties round as well, which is why 20
    // comes before 4 in the last row.
    const Press presses[] = {
        {2, {20, 4, 9, 30}},  // levels falling: the reverse of rising, equal levels too
        {2, {30, 9, 4, 20}},  // the same button again: rising, equal levels in index order
        {1, {20, 4, 9, 30}},  // names the other way round from the last order shown
        {3, {9, 4, 20, 30}},  // income highest first; the tie in index order
        {3, {30, 20, 4, 9}},  // lowest first
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.key);
        ASSERT_TRUE(UiHarness::Click(fmt::format("OwnedAirportList/Window/Heads/Sort{}", p.key)));
        EXPECT_EQ(gm->lists.ownedAirports.sort.kind, p.key);
        EXPECT_EQ(Order(*list), p.order);
        // Checked while the list is still open: the sort is saved by the press itself and does not
        // wait for the close.
        EXPECT_EQ(gm->lists.ownedAirports.savedSort.kind, p.key);
        EXPECT_EQ(gm->lists.ownedAirports.savedSort.descending, gm->lists.ownedAirports.sort.descending);
    }
    CloseList(list);
    list = Open();
    EXPECT_EQ(Order(*list), (std::vector<int>{30, 20, 4, 9})) << "opened again as it was left";
    CloseList(list);

    gm->selection.viewedCompany = 1;
    list = Open();
    EXPECT_EQ(Order(*list), (std::vector<int>{40}));
    // Airport 40 was given a slot income of 50 above, so the placeholder also shows that this
    // figure is not used for a rival.
    EXPECT_EQ(RowOf(*list, 40).texts[CityListRow::Income]->text(), OwnedAirportList::Placeholder)
        << "a rival's airport shows the income kept for it, none here";
    CloseList(list);
    gm->selection.viewedCompany = 2;
    list = Open();
    // Company 2 owns nothing; the row objects may still exist, but each must be inactive.
    EXPECT_EQ(list->list.shownCount, 0);
    for (const GameObject* row : list->list.rows) EXPECT_FALSE(row->activeSelf());
}

TEST_F(OwnedAirportListTest, ARowShowsLevelUsageAndIncomeInTheirColours) {
    struct Case {
        int held, capacity;
        std::string usage;
        engine::Color colour;
    };
    // The colour follows the share of capacity held: 6 of 10 is still plain, 7 of 10 is Watch and
    // 9 of 10 is Bad. The last case holds slots with a capacity of zero, which must come out as
    // Bad without a division by zero.
    const Case cases[] = {{9, 10, "9", Theme::Bad},
                          {7, 10, "7", Theme::Watch},
                          {6, 10, "6", Theme::Ink},
                          {0, 10, std::string(OwnedAirportList::Placeholder), Theme::Ink},
                          {3, 0, "3", Theme::Bad}};
    for (int i = 0; i < 5; ++i) {
        AirportState& s = Own(i);
        s.slotsHeld = cases[i].held;
        s.capacity = cases[i].capacity;
        s.level = 2;
    }
    gm->currentMonth = 200;
    gm->airportStates[0].upgradeDueMonth = 203;  // ordered this month
    // A due month equal to the current one already counts as finished, so this row loses the
    // suffix and the colour although both rows read "3".
    gm->airportStates[1].upgradeDueMonth = 200;  // done
    AirportState& rich = gm->airportStates[2];
    // Each amount fits a signed 32-bit integer (at most 2,147,483,647) but their sum of
    // 3,000,000,000 does not, so the row has to add them in a wider type. The sum reads "$3T"
    // because amounts are kept in thousands of dollars.
    rich.slotIncome = 1'500'000'000;
    rich.otherIncome = 1'500'000'000;  // more than 32 bits hold together
    rich.figureH = 7;
    OwnedAirportList* list = Open();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Text* usage = RowOf(*list, i).texts[CityListRow::Usage];
        EXPECT_EQ(usage->text(), cases[i].usage);
        EXPECT_EQ(usage->color(), cases[i].colour);
    }
    const Text* upgrading = RowOf(*list, 0).texts[CityListRow::Level];
    EXPECT_EQ(upgrading->text(), std::string("3") + std::string(OwnedAirportList::UpgradeSuffix));
    EXPECT_EQ(upgrading->color(), Theme::Good);
    EXPECT_EQ(RowOf(*list, 1).texts[CityListRow::Level]->text(), "3");
    EXPECT_EQ(RowOf(*list, 1).texts[CityListRow::Level]->color(), Theme::Ink);
    EXPECT_EQ(RowOf(*list, 2).texts[CityListRow::Income]->text(), "$3T");
    EXPECT_EQ(RowOf(*list, 2).texts[CityListRow::Capacity]->text(), "10");
}

TEST_F(OwnedAirportListTest, ATapOpensThePlayersAirportADragDoesNot) {
    for (int a = 0; a < 20; ++a) Own(a).level = 1;
    // A negative level marks the airport as unusable: a tap still selects it, but no view opens.
    gm->airportStates[3].level = -1;
    Own(25, 1);
    auto* map = GameObject::Create("MapView")->AddComponent<MapViewStub>();
    GlobalRegistry::mapView = map->handle<engine::Behaviour>();

    struct Case {
        const char* what;
        int viewed;
        bool periodOver;
        int airport;
        float drag;
        int selected;  // -1 nothing selected
        bool opens;
    };
    // The 11 and 12 rows pin the limit between tap and drag: a release 11 away still opens the
    // airport, one 12 away does nothing.
    const Case cases[] = {
        {"a tap", 0, false, 5, 0, 5, true},
        {"a short drag is a tap", 0, false, 6, 11, 6, true},
        {"a drag", 0, false, 6, 12, -1, false},
        {"an airport that cannot be used", 0, false, 3, 0, 3, false},
        {"a rival's airport", 1, false, 25, 0, -1, false},
        {"after the period", 0, true, 5, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->selection.viewedCompany = c.viewed;
        gm->periodOver = c.periodOver;
        // Selection, view flag and recorded calls are cleared for each case; otherwise the 6
        // selected by the short drag would still be there when the real drag expects -1.
        gm->selection.airport = -1;
        gm->screens.airportViewOpen = false;
        map->shown.clear();
        OwnedAirportList* list = Open();
        GameObject* row = nullptr;
        for (GameObject* r : list->list.rows)
            if (list->list.ItemAt(list->list.RankOf(*r)) == c.airport) row = r;
        ASSERT_NE(row, nullptr);
        const engine::Vector2 at = UiHarness::CenterOf(*row);
        UiHarness::PointerDown(at);
        UiHarness::PointerMove(at + engine::Vector2{c.drag, 0});
        UiHarness::PointerUp(at + engine::Vector2{c.drag, 0});
        EXPECT_EQ(gm->selection.airport, c.selected);
        EXPECT_EQ(gm->screens.airportViewOpen, c.opens);
        // Opening must ask the map view exactly once, with 1; the other cases must not call it at
        // all.
        EXPECT_EQ(map->shown, c.opens ? std::vector<int>{1} : std::vector<int>{});
        CloseList(list);
    }
}

TEST_F(OwnedAirportListTest, AClosedListComesBackAtItsTopRow) {
    for (int a = 0; a < 60; ++a) Own(a);
    gm->lists.ownedAirports.firstRow = 30;
    OwnedAirportList* list = Open();
    EXPECT_EQ(list->list.firstRow, 30);
    // The first row object stands for rank 30 here, not rank 0.
    EXPECT_EQ(list->list.RankOf(*list->list.rows[0]), 30);
    const engine::Vector2 centre = UiHarness::CenterOf(*UiHarness::Find("OwnedAirportList/Window/Viewport"));
    // Far more scrolling than 30 rows need, so the list must also stop at the top instead of
    // running below zero.
    for (int i = 0; i < 40; ++i) UiHarness::Wheel(centre, 5);
    UiHarness::Step();
    EXPECT_EQ(list->list.firstRow, 0);
    CloseList(list);
    // Closing leaves the new position in the saved state, replacing the 30 set above.
    EXPECT_EQ(gm->lists.ownedAirports.firstRow, 0);
}

}  // namespace
