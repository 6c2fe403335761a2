// The aircraft assignment, route service and batch edit screens over a route
// of a new game in 2000, drawn by OpenGL under Xvfb (the gl tests, which set
// VELMORA_GL_TEST=1 and the window size in VELMORA_GL_SIZE; skipped
// elsewhere): each saved as a PNG file (in VELMORA_SCREENSHOT_DIR when set, to
// be looked at) and checked for its light sheet and the ink of its texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/UiHarness.h"
#include "routes/MultiLegRouteScreen.h"
#include "routes/NewRouteScreen.h"
#include "routes/RouteBatchEditScreen.h"
#include "scenes3d/ModelViews.h"
#include "simulation/NewGameSetup.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"
#include "state/StateTest.h"
#include "ui/MessagePopup.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

class RouteScreenshotTest : public StateTest {
protected:
    void SetUp() override {
        const char* on = std::getenv("VELMORA_GL_TEST");
        if (!on || std::string(on) != "1") GTEST_SKIP() << "runs under the gl test (Xvfb) only";
        StateTest::SetUp();
        sdl::WindowOptions options;
        options.vsync = false;
        options.allowOffscreen = true;
        if (const char* size = std::getenv("VELMORA_GL_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
        ASSERT_TRUE(sdl::Window::Open(options)) << "no window under the gl test";
        Random::SeedForTests(7);
        gm = &Start();
        NewGameChoices choices;
        choices.startYear = 2000;
        ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
        gm->tutorialActive = false;
        NewRouteScreen::RegisterPrefab();
        MultiLegRouteScreen::RegisterPrefab();
        RouteBatchEditScreen::RegisterPrefab();
        MessagePopup::RegisterPrefab();
        ModelViews::Register();
        size_ = std::to_string(options.width) + "x" + std::to_string(options.height);

        // A route between two airports of different countries, flown by one
        // aircraft, and three idle aircraft to choose from.
        int a = -1, b = -1;
        for (int i = 1; i < GameConstants::AirportSlots && b < 0; ++i)
            for (int j = i + 1; j < GameConstants::AirportSlots && b < 0; ++j)
                if (gm->airports[i].country != gm->airports[j].country && gm->GetDistance(i, j) > 2000 &&
                    gm->GetDistance(i, j) < 3000) {
                    a = i;
                    b = j;
                }
        ASSERT_GE(b, 0);
        int type = -1;
        for (int t = 0; t < GameConstants::AircraftTypeCount && type < 0; ++t)
            if (gm->aircraftTypes[t].cabinClasses >= 2 && gm->aircraftTypes[t].range > 6000 && t != 94) type = t;
        ASSERT_GE(type, 0);
        gm->companyMoney[0] = 2'000'000'000;
        for (int n = 0; n < 4; ++n) ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 0, type, 1));
        RouteOps::RecountAll(*gm);
        ASSERT_TRUE(RouteOps::OpenRoute(*gm, 0, 0, {a, b}, gm->fleetCount[0] - 1));
        RouteOps::RecountAll(*gm);
        gm->selectedRoute = gm->routeCount[0] - 1;
        gm->routeEditFlag = false;
        UiHarness::Step();
    }
    void TearDown() override {
        StateTest::TearDown();
        sdl::Window::Close();
    }

    std::shared_ptr<Texture2D> Shoot(const std::string& name) {
        const char* kept = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::string dir = kept ? std::string(kept) : Application::persistentDataPath();
        std::filesystem::create_directories(dir);
        const std::string file = dir + "/routes-" + name + "-" + size_ + ".png";
        for (int i = 0; i < 3; ++i) {
            sdl::Window::PumpEvents();
            Runtime::Step(1.0 / 30.0);
            Renderer::RenderFrame();
            if (i == 2) {
                EXPECT_TRUE(Renderer::SaveScreenshot(file));
            }
            sdl::Window::Present();
        }
        std::printf("wrote %s\n", file.c_str());
        return Texture2D::LoadPng(file);
    }

    struct Rgb {
        int r, g, b;
    };
    static Rgb At(const Texture2D& t, float x, float y) {
        const int px = static_cast<int>(x), py = t.height() - 1 - static_cast<int>(y);
        const auto* p =
            &t.pixels()[(static_cast<size_t>(py) * static_cast<size_t>(t.width()) + static_cast<size_t>(px)) * 4];
        return {p[0], p[1], p[2]};
    }
    static int Luma(Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }
    static int InkIn(const Texture2D& t, const std::string& path) {
        GameObject* o = UiHarness::Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return 0;
        const auto c = o->rectTransform()->GetWorldCorners();
        int ink = 0;
        for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y) - 1; ++y)
            for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x) - 1; ++x)
                if (Luma(At(t, static_cast<float>(x), static_cast<float>(y))) < 120) ++ink;
        return ink;
    }
    static void ExpectLightSheet(const Texture2D& t, const std::string& sheet) {
        const auto c = UiHarness::Find(sheet)->rectTransform()->GetWorldCorners();
        EXPECT_GT(Luma(At(t, (c[1].x + c[2].x) / 2, c[1].y - 8)), 220) << sheet;
    }
    static void Click(const std::string& path) {
        ASSERT_TRUE(UiHarness::Click(path)) << path;
        UiHarness::Step();
    }

    GameManager* gm = nullptr;
    std::string size_;
};

TEST_F(RouteScreenshotTest, AssignmentServiceAndBatchEdit) {
    ASSERT_TRUE(UiHarness::Open(NewRouteScreen::PrefabPath));
    UiHarness::Step(3);
    Click("CandidateRow1/Toggle");
    auto png = Shoot("assign");
    ASSERT_TRUE(png);
    ExpectLightSheet(*png, "NewRouteScreen/Panel/Window");
    EXPECT_GT(InkIn(*png, "NewRouteScreen/Panel/Window/Airports"), 150) << "the route's airports";
    EXPECT_GT(InkIn(*png, "CandidateRow0/Name"), 60) << "a candidate's type";
    EXPECT_GT(InkIn(*png, "NewRouteScreen/Panel/Window/Detail/Range"), 30) << "the aircraft's figures";
    GameObject::Destroy(UiHarness::Find("NewRouteScreen"));
    UiHarness::Step();

    ASSERT_TRUE(UiHarness::Open(MultiLegRouteScreen::PrefabPath));
    UiHarness::Step(2);
    Click("OptionCell0");
    Click("OptionCell5");
    Click("Slot0");
    Click("Item13");
    Click("Slot1");
    Click("Item20");
    png = Shoot("service");
    ExpectLightSheet(*png, "MultiLegRouteScreen/Panel/Window");
    EXPECT_GT(InkIn(*png, "MultiLegRouteScreen/Panel/Window/Summary"), 150);
    Click("Slot1");
    png = Shoot("catalogue");
    Click("ClosePage");
    GameObject::Destroy(UiHarness::Find("MultiLegRouteScreen"));
    UiHarness::Step();

    ASSERT_TRUE(UiHarness::Open(RouteBatchEditScreen::PrefabPath));
    UiHarness::Step(2);
    Click("Class0/Stepper3");
    Click("Class1/Level2");
    png = Shoot("batch");
    ExpectLightSheet(*png, "RouteBatchEditScreen/Panel/Window");
    EXPECT_GT(InkIn(*png, "Class0/Value"), 40) << "a class's change";
}

#endif

}  // namespace
