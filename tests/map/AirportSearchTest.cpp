// The airport search: which airports a typed text finds in each mode and
// language, and how many rows the result list shows and whether it scrolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/UiHarness.h"
#include "map/AirportListView.h"
#include "map/AirportSearchResultList.h"
#include "state/GameManager.h"
#include "ui/UiFixture.h"

namespace {

// Tests the search function and the result list apart from each other. SetUp puts ten airports
// into the game state, chosen so that each rule of the search has one that passes and one that
// fails; the first test runs texts against them. The second renames airports, hands index lists of
// several lengths to one result list and measures its viewport and rows.
class AirportSearchTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Takes all airports out of play first, so that only the entries below can be found.
        for (auto& flag : gm->airportFlag) flag = 0;
        // Lisbon is closed by its state, Lagos is out of play, and Ölfus has an open state but a
        // level of -1. The level 2 of Los Angeles shows that a level above zero counts as open
        // too.
        struct Entry {
            int airport;
            const char* name;
            const char* code;
            int state, level, flag;
        } entries[] = {
            {0, "London", "LHR", 1, 0, 1},  {1, "Los Angeles", "LAX", 1, 2, 1}, {2, "Lisbon", "LIS", 0, 0, 1},
            {3, "Lagos", "LOS", 1, 0, 0},   {4, "강릉", "KAG", 1, 0, 1},       {5, "김포", "GMP", 1, 0, 1},
            {6, "서울", "SEL", 1, 0, 1},    {7, "한국", "HAN", 1, 0, 1},       {8, "Zürich", "ZRH", 1, 0, 1},
            {9, "Ölfus", "OLF", 1, -1, 1},
        };
        for (const Entry& e : entries) {
            const size_t a = static_cast<size_t>(e.airport);
            // One airport is spread over three arrays that share its index: name and state, code
            // and level, and the flag.
            gm->airports[a].name = e.name;
            gm->airports[a].state = e.state;
            gm->airportStates[a].textB = e.code;
            gm->airportStates[a].level = e.level;
            gm->airportFlag[a] = e.flag;
        }
    }
};

TEST_F(AirportSearchTest, FindsByTheStartOfTheNameOrCodeAndByTheFirstConsonantInKorean) {
    using V = std::vector<int>;
    // Expected airports stand in index order. Capitals make no difference, even beyond ASCII, as
    // ZÜR finds Zürich. ㄱ finds 강릉 and 김포, which both begin with it; ㅄ finds nothing, since it
    // stands for ㅂ and no name here starts with that.
    struct Case {
        int language, mode;
        const char* text;
        V found;
    } cases[] = {
        {0, AirportListView::ByName, "lo", V{0, 1}},
        {0, AirportListView::ByName, "LOS", V{1}},
        {0, AirportListView::ByName, "lis", V{2}},  // by name a closed airport is found too
        {0, AirportListView::ByName, "la", V{}},    // Lagos is not in play
        {0, AirportListView::ByName, "ZÜR", V{8}},
        {0, AirportListView::ByName, "", V{}},
        {0, AirportListView::ByCode, "l", V{0, 1}},  // by code only open airports
        {0, AirportListView::ByCode, "lis", V{}},
        {0, AirportListView::ByCode, "olf", V{}},  // nor one closed by its level
        {0, AirportListView::ByName, "ㄱ", V{}},  // outside Korean a consonant is only a text
        {1, AirportListView::ByName, "ㄱ", V{4, 5}},
        {1, AirportListView::ByName, "ㄱ whatever follows", V{4, 5}},
        {1, AirportListView::ByName, "ㅅ", V{6}},
        {1, AirportListView::ByName, "ㅎ", V{7}},
        {1, AirportListView::ByName, "ㄳ", V{4, 5}},  // a cluster stands for its first letter, not for ㅎ
        {1, AirportListView::ByName, "ㅄ", V{}},
        {1, AirportListView::ByName, "김", V{5}},
        {1, AirportListView::ByName, "lo", V{0, 1}},
        {1, AirportListView::ByCode, "ㄱ", V{}},
    };
    for (const Case& c : cases) {
        // The search takes the language from the game state, so it is set anew for each case.
        gm->language = c.language;
        EXPECT_EQ(AirportListView::Search(*gm, c.text, c.mode), c.found)
            << "language " << c.language << " mode " << c.mode << " text " << c.text;
    }
}

TEST_F(AirportSearchTest, ShortListsAreAsTallAsTheirRowsAndOnlyLongOnesScroll) {
    engine::GameObject* root = engine::GameObject::CreateUI("Search");
    root->AddComponent<engine::Canvas>();
    AirportSearchResultList* list = AirportSearchResultList::Build(*root);
    list->gameObject().SetActive(true);
    engine::UiHarness::Step();
    for (int a = 0; a < 40; ++a) gm->airports[static_cast<size_t>(a)].name = "Airport " + std::to_string(a);
    // Rows are 34 high and the viewport stops at 500: 14 rows take 476 and fit, 15 would take 510,
    // so the height is capped and scrolling starts.
    struct Case {
        int count;
        float height;
        bool scrolls;
        int rowsShown;
    } cases[] = {{1, 34, false, 1}, {14, 14 * 34, false, 14}, {15, 500, true, 15}, {40, 500, true, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<int> results;
        for (int a = 0; a < c.count; ++a) results.push_back(a);
        list->Populate(c.count, results);
        EXPECT_FLOAT_EQ(list->pool.viewport->sizeDelta().y, c.height);
        EXPECT_EQ(list->pool.viewport->gameObject().GetComponent<engine::ScrollRect>()->vertical(), c.scrolls);
        int shown = 0;
        for (engine::GameObject* row : list->pool.rows) shown += row->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.rowsShown);
        // The pool keeps its 17 rows whatever the length: 15 results leave two of them inactive,
        // 40 results use them all.
        EXPECT_EQ(list->pool.rows.size(), 17u);
    }
    // A tap on the airport already selected only closes the list.
    gm->selection.tappedAirport = 0;
    // The last case filled the list with airports 0 to 39, so result 0 is airport 0, the one
    // selected above.
    list->OpenResult(0);
    EXPECT_FALSE(list->gameObject().activeSelf());
    EXPECT_EQ(gm->selection.tappedAirport, 0);
}

}  // namespace
