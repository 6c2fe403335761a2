// The small parts round the landing game: the engine's and the wind's
// sound levels, the follow camera, the gear lever's swipe, and the screen
// built headless through the engine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UiHarness.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "scenes3d/Scene3DScreens.h"
#include "scenes3d/landing/EngineAudio.h"
#include "scenes3d/landing/LandingGameScreen.h"
#include "scenes3d/landing/LandingResult.h"
#include "scenes3d/landing/LandingSession.h"
#include "scenes3d/landing/LandingStage.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Checks the landing game's smaller pieces: the sound levels as plain numbers, and the camera,
// gear lever, instruments, buttons and result panel as objects of a headless engine. The screen
// tests share one path: instantiate the prefab, step a frame of 1/30 second, take the screen
// component and its session, then change the session or send input. The instruments and the result
// panel are read after a further step, because the screen catches up with its session in its own
// frame.
TEST(EngineAudioTest, PitchAndVolumeFollowThePowerAndTheSpeed) {
    struct Case {
        float power, forward, speed;
        EngineAudio::Levels levels;
    } cases[] = {
        {0, 50, 50, {0.4f + 0.1f, 0, 0.2f + 0.2f, 0.25f}},
        {20, 0, 0, {1.2f, 1, 0.2f, 0}},
        {40, 100, 100, {2.2f, 1, 0.6f, 0.5f}},
        {10, 0, 150, {0.8f, 0.5f, 0.8f, 0.5f}},
    };
    for (const auto& c : cases) {
        // The rows fit straight lines with caps. Power 10 of 40 is a ratio of 0.25, so the engine
        // pitch is 0.4 + 1.6 x 0.25 = 0.8 and the engine volume 2 x 0.25 = 0.5, which stops at 1
        // from half power on. Forward speed 50 adds 0.1 to the pitch. The wind volume grows by
        // 0.005 per unit of speed and stops at 0.5.
        const auto l = EngineAudio::For(c.power, 40, c.forward, c.speed);
        EXPECT_NEAR(l.enginePitch, c.levels.enginePitch, 1e-5f) << c.power;
        EXPECT_NEAR(l.engineVolume, c.levels.engineVolume, 1e-5f) << c.power;
        EXPECT_NEAR(l.windPitch, c.levels.windPitch, 1e-5f) << c.speed;
        EXPECT_NEAR(l.windVolume, c.levels.windVolume, 1e-5f) << c.speed;
    }
    EXPECT_EQ(EngineAudio::For(5, 0, 0, 0).engineVolume, 0);  // no most power: no ratio
}

class LandingScreenTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Seeded before the game starts, so that its random draws repeat from run to run; TearDown
        // takes the seed away again because it would outlast this test.
        engine::Random::SeedForTests(65);
        Scene3DScreens::Register();
        gm = &Start();
        gm->companyMoney[0] = 1000;
    }
    void TearDown() override {
        engine::Random::ClearTestSeed();
        StateTest::TearDown();
    }
    GameManager* gm = nullptr;
};

TEST_F(LandingScreenTest, TheFollowCameraSitsBehindAndAboveButNeverBelowEighteenMetres) {
    LandingStage stage = LandingStage::Build(gm);
    // The camera keeps 16 metres above the aircraft: 500 gives 516. At 1 metre that would be 17,
    // under the floor, so the lowest height takes over.
    struct Case {
        Vector3 target;
        float y;
    } cases[] = {{{0, 500, 0}, 516}, {{0, 1, 0}, SmoothFollowCamera::LowestHeight}};
    for (const auto& c : cases) {
        stage.aircraft->transform().SetPosition(c.target);
        stage.camera->GetComponent<SmoothFollowCamera>()->Follow();
        const Vector3 p = stage.camera->transform().position();
        EXPECT_NEAR(p.y, c.y, 1e-3f);
        EXPECT_NEAR(p.z, c.target.z - 70, 1e-3f);
    }
}

TEST_F(LandingScreenTest, ASwipeOfMoreThanFifteenPixelsOnTheLeverMovesTheGear) {
    GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(LandingGameScreen::PrefabPath));
    engine::Runtime::Step(1.0 / 30);
    auto* screen = root->GetComponent<LandingGameScreen>();
    auto* swipe = screen->gearLever->GetComponent<GearLeverSwipe>();
    // Both swipes act on the same screen in this order. Exactly 15 pixels leaves the lever up, so
    // 15.1 is the first swipe that counts and the wait required between two swipes cannot swallow
    // it.
    struct Case {
        float pixels;
        bool down;
    } cases[] = {{15, false}, {15.1f, true}};
    for (const auto& c : cases) {
        engine::PointerEventData e;
        e.position = {100, 100};
        swipe->OnPointerDown(e);
        e.position = {100, 100 - c.pixels};
        swipe->OnPointerUp(e);
        EXPECT_EQ(screen->session()->gearLeverDown, c.down) << c.pixels;
    }
}

