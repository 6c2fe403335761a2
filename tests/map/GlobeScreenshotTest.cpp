// The globe of a world grown for twenty years, drawn by OpenGL under Xvfb (the
// gl test, which sets VELMORA_GL_TEST=1; skipped elsewhere): the whole globe
// with its arcs at 1280 x 720 and 1920 x 1080, Europe zoomed in with its
// labels, and the globe played with SDL's own mouse events (a drag, the wheel,
// a click on a marker). The pictures are written to the data folder and
// checked for the globe, its land and sea, arcs shown in front and hidden
// behind it, and ink.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/SimRunner.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/WorldText.h"
#include "map/AirportLabel.h"
#include "map/GlobeMap.h"
#include "map/GlobePlaces.h"
#include "map/GlobePrefabs.h"
#include "map/WorldMapCamera.h"
#include "persistence/GameFiles.h"
#include "state/GameManager.h"
#include "support/SimRun.h"
#ifdef VELMORA_HAS_SDL
#include <SDL.h>

#include "engine/sdl/SdlPlatform.h"
#endif

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

#ifdef VELMORA_HAS_SDL

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Texture2D& t, float x, float y) {  // window pixels from the lower left
    const int px = static_cast<int>(x), py = t.height() - 1 - static_cast<int>(y);
    const auto* p = &t.pixels()[(static_cast<size_t>(py) * static_cast<size_t>(t.width()) + static_cast<size_t>(px)) * 4];
    return {p[0], p[1], p[2]};
}

// The world network's muted ink over the sea or the land: paler than either.
bool NetworkInk(Rgb c) { return c.r > 95 && c.g > 110 && c.b > 120 && std::abs(c.r - c.b) < 70; }
bool Sea(Rgb c) { return c.b > c.r + 40 && c.b > c.g; }
bool Land(Rgb c) { return c.g > c.b + 5 || (c.r > 150 && c.g > 150 && c.b > 150); }

class GlobeScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        const char* on = std::getenv("VELMORA_GL_TEST");
        if (!on || std::string(on) != "1") GTEST_SKIP() << "runs under the gl test (Xvfb) only";
        // Twenty years with 24 rivals, saved as `velmora sim --save` saves it, and loaded back.
        velmora::app::SimOptions options;
        options.months = 240;
        options.seed = 2;
        options.report = velmora::app::SimReport::None;
        options.game.rivals = 24;
        options.game.difficulty = 2;
        options.saveFile = engine::Application::persistentDataPath() + "/globe-20-years.dat";
        const SimRun run = RunSimFresh(options);
        ASSERT_EQ(run.status, 0) << run.err;
        gm = GameManager::instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(GameFiles::LoadFromFile(*options.saveFile).ok());
        // The rival with the most routes is viewed: its arcs in its highlight, the network muted.
        gm->selection.viewedCompany = 1;
        for (int c = 1; c < gm->CompanyLimit(); ++c)
            if (gm->CompanyActive(c) && gm->routeCount[static_cast<size_t>(c)] >
                                            gm->routeCount[static_cast<size_t>(gm->selection.viewedCompany)])
                gm->selection.viewedCompany = c;
        gm->qualityLevel = 0;
        gm->highQuality = true;
        // A new game starts its tutorial, which holds the camera still; the game is played past it.
        gm->tutorialActive = false;
    }
    void TearDown() override {
        engine::Runtime::ResetForTests();
        GameManager::ResetStaticsForTests();
        engine::sdl::Window::Close();
    }

    GlobeMap* OpenGlobe(int width, int height) {
        if (root) {
            GameObject::Destroy(root);
            engine::Runtime::Step(1.0 / 30.0);
            engine::sdl::Window::Close();
        }
        engine::sdl::WindowOptions window;
        window.width = width;
        window.height = height;
        window.vsync = false;
        window.allowOffscreen = true;  // it takes pictures: no display needed where SDL draws off screen
        EXPECT_TRUE(engine::sdl::Window::Open(window)) << "no window under the gl test";
        GlobePrefabs::Register();
        root = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
        engine::Runtime::Step(1.0 / 30.0);
        return root->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
    }

    // Into $VELMORA_SCREENSHOT_DIR (the build folder under ctest) when set, to be looked at.
    std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
        const char* dir = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::string file = (dir && *dir ? std::string(dir) : engine::Application::persistentDataPath()) + "/" + name;
        for (int i = 0; i < 2; ++i) {
            engine::sdl::Window::PumpEvents();
            engine::Runtime::Step(1.0 / 30.0);
            engine::Renderer::RenderFrame();
            if (i == 1) {
                EXPECT_TRUE(engine::Renderer::SaveScreenshot(file));
            }
            engine::sdl::Window::Present();
        }
        std::printf("wrote %s\n", file.c_str());
        return engine::Texture2D::LoadPng(file);
    }

    WorldMapCamera& Control() const {
        return *root->transform().Find("CameraPivot")->gameObject().GetComponent<WorldMapCamera>();
    }

    int CentralEurope() const { return ::CentralEurope(*gm); }

    GameManager* gm = nullptr;
    GameObject* root = nullptr;
};

