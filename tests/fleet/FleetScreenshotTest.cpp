// The acquisition screens of a new game in 2000 drawn by OpenGL under Xvfb (the
// gl tests, which set VELMORA_GL_TEST=1 and the window size in
// VELMORA_GL_SIZE; skipped elsewhere): each screen saved as a PNG file (in
// VELMORA_SCREENSHOT_DIR when set, to be looked at) and checked for its light
// sheet and the ink of its heading and figures.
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
#include "fleet/FleetScreens.h"
#include "simulation/NewGameSetup.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/MessagePopup.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

// Plays one purchase from the card list to the order popup, then opens the shop, and compares
// saved pictures with the live scene. SetUp opens a window and starts a seeded game; the test
// clicks its way along by object path and calls Shoot at each stop. InkIn and ExpectLightSheet
// take an object's corners from the scene as it is now and read those pixels in the picture, so
// they have to follow their Shoot before anything moves. The clicks build on one another, which
// fixes their order.
class FleetScreenshotTest : public StateTest {
protected:
    void SetUp() override {
        const char* on = std::getenv("VELMORA_GL_TEST");
        if (!on || std::string(on) != "1") GTEST_SKIP() << "runs under the gl test (Xvfb) only";
        // The window after the engine's reset, which puts the screen size back to 1280 x 720.
        StateTest::SetUp();
        sdl::WindowOptions options;
        options.vsync = false;
        options.allowOffscreen = true;  // it takes pictures: no display needed where SDL draws off screen
        // A value such as 1920x1080 fills both fields; when the variable is unset, the defaults of
        // WindowOptions stay. The same two numbers later go into the file names.
        if (const char* size = std::getenv("VELMORA_GL_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
        ASSERT_TRUE(sdl::Window::Open(options)) << "no window under the gl test";
        // Seeded before the game starts, so that random draws made during the set-up repeat from
        // run to run and the pictures can be compared.
        Random::SeedForTests(7);
        gm = &Start();
        NewGameChoices choices;
        choices.startYear = 2000;
        ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
        gm->companyMoney[0] = 50'000'000;
        gm->tutorialActive = false;  // every card and button usable
        FleetScreens::Register();
        MessagePopup::RegisterPrefab();
        size_ = std::to_string(options.width) + "x" + std::to_string(options.height);
        UiHarness::Step();
    }
    // GoogleTest calls this after a skipped or failed SetUp too, when there may be no window. The
    // game state goes first, while the window is still open.
    void TearDown() override {
        StateTest::TearDown();
        sdl::Window::Close();
    }

    // Each call moves the game on by three frames of 1/30 s, a tenth of a second in all, so
    // animations advance while it runs. The picture returned is decoded from the written file,
    // which puts the saved PNG itself under test.
    std::shared_ptr<Texture2D> Shoot(const std::string& name) {
        const char* kept = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::string dir = kept ? std::string(kept) : Application::persistentDataPath();
        std::filesystem::create_directories(dir);
        const std::string file = dir + "/fleet-" + name + "-" + size_ + ".png";
        for (int i = 0; i < 3; ++i) {
            sdl::Window::PumpEvents();
            Runtime::Step(1.0 / 30.0);
            Renderer::RenderFrame();
            // Saved after drawing and before Present: once the buffers are swapped, OpenGL no
            // longer guarantees what the back buffer holds.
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
    // Scene y grows upwards while row 0 of the pixels is the top one, hence the flip: in a picture
    // 720 high, y = 719 reads row 0 and y = 0 reads row 719. Nothing is clamped, so the point must
    // lie inside the picture. Pixels are four bytes wide and the fourth is dropped.
    static Rgb At(const Texture2D& t, float x, float y) {
        const int px = static_cast<int>(x), py = t.height() - 1 - static_cast<int>(y);
        const auto* p =
            &t.pixels()[(static_cast<size_t>(py) * static_cast<size_t>(t.width()) + static_cast<size_t>(px)) * 4];
        return {p[0], p[1], p[2]};
    }
    // The weights add up to ten, so white gives 255 and black 0, while pure blue gives only 25 and
    // counts as dark.
    static int Luma(Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }
    // Dark pixels (text ink on the light sheet) inside an object's rectangle.
    static int InkIn(const Texture2D& t, const std::string& path) {
        GameObject* o = UiHarness::Find(path);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. A
        // missing object is reported and counts as no ink.
        EXPECT_NE(o, nullptr) << path;
        if (!o) return 0;
        // Corner 0 is the lower left and corner 2 the upper right. The loops leave out the border:
        // corners at 10 and 50 scan 11 to 48.
        const auto c = o->rectTransform()->GetWorldCorners();
        int ink = 0;
        for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y) - 1; ++y)
            for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x) - 1; ++x)
                if (Luma(At(t, static_cast<float>(x), static_cast<float>(y))) < 120) ++ink;
        return ink;
    }
    // The sheet of a screen is light just below the middle of its upper edge.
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

TEST_F(FleetScreenshotTest, EachScreenOfBuyingAndLeasing) {
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftPurchaseScreen"));
    UiHarness::Step(20);
    auto png = Shoot("purchase");
    ASSERT_TRUE(png);
    ExpectLightSheet(*png, "AircraftPurchaseScreen/Sheet");
    EXPECT_GT(InkIn(*png, "AircraftPurchaseScreen/Sheet/Heading"), 200) << "the heading is drawn";
    GameObject* content = UiHarness::Find("AircraftPurchaseScreen/Sheet/CardList/Content");
    ASSERT_NE(content, nullptr);
    // The name of the first card is read from the scene, so the test does not depend on which type
    // heads the list.
    const std::string card = "AircraftPurchaseScreen/Sheet/CardList/Content/" + content->transform().GetChild(0)->gameObject().name();
    EXPECT_GT(InkIn(*png, card + "/Front/Name"), 100) << "the card's name is drawn";

    Click(card + "/Front");
    UiHarness::Step(10);
    png = Shoot("purchase-back");
    EXPECT_GT(InkIn(*png, card + "/Back/Seats"), 60) << "the turned card reads the right way round";

    Click(card + "/Back/ChooseButton");
    png = Shoot("detail");
    EXPECT_GT(InkIn(*png, "PurchaseDetailPanel/Sheet/Figures"), 300);

    Click("PurchaseDetailPanel/Sheet/BuyButton");
    UiHarness::Step(2);
    png = Shoot("cabin");
    // Checked before ExpectLightSheet, which uses the object it finds without a null check.
    ASSERT_TRUE(UiHarness::Find("CabinLayoutScreen"));
    ExpectLightSheet(*png, "CabinLayoutScreen/Sheet");
    EXPECT_GT(InkIn(*png, "CabinLayoutScreen/Sheet/TotalSeats"), 50);

    Click("CabinLayoutScreen/Sheet/BusinessGroup/SetUpButton");
    png = Shoot("seat-class");
    EXPECT_GT(InkIn(*png, "CabinLayoutScreen/Sheet/SeatClassPanel/Card/Size"), 50);
    Click("CabinLayoutScreen/Sheet/SeatClassPanel/Card/CloseButton");

    Click("CabinLayoutScreen/Sheet/ConfirmButton");
    UiHarness::Step();
    Click("AircraftOptionsScreen/Sheet/Row2");
    Click("AircraftOptionsScreen/Sheet/Row3");
    png = Shoot("options");
    ExpectLightSheet(*png, "AircraftOptionsScreen/Sheet");
    EXPECT_GT(InkIn(*png, "AircraftOptionsScreen/Sheet/Row0/Name"), 100);

    Click("AircraftOptionsScreen/Sheet/NextButton");
    Click("AircraftOrderPanel/Sheet/PlusButton");
    Click("AircraftOrderPanel/Sheet/PlusButton");
    png = Shoot("order");
    EXPECT_GT(InkIn(*png, "AircraftOrderPanel/Sheet/Total"), 100);

    Click("AircraftOrderPanel/Sheet/ConfirmButton");
    UiHarness::Step(3);
    // No pixels are checked here, the picture is only kept to be looked at; the click on the
    // popup's button that follows fails if the popup did not come up.
    Shoot("ordered");
    Click("MessagePopup/Window/Plate/Ok");
    UiHarness::Step(2);

    ASSERT_TRUE(UiHarness::Open("fleet/AircraftShopScreen"));
    UiHarness::Step(60);
    png = Shoot("shop");
    ExpectLightSheet(*png, "AircraftShopScreen/Sheet");
    EXPECT_GT(InkIn(*png, "AircraftShopScreen/Sheet/Heading"), 200);
}

#endif

}  // namespace
