// The world map's own panels drawn by OpenGL under Xvfb (the gl test; skipped
// elsewhere) at 1280 x 720 and 1920 x 1080: two airports picked with the info
// panel in, stop mode with its caption, and both pages of the month-transition
// window; every text fits its box. The PNG files are kept for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Text.h"
#include "map/AirportListView.h"
#include "map/GlobeMap.h"
#include "map/MapViewController.h"
#include "map/WorldMapCamera.h"
#include "state/GlobalRegistry.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"
#include "ui/WorldWindowFixture.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

using gltest::Size;

class MapPicksScreenshotTest : public gltest::WorldWindowTest {
protected:
    std::string File(const char* name) const {
        // Into $VELMORA_SCREENSHOT_DIR (the build folder under ctest) when set, to be looked at.
        const char* kept = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::string folder = kept && *kept ? kept : Application::persistentDataPath();
        return folder + "/" + name + "-" + std::to_string(GetParam().width) + ".png";
    }
    void Shoot(const char* name) {
        const std::string file = File(name);
        ASSERT_NE(gltest::Shoot(file), nullptr);
        std::printf("wrote %s\n", file.c_str());
    }
    // Every text shown on the canvas fits its box; one line unless it holds a line break.
    static void TextsFit(const char* canvasName, const char* state) {
        SCOPED_TRACE(state);
        GameObject* root = UiHarness::Find(canvasName);
        ASSERT_NE(root, nullptr);
        std::function<void(Transform&)> walk = [&](Transform& t) {
            if (!t.gameObject().activeInHierarchy()) return;
            if (auto* text = t.gameObject().GetComponent<Text>(); text && !text->text().empty()) {
                const float scale = Canvas::ScaleFactor();
                const TextLayout layout = text->Layout(scale);
                const Vector2 box = text->rectTransform()->size() * scale;
                if (text->text().find('\n') == std::string::npos) {
                    EXPECT_EQ(layout.lines.size(), 1u) << text->text() << " wraps";
                }
                EXPECT_LE(layout.width, box.x + 1) << text->text() << " is wider than its box";
                EXPECT_LE(layout.height, box.y + 1) << text->text() << " is taller than its box";
            }
            for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
        };
        walk(root->transform());
    }
    static int ByCode(const GameManager& gm, const char* code) {
        const auto found = AirportListView::Search(gm, code, AirportListView::ByCode);
        EXPECT_FALSE(found.empty()) << code;
        return found.empty() ? 0 : found.front();
    }
};

TEST_P(MapPicksScreenshotTest, PicksStopModeAndTheMonthWindowFitTheirBoxes) {
    GameManager& gm = NewStandardGame();
    Step(20);
    if (CompanyLevelPopup* popup = CompanyLevelPopup::instance()) GameObject::Destroy(&popup->gameObject());
    auto* globe = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    auto* camera = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera);
    ASSERT_NE(globe, nullptr);
    ASSERT_NE(camera, nullptr);
    const int london = ByCode(gm, "LHR"), newYork = ByCode(gm, "JFK"), losAngeles = ByCode(gm, "LAX");

    camera->TurnToAirport(london, 0.2f);
    camera->ZoomTo(30, 6);
    Step(30);
    globe->SelectAirport(london);
    globe->SelectAirport(newYork);
    Step(15);
    ASSERT_EQ(globe->pickB, newYork);
    TextsFit("GlobePickPanel", "two picks");
    Shoot("map-picks");

    globe->ToggleStopMode();
    globe->SelectAirport(losAngeles);
    Step(15);
    ASSERT_EQ(globe->pickC, losAngeles);
    EXPECT_NE(globe->captionText->text(), "");
    TextsFit("GlobePickPanel", "stop mode");
    Shoot("map-stop");

    ScreenBase::OpenScreenIfBuilt(ScreenPaths::MonthTransition);
    Step(24);
    auto* window = UiHarness::Find("MapViewController")->GetComponent<MapViewController>();
    ASSERT_EQ(window->page, 1);
    TextsFit("MapViewController", "first page");
    Shoot("month-window");
    window->FinishMonthView();
    Step(20);
    TextsFit("MapViewController", "second page");
    Shoot("month-window-page2");
}

INSTANTIATE_TEST_SUITE_P(Windows, MapPicksScreenshotTest, gltest::BothSizes(), gltest::WidthName);

#endif

}  // namespace