TEST_F(GlobeScreenshotTest, TheWholeGlobeShowsLandSeaAndArcsHiddenBehindIt) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        GlobeMap* map = OpenGlobe(width, height);
        ASSERT_NE(map, nullptr);
        ASSERT_GT(map->routeLines.size(), 50u);
        ASSERT_GT(map->networkLines.size(), 500u);
        auto png = Shoot("globe-" + std::to_string(width) + ".png");
        ASSERT_TRUE(png);
        ASSERT_EQ(png->width(), width);
        engine::Camera& camera = *engine::Camera::main();

        // The globe fills the window's height, centred; beyond it, dark space.
        int sea = 0, land = 0;
        for (int y = height / 8; y < height * 7 / 8; y += 9)
            for (int x = width / 2 - height / 3; x < width / 2 + height / 3; x += 9) {
                const Rgb c = At(*png, static_cast<float>(x), static_cast<float>(y));
                sea += Sea(c);
                land += Land(c);
            }
        // The grown world's network arcs cover much of North America, which
        // faces the camera: the land that shows between them is the smaller share.
        EXPECT_GT(sea, 400);
        EXPECT_GT(land, 300);
        const Rgb space = At(*png, 4, 4);
        EXPECT_LT(space.r + space.g + space.b, 60);

        // Arcs hidden where the globe stands between them and the camera: drawn
        // again with only the network arcs that lie wholly behind the globe or
        // wholly in front of it, each point is checked for the network's ink.
        const float radius = 1.5f;
        const Vector3 eye = camera.transform().position();
        const Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
        auto behind = [&](Vector3 p) {  // the ray from the eye meets the sphere before the point
            const Vector3 d = p - eye;
            const float len = d.magnitude();
            const float b = Vector3::Dot(eye, d / len), disc = b * b - (eye.sqrMagnitude() - radius * radius);
            return disc > 0.02f && -b - std::sqrt(disc) < len - 0.05f;
        };
        auto onScreen = [&](Vector3 s) {
            return s.x > 3 && s.y > 3 && s.x < static_cast<float>(width) - 3 && s.y < static_cast<float>(height) - 3;
        };
        std::vector<Vector3> hiddenPoints, shownPoints;
        std::vector<GameObject*> hiddenLines, shownLines;
        for (const auto& c : map->routeContainers) c->SetActive(false);
        for (const auto& line : map->networkLines) {
            const auto& points = line->points();
            int back = 0;
            for (const Vector3& p : points) back += behind(p);
            const bool allBehind = back == static_cast<int>(points.size()) - 0;
            const bool allFront = back == 0 && Vector3::Dot(points[7], -camera.transform().forward()) > 0.5f;
            line->gameObject().SetActive(false);
            if (!allBehind && !allFront) continue;
            (allBehind ? hiddenLines : shownLines).push_back(&line->gameObject());
            for (size_t i = 2; i + 2 < points.size(); ++i) {
                const Vector3 s = camera.WorldToScreenPoint(points[i]);
                const float fromCentre = Vector2(s.x - centre.x, s.y - centre.y).magnitude();
                if (!onScreen(s) || (allBehind && fromCentre > static_cast<float>(height) * 0.45f)) continue;
                (allBehind ? hiddenPoints : shownPoints).push_back(s);
            }
        }
        // The arcs behind alone, then the arcs in front alone.
        for (GameObject* o : hiddenLines) o->SetActive(true);
        auto back = Shoot("globe-behind-" + std::to_string(width) + ".png");
        for (GameObject* o : hiddenLines) o->SetActive(false);
        for (GameObject* o : shownLines) o->SetActive(true);
        auto front = Shoot("globe-front-" + std::to_string(width) + ".png");
        ASSERT_TRUE(back && front);
        int hiddenInk = 0, shownInk = 0;
        for (const Vector3& s : hiddenPoints) hiddenInk += NetworkInk(At(*back, s.x, s.y));
        for (const Vector3& s : shownPoints) shownInk += NetworkInk(At(*front, s.x, s.y));
        ASSERT_GT(hiddenPoints.size(), 100u);
        ASSERT_GT(shownPoints.size(), 100u);
        EXPECT_LT(hiddenInk * 50, static_cast<int>(hiddenPoints.size())) << hiddenInk << " of " << hiddenPoints.size();
        EXPECT_GT(shownInk * 10, static_cast<int>(shownPoints.size()) * 8) << shownInk << " of " << shownPoints.size();
    }
}

