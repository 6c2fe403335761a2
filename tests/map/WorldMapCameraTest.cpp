// The world-map camera over the real globe, driven through the pointer, the
// wheel and the keys with a manual clock: zooms, pinches and their line
// redraws, taps on markers and on the globe, the labels, the tutorial's gates
// and the turn to an airport; and the choice among several hit markers on a
// small scene of boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "engine/UiSupport.h"
#include "engine/WorldText.h"
#include "map/AirportLabel.h"
#include "map/GlobeMap.h"
#include "map/GlobePlaces.h"
#include "map/GlobePrefabs.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/StateTest.h"
#include "ui/TutorialTarget.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::UiHarness;
using engine::Vector2;
using engine::Vector3;

namespace {

// Takes the messages the camera sends the globe.
class GlobeProbe : public engine::Behaviour {
public:
    std::vector<int> selected;
    std::vector<int> panels;
    void SelectAirport(int airport) { selected.push_back(airport); }
    void ShowPanel(int kind) { panels.push_back(kind); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = engine::MessageTable::For<GlobeProbe>()
                                                      .On("SelectAirport", &GlobeProbe::SelectAirport)
                                                      .On("ShowPanel", &GlobeProbe::ShowPanel);
        return table;
    }
};

class FakeTutorial : public engine::Behaviour, public TutorialTarget {
public:
    int target = 0;
    int GetHintObject() const override { return target; }
};

class WorldMapCameraTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        UiHarness::Step();
        GlobePrefabs::Register();
        for (auto& flag : gm->airportFlag) flag = 1;
        gm->qualityLevel = 0;
        gm->highQuality = false;
    }

    // The globe panel as the world scene makes it, in a window of that width.
    void MakeGlobe(int width = 1280) {
        engine::Screen::SetSize(width, width * 9 / 16);
        // One route, whose line shows when the globe redraws its line widths.
        Route& route = gm->routes[0][0];
        route.kind = 0;
        route.airports = {1, 2};
        gm->routeCount[0] = 1;
        GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
        UiHarness::Step();
        map = root->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
        control = root->transform().Find("CameraPivot")->gameObject().GetComponent<WorldMapCamera>();
        camera = engine::Camera::main();
        probe = map->gameObject().AddComponent<GlobeProbe>();
        ASSERT_EQ(GlobalRegistry::mapCamera.get(), control);
        ASSERT_EQ(map->routeLines.size(), 1u);
        MarkLine();
    }

    // The route line's width is set off its kind's; the globe's redraw puts it back.
    void MarkLine() { map->routeLines.front()->SetWidth(0); }
    bool Redrawn() const { return map->routeLines.front()->width() == GlobeMap::WidthOf(GlobeMap::RouteArc); }

    // The rig turned at once as the turn to an airport ends.
    void Face(int airport) {
        control->transform().SetRotation(engine::Quaternion::LookRotation(-*map->MarkerPosition(airport)));
        const Vector3 e = control->transform().eulerAngles();
        control->WrapAngles(e.x, e.y);
    }
    void SetFov(float fov) {
        camera->SetFieldOfView(fov);
        UiHarness::Step(2);
    }
    Vector2 ScreenOf(int airport) const {
        const Vector3 s = camera->WorldToScreenPoint(*map->MarkerPosition(airport));
        return {s.x, s.y};
    }

    // The airport farthest from its nearest neighbour, away from the poles
    // (which the pitch limit keeps out of the middle): alone on the screen when zoomed in.
    int LoneAirport() const {
        int best = 0;
        float bestGap = 0;
        for (int a = 0; a < GameConstants::AirportsInUse; ++a) {
            if (std::fabs(gm->airports[static_cast<size_t>(a)].position[1]) > 40 * engine::math::kDeg2Rad) continue;
            float gap = 1e9f;
            const Vector3 p = *map->MarkerPosition(a);
            for (int b = 0; b < GlobeMap::MarkerCount; ++b)
                if (b != a) gap = std::min(gap, (*map->MarkerPosition(b) - p).magnitude());
            if (gap > bestGap) bestGap = gap, best = a;
        }
        return best;
    }

    // A fresh process, for a window of another size.
    void Restart() {
        engine::Runtime::ResetForTests();
        GameManager::ResetStaticsForTests();
        GlobalRegistry::ClearAll();
        SetUp();
    }

    GameManager* gm = nullptr;
    GlobeMap* map = nullptr;
    WorldMapCamera* control = nullptr;
    engine::Camera* camera = nullptr;
    GlobeProbe* probe = nullptr;
};