TEST_F(LandingScreenTest, TheCompassCardAndTheHorizonTurnWithTheAircraft) {
    GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(LandingGameScreen::PrefabPath));
    engine::Runtime::Step(1.0 / 30);
    auto* screen = root->GetComponent<LandingGameScreen>();
    auto& body = screen->session()->aircraft.body;
    const auto turn = [](float degrees) { return std::fmod(degrees + 720, 360.0f); };
    struct Case {
        const char* what;
        Vector3 euler;
        float card, horizon, horizonY;
    } cases[] = {
        {"east", {0, 90, 0}, 90, 0, 0},
        {"south-south-west", {0, 200, 0}, 200, 0, 0},
        {"right wing low", {0, 0, -20}, 0, 20, 0},
        {"nose up", {-10, 0, 0}, 0, 0, -33},
    };
    for (const auto& c : cases) {
        // The pose goes straight into the flight body and the next frame passes it to the
        // instruments; the aircraft also flies on during that frame, hence the loose tolerances.
        body.SetPose(body.position(), engine::Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
        engine::Runtime::Step(1.0 / 30);
        EXPECT_NEAR(turn(screen->compassCard->eulerAngles().z), c.card, 1) << c.what;
        // Shifting by 180 before the wrap and back after it gives -180 to 180, so a tiny negative
        // angle stays near 0 and does not read as almost 360.
        EXPECT_NEAR(turn(screen->horizon->eulerAngles().z + 180) - 180, c.horizon, 1) << c.what;
        EXPECT_NEAR(screen->horizon->anchoredPosition().y, c.horizonY, 3) << c.what;
    }
    GameObject* sunPivot = GameObject::Find("HeadingPivot");
    ASSERT_NE(sunPivot, nullptr);
    // Adding half a degree keeps both sides of a right angle together: 89.999 and 90.001 give
    // 0.499 and 0.501, where a bare remainder would jump from 89.999 to 0.001.
    EXPECT_NEAR(std::fmod(sunPivot->transform().localEulerAngles().y + 0.5f, 90.0f), 0.5f, 0.01f) << "a right angle";
}

TEST_F(LandingScreenTest, CalibrateMakesTheHeldTiltTheRestAndShortFinalPullsTheThrottleBack) {
    GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(LandingGameScreen::PrefabPath));
    engine::Runtime::Step(1.0 / 30);
    auto* screen = root->GetComponent<LandingGameScreen>();
    engine::Input::QueueKey(engine::KeyCode::Right, true);
    engine::Runtime::StepFrames(300);  // the emulated tilt has settled where the key holds it
    const Vector3 held = engine::Input::acceleration();
    // Without a real tilt the comparison below could pass on a reference that was never moved.
    ASSERT_GT(held.x, 0.05f);
    ASSERT_TRUE(engine::UiHarness::Click("LandingGameScreen/CalibrateButton"));
    const TiltInput& tilt = screen->session()->tilt;
    EXPECT_NEAR(tilt.reference.x, held.x, 1e-4f);
    EXPECT_NEAR(tilt.reference.y, held.y, 1e-4f);

    ASSERT_TRUE(engine::UiHarness::Click("LandingGameScreen/ShortFinalButton"));
    EXPECT_FLOAT_EQ(screen->throttleSlider->value(), LandingSession::ShortFinalThrottle);
    EXPECT_FLOAT_EQ(screen->session()->throttle, LandingSession::ShortFinalThrottle);
    EXPECT_NEAR(screen->session()->aircraft.body.position().y, 60, 1) << "low on the approach, a frame on";
    engine::Input::QueueKey(engine::KeyCode::Right, false);
}

TEST_F(LandingScreenTest, TheResultPanelShowsTheOutcomeAndItsCostOnce) {
    GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(LandingGameScreen::PrefabPath));
    engine::Runtime::Step(1.0 / 30);
    auto* screen = root->GetComponent<LandingGameScreen>();
    EXPECT_FALSE(screen->resultPanel->activeSelf());
    screen->session()->OnLandingResult(static_cast<int>(LandingResult::GearUp));
    // A second, better result must not replace the first: had it counted, the title and the money
    // would tell of a landing.
    screen->session()->OnLandingResult(static_cast<int>(LandingResult::Landed));
    engine::Runtime::Step(1.0 / 30);
    EXPECT_TRUE(screen->resultPanel->activeSelf());
    EXPECT_EQ(screen->resultTitle->text(), "Landing failed");
    EXPECT_EQ(screen->resultReason->text(), "Touched down with the gear up.");
    EXPECT_EQ(screen->resultIndicator->text(), "Cost $100K");
    // 1000 less the single cost of 100; the label's K shows that one unit of company money is a
    // thousand dollars.
    EXPECT_EQ(gm->companyMoney[0], 900);
}

}  // namespace