TEST_F(GlobeScreenshotTest, EuropeZoomedInShowsItsMarkersOnLandWithLegibleLabels) {
    GlobeMap* map = OpenGlobe(1280, 720);
    ASSERT_NE(map, nullptr);
    engine::Camera& camera = *engine::Camera::main();
    // The camera turns to central Europe and zooms in until its labels show.
    Control().TurnToAirport(CentralEurope(), 0.1f);
    engine::Runtime::StepFrames(5);
    camera.SetFieldOfView(9);
    map->ApplyLineWidths();
    engine::Runtime::StepFrames(2);
    ASSERT_TRUE(Control().LabelsShown()) << Control().visibleAirportCount << " airports on the screen";
    auto png = Shoot("globe-europe.png");
    ASSERT_TRUE(png);

    // Markers of Europe on land: the ground just beside each visible marker is land, not sea.
    int onLand = 0, seen = 0;
    for (int a = 0; a < GameConstants::AirportsInUse; ++a) {
        const Vector3 s = camera.WorldToScreenPoint(*map->MarkerPosition(a));
        if (s.z > 2.5f || s.x < 40 || s.y < 40 || s.x > 1240 || s.y > 680) continue;
        ++seen;
        int landAround = 0;
        for (const auto& [dx, dy] : {std::pair{-9, 0}, std::pair{9, 0}, std::pair{0, 9}, std::pair{0, -9}})
            landAround += Land(At(*png, s.x + static_cast<float>(dx), s.y + static_cast<float>(dy)));
        onLand += landAround >= 1;
    }
    ASSERT_GT(seen, 20);
    EXPECT_GT(onLand * 10, seen * 8) << onLand << " of " << seen;

    // Label names: white ink with a dark shadow under it, a line of text tall.
    int white = 0;
    for (const auto& label : map->labels) {
        if (label->name() == GlobeMap::IdleLabelName) continue;
        const Vector3 s = camera.WorldToScreenPoint(label->transform().Find("Name")->position());
        if (s.x < 60 || s.y < 20 || s.x > 1220 || s.y > 700) continue;
        for (int dy = -10; dy <= 10; ++dy)
            for (int dx = -30; dx <= 30; ++dx) {
                const Rgb c = At(*png, s.x + static_cast<float>(dx), s.y + static_cast<float>(dy));
                white += c.r > 235 && c.g > 235 && c.b > 235;
            }
    }
    EXPECT_GT(white, 800);
}