// From 60 to 6 at most 6 a frame: faster by one a frame, slower by one from
// the last third (below 24), never under 1, exactly on the target, and the
// route lines redrawn the frame after.
TEST_F(WorldMapCameraTest, ZoomSpeedsUpSlowsDownOverTheLastThirdAndEndsOnItsTarget) {
    MakeGlobe();
    SetFov(60);
    control->ZoomTo(6, 6);
    std::vector<float> seen;
    for (int frame = 0; frame < 14; ++frame) {
        UiHarness::Step();
        seen.push_back(camera->fieldOfView());
    }
    EXPECT_EQ(seen, (std::vector<float>{59, 57, 54, 50, 45, 39, 33, 27, 21, 16, 12, 9, 7, 6}));
    EXPECT_FALSE(Redrawn());
    UiHarness::Step();
    EXPECT_TRUE(Redrawn());
    UiHarness::Step(10);
    EXPECT_EQ(camera->fieldOfView(), 6);

    // A target of the same integer part is no zoom at all.
    MarkLine();
    SetFov(5.9f);
    control->ZoomTo(5, 6);
    UiHarness::Step(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 5.9f);
    EXPECT_FALSE(Redrawn());
}

// A second zoom takes over: the first does not keep pulling at the same field
// of view, so the new one's own speed limit holds and it ends on its target.
TEST_F(WorldMapCameraTest, ASecondZoomReplacesTheFirst) {
    MakeGlobe();
    SetFov(60);
    control->ZoomTo(6, 6);
    UiHarness::Step(5);
    const float from = camera->fieldOfView();
    ASSERT_LT(from, 55);
    control->ZoomTo(58, 3);
    float last = from;
    for (int frame = 0; frame < 40; ++frame) {
        UiHarness::Step();
        const float fov = camera->fieldOfView();
        EXPECT_GE(fov, last) << frame;
        EXPECT_LE(fov - last, 3.0f) << frame;
        last = fov;
    }
    EXPECT_EQ(camera->fieldOfView(), 58);
}

// The route lines are redrawn when a pinch ends across 20 going in or across
// 40 going out, and between the two only when the other band was left.
TEST_F(WorldMapCameraTest, APinchRedrawsTheRouteLinesWhenItEndsAcrossTheBand) {
    MakeGlobe();
    struct Row {
        float from, to;
        bool redraw;
    };
    const Row rows[] = {{25, 20, true}, {25, 35, false}, {35, 45, true}, {45, 21, false},
                        {21, 20, true}, {20, 15, false}, {39, 41, true}, {45, 25, false}};
    const Vector2 centre{640, 360};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to));
        SetFov(row.from);
        MarkLine();
        // The fingers move a little the right way, come to rest on the end, and lift.
        Input::QueuePinch(centre, row.to < row.from ? 4.0f : -4.0f, 0);
        UiHarness::Step();
        EXPECT_TRUE(control->pinching);
        camera->SetFieldOfView(row.to);
        UiHarness::Step();
        EXPECT_FALSE(control->pinching);
        EXPECT_EQ(Redrawn(), row.redraw);
    }
}

