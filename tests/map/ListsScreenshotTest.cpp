// The airport filter, the owned-airport list and the route list over twenty
// years of a game played by `velmora sim --save` (the gl test makes the save
// and names it in VELMORA_LISTS_SAVE), drawn at two window sizes and checked:
// every text of the rows in view drawn inside its own box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "map/AirportFilterScreen.h"
#include "map/OwnedAirportList.h"
#include "engine/Random.h"
#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "routes/RouteListScreen.h"
#include "ui/GlShot.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

void TextsBelow(const GameObject& o, std::vector<const Text*>& found) {
    if (const Text* t = o.GetComponent<Text>()) found.push_back(t);
    for (int i = 0; i < o.transform().childCount(); ++i) TextsBelow(o.transform().GetChild(i)->gameObject(), found);
}

// Every text with words in the rows that stand wholly in the list's view.
void ExpectRowsDrawn(const Texture2D& png, const PooledRows& list) {
    const float bottom = list.viewport->GetWorldCorners()[0].y;
    int rows = 0;
    for (const GameObject* row : list.rows) {
        if (!row->activeInHierarchy() || row->rectTransform()->GetWorldCorners()[0].y < bottom) continue;
        ++rows;
        std::vector<const Text*> texts;
        TextsBelow(*row, texts);
        for (const Text* t : texts)
            if (!t->text().empty() && t->color().a > 0 && t->gameObject().activeInHierarchy()) {
                EXPECT_GT(GlShotTest::InkIn(png, t->gameObject(), 1.8f), 3) << row->name() << " " << t->text();
            }
    }
    EXPECT_GT(rows, 5) << "the list shows rows";
}

// The company that has most of what a list shows.
template <class Count>
int Busiest(const GameManager& gm, Count count) {
    int best = 0;
    for (int c = 0; c < gm.CompanyLimit(); ++c)
        if (count(c) > count(best)) best = c;
    return best;
}

class ListsScreenshotTest : public GlShotTest {
protected:
    void SetUp() override {
        GlShotTest::SetUp();
        AirportFilterScreen::RegisterPrefab();
        OwnedAirportList::RegisterPrefab();
        RouteListScreen::RegisterPrefab();
    }
};

TEST_F(ListsScreenshotTest, TwentyYearsOfAWorldAtTwoWindowSizes) {
    const char* save = std::getenv("VELMORA_LISTS_SAVE");
    if (!save || !*save) GTEST_SKIP() << "needs the saved game of the gl test";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        SCOPED_TRACE(size);

        ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(width, height, save));
        GameObject* filter = UiHarness::Open(AirportFilterScreen::PrefabPath);
        UiHarness::Step(2);
        filter->GetComponent<AirportFilterScreen>()->SelectKind(1);
        filter->GetComponent<AirportFilterScreen>()->SelectRegion(3);
        auto png = Shoot("airport-filter-" + size + ".png");
        ASSERT_TRUE(png);
        ExpectRowsDrawn(*png, filter->GetComponent<AirportFilterScreen>()->list);

        ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(width, height, save));
        // Nobody buys airports in a headless game: the player takes the
        // thirty busiest and a month is played for their figures.
        std::vector<int> busiest(GameConstants::AirportsInUse);
        std::iota(busiest.begin(), busiest.end(), 0);
        std::stable_sort(busiest.begin(), busiest.end(), [&](int a, int b) {
            return gm->airportStates[static_cast<size_t>(a)].slotsHeld > gm->airportStates[static_cast<size_t>(b)].slotsHeld;
        });
        for (int k = 0; k < 30; ++k) gm->airportStates[static_cast<size_t>(busiest[static_cast<size_t>(k)])].owner = 1;
        gm->airportStates[static_cast<size_t>(busiest[3])].upgradeDueMonth = gm->currentMonth + 4;
        engine::Random::SeedForTests(5);
        MonthTurn::RunMonthEnd(false);
        gm->selection.viewedCompany = 0;
        GameObject* owned = UiHarness::Open(OwnedAirportList::PrefabPath);
        png = Shoot("owned-airports-" + size + ".png");
        ASSERT_TRUE(png);
        ExpectRowsDrawn(*png, owned->GetComponent<OwnedAirportList>()->list);

        ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(width, height, save));
        gm->selection.viewedCompany = Busiest(*gm, [&](int c) { return gm->routeCount[static_cast<size_t>(c)]; });
        gm->lists.routes.savedSort.kind = 7;
        GameObject* routes = UiHarness::Open(RouteListScreen::PrefabPath);
        png = Shoot("route-list-" + size + ".png");
        ASSERT_TRUE(png);
        ExpectRowsDrawn(*png, routes->GetComponent<RouteListScreen>()->list);
    }
}

#endif

}  // namespace