// Takes the airports the camera selects on the globe.
class SelectionProbe : public engine::Behaviour {
public:
    std::vector<int> selected;
    void SelectAirport(int airport) { selected.push_back(airport); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table =
            engine::MessageTable::For<SelectionProbe>().On("SelectAirport", &SelectionProbe::SelectAirport);
        return table;
    }
};

// Events as the window system sends them: window points from the upper left.
void PushMouse(Uint32 type, Vector2 pixel) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(pixel.x), y = engine::Screen::height() - static_cast<int>(pixel.y);
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void PushWheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::sdl::Window::PumpEvents();
        engine::Runtime::Step(1.0 / 30.0);
    }
}

// The point of the globe's surface under a window pixel.
std::optional<Vector3> GroundUnder(const engine::Camera& camera, Vector2 pixel) {
    for (const auto& hit : engine::Physics::RaycastAll(camera.ScreenPointToRay(pixel)))
        if (hit.transform->gameObject().CompareTag(GlobeMap::GlobeTag)) return hit.point;
    return std::nullopt;
}

TEST_F(GlobeScreenshotTest, PlayedWithTheMouseTheGlobeTurnsZoomsAndSelectsAMarker) {
    gm->selection.viewedCompany = 0;  // a rival's markers only drag the globe
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        const std::string size = std::to_string(width);
        const float scale = static_cast<float>(width) / 1280;
        GlobeMap* map = OpenGlobe(width, height);
        ASSERT_NE(map, nullptr);
        auto* probe = map->gameObject().AddComponent<SelectionProbe>();
        engine::Camera& camera = *engine::Camera::main();
        WorldMapCamera& control = Control();
        control.TurnToAirport(CentralEurope(), 0.1f);
        Frames(5);

        // A drag to the right and up, from over Europe: the ground that was under the pointer goes with it.
        const Vector2 middle{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
        const Vector2 from = middle, to = middle + Vector2{150, 40} * scale;
        const std::optional<Vector3> ground = GroundUnder(camera, from);
        ASSERT_TRUE(ground);
        PushMouse(SDL_MOUSEMOTION, from);
        PushMouse(SDL_MOUSEBUTTONDOWN, from);
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            PushMouse(SDL_MOUSEMOTION, Vector2::Lerp(from, to, static_cast<float>(i) / 8));
            Frames(1);
        }
        PushMouse(SDL_MOUSEBUTTONUP, to);
        Frames(40);
        const Vector3 moved = camera.WorldToScreenPoint(*ground);
        EXPECT_GT(moved.x, from.x + 80 * scale);
        EXPECT_GT(moved.y, from.y + 20 * scale);
        Shoot("globe-play-drag-" + size + ".png");

        // The wheel, a notch every other frame, zooms in until few enough airports are on the screen to be labelled.
        PushMouse(SDL_MOUSEMOTION, middle);
        for (int i = 0; i < 60 && !control.LabelsShown(); ++i) {
            PushWheel(1);
            Frames(2);
        }
        ASSERT_TRUE(control.LabelsShown()) << camera.fieldOfView();
        EXPECT_LT(camera.fieldOfView(), 31);
        Frames(3);
        ASSERT_TRUE(Shoot("globe-play-zoom-" + size + ".png"));

        // A click on the labelled marker nearest the middle selects its airport.
        int nearest = -1;
        float best = 1e9f;
        for (const int a : control.visibleAirports) {
            const Vector3 s = camera.WorldToScreenPoint(*map->MarkerPosition(a));
            const float d = (Vector2(s.x, s.y) - middle).magnitude();
            if (d < best) best = d, nearest = a;
        }
        ASSERT_GE(nearest, 0);
        const Vector3 s = camera.WorldToScreenPoint(*map->MarkerPosition(nearest));
        PushMouse(SDL_MOUSEMOTION, {s.x, s.y});
        PushMouse(SDL_MOUSEBUTTONDOWN, {s.x, s.y});
        PushMouse(SDL_MOUSEBUTTONUP, {s.x, s.y});
        Frames(3);
        EXPECT_EQ(probe->selected, std::vector<int>{nearest});
    }
}

#endif

}  // namespace