// The wheel and + and - pinch by canvas units: a notch zooms as far in a
// window of twice the pixels. Over the interface the wheel is not the globe's.
TEST_F(WorldMapCameraTest, WheelAndKeysZoomByCanvasUnits) {
    const float sin60 = std::sin(60 * engine::math::kDeg2Rad), sin30 = 0.5f;
    struct Row {
        const char* input;
        float from, to;
    };
    const Row rows[] = {{"wheel up", 60, 60 - 0.15f * 40 * sin60},
                        {"wheel down", 30, 30 + 0.15f * 40 * sin30},
                        {"wheel down", 60, 60},  // as wide as it goes
                        {"plus", 60, 60 - 0.15f * 20 * sin60},
                        {"minus", 30, 30 + 0.15f * 20 * sin30},
                        {"wheel over a panel", 60, 60}};
    for (const int width : {1280, 2560}) {
        MakeGlobe(width);
        GameObject* canvas = uitest::MakeCanvas("Hud");
        uitest::MakePanel(canvas, "Panel", {-500, 0}, {200, 200});
        const float middle = static_cast<float>(width) * 9 / 32;
        const Vector2 overPanel{static_cast<float>(width) * 0.1f, middle};
        const Vector2 overGlobe{static_cast<float>(width) * 0.5f, middle};
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.input) + " at " + std::to_string(width));
            SetFov(row.from);
            const std::string input = row.input;
            if (input == "wheel up") UiHarness::Wheel(overGlobe, 1);
            if (input == "wheel down") UiHarness::Wheel(overGlobe, -1);
            if (input == "wheel over a panel") UiHarness::Wheel(overPanel, 1);
            if (input == "plus" || input == "minus") {
                const KeyCode key = input == "plus" ? KeyCode::Plus : KeyCode::Minus;
                Input::QueueKey(key, true);
                UiHarness::Step();
                Input::QueueKey(key, false);
            }
            EXPECT_NEAR(camera->fieldOfView(), row.to, 1e-3);
        }
        Restart();
    }
}

// A release within 30 canvas units of where a press on a marker began
// selects the marker, within 20 of a press on the globe steps the info panel
// back; at any window size, and only for the player's own view of an
// unlocked map with the labels shown.
TEST_F(WorldMapCameraTest, TapsSelectMarkersAndClearThePanelWithinTheirRadii) {
    struct Row {
        const char* what;
        bool onMarker;
        float releaseAfter;  // canvas units to the right of the press
        bool selects, stepsBack;
    };
    const Row rows[] = {
        {"a tap on the marker", true, 29.5f, true, false},
        {"a short drag off the marker", true, 30.5f, false, false},
        {"a tap on the globe", false, 19.5f, false, true},
        {"a short drag on the globe", false, 20.5f, false, false},
        {"a tap on the globe without the panel", false, 0, false, false},
        {"a tap on a marker while the labels hide", true, 0, false, false},
        {"a tap on a marker of a locked map", true, 0, false, false},
        {"a tap on a marker of a rival's view", true, 0, false, true},  // a drag on the globe, then
        {"a tap through a panel", true, 0, false, false},
        // A press on a marker starts no tap on the globe, wherever the drag ends.
        {"a drag from the marker to the window's corner", true, 0, false, false},
    };
    for (const int width : {1280, 1920}) {
        MakeGlobe(width);
        const float scale = static_cast<float>(width) / 1280;
        const int airport = LoneAirport();
        Face(airport);
        GameObject* canvas = uitest::MakeCanvas("Hud");
        GameObject* panel = &uitest::MakePanel(canvas, "Panel", {0, 0}, {40, 40})->gameObject();
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + " at " + std::to_string(width));
            const std::string what = row.what;
            const bool hidden = what.find("labels hide") != std::string::npos;
            gm->screens.mapInputLock = what.find("locked") != std::string::npos;
            gm->selection.viewedCompany = what.find("rival") != std::string::npos ? 3 : 0;
            gm->screens.globeMode = what.find("without the panel") == std::string::npos;
            panel->SetActive(what.find("through a panel") != std::string::npos);
            SetFov(hidden ? 40 : 20);
            ASSERT_EQ(control->LabelsShown(), !hidden);
            probe->selected.clear();
            probe->panels.clear();

            const Vector2 press = row.onMarker ? ScreenOf(airport) : ScreenOf(airport) + Vector2{150 * scale, 0};
            if (!row.onMarker) {
                const auto hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(press));
                ASSERT_FALSE(hits.empty());
                ASSERT_TRUE(hits.front().transform->gameObject().CompareTag(GlobeMap::GlobeTag));
            }
            UiHarness::PointerDown(press);
            const bool toCorner = what.find("corner") != std::string::npos;
            UiHarness::PointerUp(toCorner ? Vector2{2, 2} : press + Vector2{row.releaseAfter * scale, 0});
            EXPECT_EQ(probe->selected, row.selects ? std::vector<int>{airport} : std::vector<int>{});
            EXPECT_EQ(probe->panels, row.stepsBack ? std::vector<int>{0} : std::vector<int>{});
            if (row.selects) {
                // The marker pops: larger by 0.1, 0.2, 0.1 (at the view's scale), then as it was.
                const Vector3 base = map->MarkerScale();
                GameObject& marker = *map->markers[static_cast<size_t>(airport)];
                for (const float grow : {0.1f, 0.2f, 0.1f, 0.0f}) {
                    EXPECT_NEAR(marker.transform().localScale().x, base.x + grow * map->markerViewScale, 1e-6) << grow;
                    UiHarness::Step();
                }
            }
        }
        Restart();
    }
}

