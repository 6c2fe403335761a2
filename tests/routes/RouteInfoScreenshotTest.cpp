// The route information screen and the route chart over twenty years of a
// game played by `velmora sim --save` (the gl test names the save in
// VELMORA_ROUTE_SAVE): a rival's route of ten years and more, its chart, and
// a route the player has just opened, drawn at two window sizes and checked:
// every dark text on screen drawn inside its own box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "fleet/AircraftOrder.h"
#include "persistence/GameFiles.h"
#include "routes/RouteChartScreen.h"
#include "routes/RouteInfoRules.h"
#include "routes/RouteInfoScreen.h"
#include "simulation/RouteSimulation.h"
#include "state/RouteOps.h"
#include "support/RivalPairs.h"
#include "ui/GlShot.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

void ExpectTextsDrawn(const Texture2D& png, const GameObject& screen) {
    std::vector<const Text*> texts;
    GlShotTest::DarkTextsBelow(screen, texts);
    EXPECT_GT(texts.size(), 10u);
    for (const Text* t : texts) EXPECT_GT(GlShotTest::InkIn(png, t->gameObject(), 1.8f), 3) << t->text();
}

class RouteInfoScreenshotTest : public GlShotTest {
protected:
    void SetUp() override {
        GlShotTest::SetUp();
        RouteInfoScreen::RegisterPrefab();
        RouteChartScreen::RegisterPrefab();
    }

    // Opens the screen on route `index` of the viewed company as the route list would.
    RouteInfoScreen* OpenAt(int index) {
        RouteSimulation::RebuildPairTable(*gm);
        gm->routePlan.kind = gm->routes[gm->selection.viewedCompany][index].kind;
        const std::vector<int32_t> listed = RouteInfoRules::CollectListed(*gm, gm->selection.viewedCompany).routes;
        for (size_t e = 0; e < listed.size(); ++e) {
            gm->lists.routes.positions[e] = static_cast<int32_t>(e);
            if (listed[e] == index) gm->lists.routes.shownRow = static_cast<int32_t>(e);
        }
        gm->lists.routes.rowCount = static_cast<int32_t>(listed.size());
        GameObject* root = UiHarness::Open(RouteInfoScreen::PrefabPath);
        return root ? root->GetComponent<RouteInfoScreen>() : nullptr;
    }
};

TEST_F(RouteInfoScreenshotTest, ARivalsOldRouteItsChartAndANewRouteOfThePlayer) {
    const char* save = std::getenv("VELMORA_ROUTE_SAVE");
    if (!save || !*save) GTEST_SKIP() << "needs the saved game of the gl test";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        SCOPED_TRACE(size);

        ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(width, height, save));
        // The rival passenger route of ten years or more that carries most.
        int company = -1, index = -1;
        int32_t most = -1;
        for (int c = 1; c < gm->CompanyLimit(); ++c)
            for (int i = 0; i < gm->routeCount[c]; ++i) {
                const Route& r = gm->routes[c][i];
                const int32_t carried = GameManager::SplitPackedValue(false, gm->routeDetails[c][i].trafficHistory[0]);
                if (r.kind == 0 && r.legIndex == 0 && r.openMonth + 120 <= gm->currentMonth && carried > most) {
                    company = c, index = i, most = carried;
                }
            }
        ASSERT_GE(company, 1) << "a rival flies a route of ten years";
        gm->selection.viewedCompany = company;
        RouteInfoScreen* info = OpenAt(index);
        ASSERT_NE(info, nullptr);
        auto png = Shoot("route-info-rival-" + size + ".png");
        ASSERT_TRUE(png);
        EXPECT_EQ(gm->selection.route, index);
        ExpectTextsDrawn(*png, info->gameObject());

        ASSERT_TRUE(UiHarness::Click(info->chartButton->gameObject()));
        png = Shoot("route-chart-" + size + ".png", 6);
        ASSERT_TRUE(png);
        GameObject* chart = UiHarness::Find("RouteChartScreen");
        ASSERT_NE(chart, nullptr);
        ExpectTextsDrawn(*png, *chart);
        chart->GetComponent<RouteChartScreen>()->Close();

        // The player opens a route of his own on the same pair.
        ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(width, height, save));
        const Route pair = gm->routes[company][index];
        const int32_t distance = gm->GetDistance(pair.airports[0], pair.airports[1]);
        int type = -1;
        for (int t = 0; t < static_cast<int>(gm->aircraftTypes.size()) && type < 0; ++t)
            if (gm->aircraftTypes[t].cabinClasses >= 2 && gm->aircraftTypes[t].range >= distance) type = t;
        ASSERT_GE(type, 0);
        gm->companyMoney[0] = 1'000'000'000;
        ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 0, type, 1));
        ASSERT_TRUE(RouteOps::OpenRoute(*gm, 0, 0, pair.airports, gm->fleetCount[0] - 1));
        gm->selection.viewedCompany = 0;
        info = OpenAt(gm->routeCount[0] - 1);
        ASSERT_NE(info, nullptr);
        png = Shoot("route-info-own-" + size + ".png");
        ASSERT_TRUE(png);
        ExpectTextsDrawn(*png, info->gameObject());
        EXPECT_TRUE(info->deleteButton->IsInteractable());
    }
}

// The game the route script plays on (VELMORA_ROUTE_SCRIPT_SAVE names the
// file to write): the same twenty years with three routes of the player's own.
TEST_F(RouteInfoScreenshotTest, AGameWithRoutesOfThePlayerForTheScript) {
    const char* save = std::getenv("VELMORA_ROUTE_SAVE");
    const char* out = std::getenv("VELMORA_ROUTE_SCRIPT_SAVE");
    if (!save || !*save || !out || !*out) GTEST_SKIP() << "needs the saved game of the gl test and a file to write";
    ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(1280, 720, save));
    gm->companyMoney[0] = 1'000'000'000;
    ASSERT_EQ(rival_pairs::OpenForPlayer(*gm, 3), 3);
    ASSERT_TRUE(GameFiles::SaveToFile(out).ok()) << out;
}

// The game the freight-route script plays on (VELMORA_FREIGHT_SCRIPT_SAVE names
// the file to write): the same twenty years, and an idle freighter of the
// player's at home (Los Angeles), for a freight route to Chicago, whose
// slots the script buys.
TEST_F(RouteInfoScreenshotTest, AGameWithAnIdleFreighterForTheFreightScript) {
    const char* save = std::getenv("VELMORA_ROUTE_SAVE");
    const char* out = std::getenv("VELMORA_FREIGHT_SCRIPT_SAVE");
    if (!save || !*save || !out || !*out) GTEST_SKIP() << "needs the saved game of the gl test and a file to write";
    ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(1280, 720, save));
    gm->companyMoney[0] = 1'000'000'000;
    const int home = gm->companyHomeAirport[0];
    ASSERT_EQ(gm->airportStates[home].textB, "LAX") << "tests/scripts/freight-route.script plays from Los Angeles";
    int freighter = -1;
    for (int t = 0; t < static_cast<int>(gm->aircraftTypes.size()) && freighter < 0; ++t)
        if (AircraftOrder::IsFreighter(gm->aircraftTypes[t]) && gm->aircraftTypes[t].range >= 3000) freighter = t;
    ASSERT_GE(freighter, 0);
    ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 0, freighter, 1));
    ASSERT_TRUE(GameFiles::SaveToFile(out).ok()) << out;
}

#endif

}  // namespace
