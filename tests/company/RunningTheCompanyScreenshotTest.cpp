// The screens that run the company, drawn by OpenGL under Xvfb at 1280 x 720
// and 1920 x 1080 (the gl test; skipped elsewhere) over an airline in its
// first month with routes, slots in two regions, an airport and fuel tanks
// of its own: every text inside its box, the dark texts drawn where they
// stand, and the pictures kept for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "company/RunningTheCompanyFixture.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "support/ScreenProbe.h"
#include "ui/GlShot.h"
#include "ui/ScreenPaths.h"

using namespace engine;
using screenprobe::ExpectTextInsideBoxes;

namespace {

#ifdef VELMORA_HAS_SDL

class RunningTheCompanyScreenshotTest : public SizedGlShotTest {
protected:
    void SetUp() override {
        SizedGlShotTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        velmora::app::GameScenes::RegisterScreens();
        ASSERT_TRUE(running_company::MakeWorld(*gm, 10));
        // The tanks half full, sixty months of fuel prices, and figures past the first milestones.
        gm->companyFuelStock[0] = 61.5f;
        gm->companyFuelStockPrice[0] = 128;
        for (int m = 0; m < 60; ++m) gm->fuelPriceHistory[m] = 180 + static_cast<float>((m * 37) % 60);
        gm->companyRegionStaffLevel[0].fill(3);
        gm->companyMoney[0] = 2'450'000;
        gm->companies[0].passengerHistory[0] = 34'500;
        gm->companies[0].freightHistory[0] = 1'200;
        UiHarness::Step();
    }

    // Opens the screen, draws it, and checks its texts; the root stays open.
    GameObject* ShootScreen(std::string_view path, const std::string& name) {
        GameObject* root = UiHarness::Open(path);
        EXPECT_TRUE(root);
        if (!root) return nullptr;
        UiHarness::Step(3);
        Check(*root, name);
        return root;
    }
    void Check(GameObject& root, const std::string& name) {
        const auto png = Shoot(name);
        ASSERT_TRUE(png);
        ExpectTextInsideBoxes(root);
        std::vector<const Text*> texts;
        GlShotTest::DarkTextsBelow(root, texts);
        for (const Text* t : texts) EXPECT_GT(InkIn(*png, t->gameObject(), 1.8f), 3) << t->text();
    }
    static void CloseAll(std::initializer_list<GameObject*> roots) {
        for (GameObject* r : roots)
            if (r) GameObject::Destroy(r);
        UiHarness::Step();
    }
};

TEST_P(RunningTheCompanyScreenshotTest, EachScreenShowsItsTextsInsideTheirBoxes) {
    GameObject* staff = ShootScreen(ScreenPaths::Staff, "staff");
    GameObject* regions = ShootScreen(ScreenPaths::RegionalOverview, "regional-staff");
    CloseAll({regions});
    GameObject* fuel = ShootScreen(ScreenPaths::FuelStock, "fuel-buy");
    ASSERT_TRUE(UiHarness::Click("FuelStockPanel/Sheet/SellTab"));
    ASSERT_TRUE(UiHarness::Click("FuelStockPanel/Sheet/SellPage/Max"));
    Check(*fuel, "fuel-sell");
    CloseAll({fuel});
    GameObject* costs = ShootScreen(ScreenPaths::CostItems, "cost-items");
    CloseAll({costs, staff});

    gm->routePlan.airports = {gm->routes[0][0].airports[0], gm->routes[0][0].airports[1], -1};
    CloseAll({ShootScreen(ScreenPaths::RouteNotice, "route-notice")});

    GameObject* grid = ShootScreen(ScreenPaths::MilestoneRewards, "milestones");
    ASSERT_TRUE(UiHarness::Click("MilestoneRewardScreen/Sheet/Track0/Milestone0/ClaimButton"));
    Check(*grid, "milestone-claimed");
    CloseAll({grid});

    // A rival's staff: figures only.
    gm->selection.viewedCompany = 1;
    CloseAll({ShootScreen(ScreenPaths::Staff, "staff-rival")});
}

INSTANTIATE_TEST_SUITE_P(Sizes, RunningTheCompanyScreenshotTest, gltest::BothSizes(), gltest::SizeName);

#endif

}  // namespace