// While the tutorial runs the camera is off before step 15; at 15 a tap
// selects only the home airport and after it only the tutorial's target, and
// the globe cannot be dragged.
TEST_F(WorldMapCameraTest, TheTutorialLetsOnlyItsAirportBeTappedAndTheGlobeBeDragged) {
    MakeGlobe();
    const int airport = LoneAirport();
    const int other = airport == 0 ? 1 : 0;
    Face(airport);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<FakeTutorial>();
    struct Row {
        bool active;
        int step;
        bool home, target, registered;
        bool selects, drags;
    };
    const Row rows[] = {
        {false, 0, false, false, false, true, true}, {true, 10, true, true, true, false, false},
        {true, 14, true, true, true, false, false},  {true, 15, true, false, true, true, false},
        {true, 15, false, true, true, false, false}, {true, 16, false, true, true, true, false},
        {true, 16, true, false, true, false, false}, {true, 30, false, true, false, false, false},
    };
    SetFov(20);
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step) + (row.active ? " of the tutorial" : " without it"));
        gm->tutorialActive = row.active;
        gm->tutorialStep = row.step;
        gm->companyHomeAirport[0] = row.home ? airport : other;
        tutorial->target = row.target ? airport : other;
        GlobalRegistry::tutorial = row.registered ? tutorial->handle<engine::Behaviour>() : nullptr;
        probe->selected.clear();

        UiHarness::ClickAt(ScreenOf(airport));
        EXPECT_EQ(probe->selected, row.selects ? std::vector<int>{airport} : std::vector<int>{});

        const Vector2 onGlobe = ScreenOf(airport) + Vector2{150, 40};
        const float yaw = control->yaw;
        UiHarness::Drag(onGlobe, onGlobe + Vector2{60, 0});
        EXPECT_EQ(control->yaw != yaw, row.drags);
        UiHarness::Step(60);  // the glide runs out
        Face(airport);
        UiHarness::Step();
    }
}

// The yaw step is capped at 25 degrees both ways, the pitch stays within 65,
// and the pivot takes the angles as (-pitch, yaw, 0).
TEST_F(WorldMapCameraTest, TurnsKeepThePitchAndEachYawStepWithinTheirLimits) {
    MakeGlobe();
    struct Row {
        float pitch, yaw;
        Vector2 step;
        float wantPitch, wantYaw;
    };
    const Row rows[] = {
        {0, 0, {1000, 0}, 0, 25}, {0, 0, {-1000, 0}, 0, -25}, {0, 350, {20, 0}, 0, 10},  {0, -350, {-20, 0}, 0, -10},
        {50, 0, {0, 30}, 65, 0},  {-50, 0, {0, -30}, -65, 0}, {10, 30, {-5, 7}, 17, 25},
    };
    for (const Row& row : rows) {
        control->pitch = row.pitch;
        control->yaw = row.yaw;
        control->panStep = 1;
        control->Turn(row.step);
        EXPECT_FLOAT_EQ(control->pitch, row.wantPitch);
        EXPECT_FLOAT_EQ(control->yaw, row.wantYaw);
        const Vector3 want = engine::Quaternion::Euler(-row.wantPitch, row.wantYaw, 0) * Vector3::forward();
        const Vector3 got = control->transform().forward();
        EXPECT_NEAR((want - got).magnitude(), 0, 1e-5);
    }
}

