// The world scene with the HUD and the status bar drawn by OpenGL under Xvfb
// (the gl test, which sets VELMORA_GL_TEST=1; skipped elsewhere), in a window
// of 1280 x 720 and of 1920 x 1080: every text of the HUD and the bar fits its
// box in the real font, and the picture shows the bar, the figures and the
// buttons. The PNG files are kept in the data folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/WorldWindowFixture.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

using gltest::Size;

class WorldScreenshotTest : public gltest::WorldWindowTest {
protected:
    std::shared_ptr<Texture2D> Shoot(const std::string& file) {
        auto png = gltest::Shoot(file);
        std::printf("wrote %s\n", file.c_str());
        return png;
    }
};

int Luma(const Texture2D& t, Vector2 p) {
    const Color c = t.GetPixel(static_cast<int>(p.x), t.height() - 1 - static_cast<int>(p.y));
    return static_cast<int>((c.r * 0.3f + c.g * 0.6f + c.b * 0.1f) * 255);
}

// The bright and the dark pixels inside an object's box: text shows as both.
std::pair<int, int> Ink(const Texture2D& t, const GameObject& o) {
    const auto c = o.rectTransform()->GetWorldCorners();
    int bright = 0, dark = 0;
    for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y) - 1; ++y)
        for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x) - 1; ++x) {
            const int l = Luma(t, {static_cast<float>(x), static_cast<float>(y)});
            bright += l > 200;
            dark += l < 110;
        }
    return {bright, dark};
}

TEST_P(WorldScreenshotTest, DateCashValueNameAndEveryButtonAreLegibleAndUnclipped) {
    NewStandardGame();
    Step(20);  // the level window has faded in
    ASSERT_EQ(Screen::width(), GetParam().width);

    // Every label drawn fits its box: at the start of the month, with every
    // menu group open in turn, with the bar's menu out, in a rival's view and
    // while the month ends.
    int labels = 0;
    auto labelsFit = [&](const char* state) {
        SCOPED_TRACE(state);
        gltest::ExpectLabelsFit(labels);
    };
    labelsFit("the month begins");
    for (int g = 0; g < static_cast<int>(Hud().menuGroups.size()); ++g) {
        GameManager::instance()->currentMonth = 120;
        GameManager::instance()->airportStates[3].owner = 1;
        Hud().ToggleMenuGroup(g);
        Step(2);
        labelsFit("a menu group open");
    }
    Hud().OpenPanel(GameHud::NoPanel);
    Bar().OpenMenuPanel();
    Step(10);
    labelsFit("the bar's menu out");
    Bar().CloseMenu();
    Hud().ToggleRivalView();
    Step(2);
    labelsFit("a rival's view");
    Hud().ToggleRivalView();
    Hud().ShowWaitPanel();
    Step(2);
    labelsFit("the month ending");
    Hud().HideWaitPanel();
    GameManager::instance()->currentMonth = 0;
    GameManager::instance()->airportStates[3].owner = 0;
    Step(2);
    EXPECT_GT(labels, 100);

    // Into $VELMORA_SCREENSHOT_DIR (the build folder under ctest) when set, to be looked at.
    const char* kept = std::getenv("VELMORA_SCREENSHOT_DIR");
    const std::string folder = kept && *kept ? kept : Application::persistentDataPath();
    const std::string file = folder + "/world-" + std::to_string(GetParam().width) + ".png";
    auto png = Shoot(file);
    ASSERT_TRUE(png);
    // The bar's dark plate behind white figures; white buttons with teal captions.
    for (const char* path : {"StatusBar/Bar/Name", "StatusBar/OwnPanel/Cash", "StatusBar/Bar/Figures/Value"}) {
        const auto [bright, dark] = Ink(*png, *UiHarness::Find(path));
        EXPECT_GT(bright, 60) << path << ": white text";
        EXPECT_GT(dark, 200) << path << ": on the dark bar";
    }
    for (const char* path : {"HudRoot/GameHud/MenuBar/NextMonth", "HudRoot/GameHud/Date/Year",
                             "HudRoot/GameHud/MapButtons/RouteDisplay", "HudRoot/GameHud/MenuBar/Network/Header"}) {
        const auto [bright, dark] = Ink(*png, *UiHarness::Find(path));
        EXPECT_GT(bright, 100) << path;
        EXPECT_GT(dark, 60) << path << ": the caption is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldScreenshotTest, gltest::BothSizes(), gltest::WidthName);

#endif

}  // namespace