// The globe follows a drag (what was under the pointer moves with it), glides
// on after the release until the glide runs below one unit a frame, and the
// arrow keys drag it the same way (Left brings in what lies to the left).
TEST_F(WorldMapCameraTest, DragsAndArrowKeysTurnTheGlobeWhichGlidesToAStop) {
    MakeGlobe();
    const int airport = LoneAirport();
    Face(airport);
    const Vector2 start = ScreenOf(airport);
    UiHarness::Drag(start + Vector2{0, 30}, start + Vector2{120, 90}, 6);
    const Vector2 afterDrag = ScreenOf(airport);
    EXPECT_GT(afterDrag.x, start.x + 20);
    EXPECT_GT(afterDrag.y, start.y + 10);
    UiHarness::Step();
    EXPECT_GT(ScreenOf(airport).x, afterDrag.x) << "it glides on";
    UiHarness::Step(60);
    const Vector2 rest = ScreenOf(airport);
    UiHarness::Step(5);
    EXPECT_EQ(ScreenOf(airport), rest) << "and stops";
    EXPECT_LT(std::fabs(control->panVelocity.x), 1.0f);

    struct Row {
        KeyCode key;
        Vector2 direction;  // where the airport moves on the screen
    };
    for (const Row& row : {Row{KeyCode::Left, {1, 0}}, Row{KeyCode::Right, {-1, 0}}, Row{KeyCode::Up, {0, -1}},
                           Row{KeyCode::Down, {0, 1}}}) {
        Face(airport);
        UiHarness::Step(30);
        const Vector2 before = ScreenOf(airport);
        Input::QueueKey(row.key, true);
        UiHarness::Step(4);
        Input::QueueKey(row.key, false);
        UiHarness::Step();
        const Vector2 moved = ScreenOf(airport) - before;
        EXPECT_GT(moved.x * row.direction.x + moved.y * row.direction.y, 20) << static_cast<int>(row.key);
        UiHarness::Step(60);
    }
}

// Labels show at fields of view up to 30 with at most 80 airports on the
// screen, for those airports, facing the camera with the name and the
// viewed company's flights and slots there.
TEST_F(WorldMapCameraTest, LabelsShowOnlyZoomedInWithAtMostEightyAirportsOnScreen) {
    MakeGlobe();
    // Over central Europe, where more than 80 airports crowd a view of 30 degrees.
    const int centre = CentralEurope(*gm);
    Face(centre);
    camera->SetFieldOfView(30);
    std::vector<int> onScreen;
    for (int a = 0; a < GlobeMap::MarkerCount; ++a) {
        const Vector3 s = camera->WorldToScreenPoint(*map->MarkerPosition(a));
        if (s.x > 0 && s.y > 0 && s.z < 2.5f && s.x < 1280 && s.y < 720) onScreen.push_back(a);
    }
    ASSERT_GT(onScreen.size(), 81u);
    gm->companyAirports[0][static_cast<size_t>(onScreen[3])].slots = 5;
    gm->companyAirports[0][static_cast<size_t>(onScreen[3])].weeklyFlights = 12;

    struct Row {
        float fov;
        size_t markers;  // of those on the screen at 30, the first this many stay active
        bool shown;
    };
    for (const Row& row :
         {Row{30, 80, true}, Row{30, 81, false}, Row{31, 80, false}, Row{30, 500, false}, Row{30, 10, true}}) {
        SCOPED_TRACE(std::to_string(row.fov) + " with " + std::to_string(row.markers));
        for (size_t i = 0; i < onScreen.size(); ++i)
            map->markers[static_cast<size_t>(onScreen[i])]->SetActive(i < row.markers);
        SetFov(59);
        SetFov(row.fov);
        EXPECT_EQ(control->LabelsShown(), row.shown);
        if (!row.shown) continue;
        const size_t shownCount = std::min(row.markers, onScreen.size());
        ASSERT_EQ(control->visibleAirports,
                  std::vector<int>(onScreen.begin(), onScreen.begin() + static_cast<long>(shownCount)));
        // Labels for airports on the screen, the one the player holds slots at first; the rest of the pool idle.
        const std::vector<int>& labelled = control->labelledAirports;
        ASSERT_FALSE(labelled.empty());
        EXPECT_EQ(labelled.front(), onScreen[3]);
        for (size_t c = 0; c < map->labels.size(); ++c) {
            GameObject& label = *map->labels[c];
            auto* texts = label.GetComponent<AirportLabel>();
            if (c >= labelled.size()) {
                EXPECT_EQ(label.name(), GlobeMap::IdleLabelName) << c;
                EXPECT_EQ(texts->nameText->text(), "") << c;
                continue;
            }
            const int a = labelled[c];
            EXPECT_NE(std::find(onScreen.begin(), onScreen.begin() + static_cast<long>(shownCount), a),
                      onScreen.begin() + static_cast<long>(shownCount));
            EXPECT_EQ(label.name(), GlobeMap::MarkerName(a));
            EXPECT_EQ(texts->nameText->text(), gm->airports[static_cast<size_t>(a)].name);
            EXPECT_EQ(texts->nameText->fontSize(), 20);
            EXPECT_EQ(texts->extraTexts[0]->text(), a == onScreen[3] ? "12/5" : "");
            // Facing the camera, upright, as large as the view is wide.
            EXPECT_NEAR(Vector3::Dot(label.transform().forward(), camera->transform().forward()), 1, 1e-4);
            EXPECT_NEAR(Vector3::Dot(label.transform().up(), camera->transform().up()), 1, 1e-4);
            EXPECT_NEAR(label.transform().localScale().x, 0.00005f * row.fov, 1e-7);
        }
    }
}

// A marker's radius on the screen, window pixels: its mesh's rim, as far out as the marker is scaled.
float ScreenRadius(const engine::Camera& camera, const GameObject& marker) {
    float rim = 0;
    for (const Vector3& v : marker.GetComponent<engine::MeshRenderer>()->mesh()->vertices) rim = std::max(rim, std::hypot(v.x, v.y));
    const Vector3 p = marker.transform().position();
    const Vector3 side = camera.transform().right() * (rim * marker.transform().lossyScale().x);
    const Vector3 a = camera.WorldToScreenPoint(p), b = camera.WorldToScreenPoint(p + side);
    return Vector2(b.x - a.x, b.y - a.y).magnitude();
}

TEST_F(WorldMapCameraTest, MarkersKeepTheirSizeOnTheScreenAtEveryZoomAndCanBeHitJustBesideTheirRim) {
    MakeGlobe();
    const int home = gm->companyHomeAirport[0];
    const int plain = LoneAirport();
    ASSERT_NE(home, plain);
    float homeAtWidest = 0, plainAtWidest = 0;
    for (const float fov : {60.0f, 20.0f, 5.0f}) {
        SCOPED_TRACE(fov);
        for (const int airport : {home, plain}) {
            Face(airport);
            SetFov(fov);
            const GameObject& marker = *map->markers[static_cast<size_t>(airport)];
            const float radius = ScreenRadius(*camera, marker);
            float& widest = airport == home ? homeAtWidest : plainAtWidest;
            if (fov == 60) widest = radius;
            EXPECT_NEAR(radius, widest, widest * 0.03f) << airport;
            // It stands out of the globe's surface, however small its scale.
            EXPECT_GT(Vector3::Dot(marker.transform().position(), marker.transform().forward()) +
                          map->markerViewScale * 0.00143f * 1.05f * 3,
                      1.5f)
                << airport;
            // A press a few units beside its rim still meets it.
            const Vector2 beside = ScreenOf(airport) + Vector2{radius + 3, 0};
            bool hit = false;
            for (const auto& h : engine::Physics::RaycastAll(camera->ScreenPointToRay(beside)))
                hit = hit || &h.transform->gameObject() == &marker;
            EXPECT_TRUE(hit) << airport;
        }
    }
    // Large enough to see and set apart: the home airport's marker the larger.
    EXPECT_GT(plainAtWidest, 3);
    EXPECT_GT(homeAtWidest, plainAtWidest * 1.3f);
}

// Zoomed in past what the Earth's texels show, both of its looks cut their
// coasts along the land and sea texture; zoomed out again they let it go.
TEST_F(WorldMapCameraTest, TheEarthCutsItsCoastsSharpOnlyWhileZoomedIn) {
    MakeGlobe();
    ASSERT_TRUE(map->coastEdge);
    for (const auto& [fov, sharp] : {std::pair{60.0f, false}, {20.0f, true}, {4.0f, true}, {45.0f, false}}) {
        SCOPED_TRACE(fov);
        SetFov(fov);
        for (const auto& material : map->globeMaterials)
            EXPECT_EQ(material->GetTexture(engine::EdgeShading::Texture), sharp ? map->coastEdge : nullptr);
    }
}

// A turn to an airport brings its marker to the middle of the window with
// the input held meanwhile; a second turn takes over and holds the input to
// its own end; afterwards a drag carries on from where the turn left the rig.
TEST_F(WorldMapCameraTest, TurningToAnAirportCentresItAndHoldsTheInputUntilTheLastTurnEnds) {
    MakeGlobe();
    // The globe faced the home airport at start, and the camera's angles agree with the rig.
    const Vector3 rig = control->transform().forward();
    EXPECT_NEAR((engine::Quaternion::Euler(-control->pitch, control->yaw, 0) * Vector3::forward() - rig).magnitude(), 0,
                1e-4);

    const int first = LoneAirport();
    int second = 0;
    for (int a = 0; a < GameConstants::AirportsInUse; ++a)
        if (Vector3::Angle(*map->MarkerPosition(a), *map->MarkerPosition(first)) > 60 &&
            std::fabs(gm->airports[static_cast<size_t>(a)].position[1]) < 40 * engine::math::kDeg2Rad)
            second = a;
    control->TurnToAirport(first, 1.0f);
    EXPECT_TRUE(control->GetMode());
    UiHarness::Step(15);
    control->TurnToAirport(second, 1.0f);
    UiHarness::Step(20);  // past the end of the first turn
    EXPECT_TRUE(control->GetMode());
    UiHarness::Step(12);
    EXPECT_FALSE(control->GetMode());
    const Vector2 at = ScreenOf(second);
    EXPECT_NEAR(at.x, 640, 2);
    EXPECT_NEAR(at.y, 360, 2);

    UiHarness::Drag(at + Vector2{0, 50}, at + Vector2{2, 50}, 1);
    EXPECT_NEAR((ScreenOf(second) - at).magnitude(), 0, 12) << "a small drag turns the globe a little";
}

// ---- the marker under the finger, on a scene of boxes ----

class MarkerChoiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalRegistry::ClearAll();
        GameObject* eye = GameObject::Create("Eye");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>();
        auto* labels = GameObject::Create("Labels")->AddComponent<engine::CanvasGroup>();
        control = GameObject::Create("Pivot")->AddComponent<WorldMapCamera>();
        control->labelGroups = {labels->handle<engine::CanvasGroup>()};
        probe = GameObject::Create("Globe probe")->AddComponent<GlobeProbe>();
        GlobalRegistry::globeMap = probe->handle<engine::Behaviour>();
        auto* globe = GameObject::Create("Globe");
        globe->SetTag(std::string(GlobeMap::GlobeTag));
        globe->transform().SetPosition({0, 0, 6});
        globe->AddComponent<engine::SphereCollider>()->radius = 1;
    }
    void TearDown() override {
        GlobalRegistry::ClearAll();
        EngineTest::TearDown();
    }
    // A marker box on the ray through the middle of the window, `offset` to its right.
    void AddMarker(int airport, float depth, float offset) {
        GameObject* marker = GameObject::Create(GlobeMap::MarkerName(airport));
        marker->SetTag(std::string(GlobeMap::MarkerTag));
        marker->transform().SetPosition({offset, 0, depth});
        marker->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.05f};
    }
    WorldMapCamera* control = nullptr;
    GlobeProbe* probe = nullptr;
};

TEST_F(MarkerChoiceTest, TheMarkerDrawnNearestTheFingerInFrontOfTheGlobeIsSelected) {
    struct Marker {
        int airport;
        float depth, offset;
    };
    struct Row {
        const char* what;
        std::vector<Marker> markers;
        std::vector<int> selected;
    };
    const Row rows[] = {
        {"the farther marker is drawn nearer the finger", {{5, 2, 0.04f}, {9, 3, 0.005f}, {7, 8, 0}}, {9}},
        {"the nearest marker alone in front", {{5, 2, 0.04f}, {7, 8, 0}}, {5}},
        {"a tie goes to the nearer in depth", {{5, 2, 0}, {9, 4, 0}}, {5}},
        {"a marker behind the globe is never picked", {{7, 8, 0}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::Runtime::ResetForTests();
        SetUp();
        for (const Marker& m : row.markers) AddMarker(m.airport, m.depth, m.offset);
        UiHarness::Step();
        UiHarness::ClickAt({640, 360});
        EXPECT_EQ(probe->selected, row.selected);
    }
}

}  // namespace
