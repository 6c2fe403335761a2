// The orbit control that turns a shown model: its start, the drag with its
// pitch limits, the release with its clamped fling, and the settle that
// brings the spin and the pitch back over 50 steps.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"
#include "ui/ModelOrbitControl.h"

using engine::GameObject;
using engine::UiHarness;
using engine::Vector2;

namespace {

class ModelOrbitControlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* view = GameObject::CreateUI("View", &canvas->transform());
        view->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
        view->AddComponent<engine::Image>();
        orbit = view->AddComponent<ModelOrbitControl>();
        pivot = GameObject::Create("Pivot");
        model = GameObject::Create("Model", &pivot->transform());
    }

    void Target() { view()->SendMessage(ModelOrbitControl::OrbitTargetMessage, engine::MessageArg(model->transform())); }
    GameObject* view() { return &orbit->gameObject(); }
    float PivotAngle() { return pivot->transform().localRotation().eulerAngles().x; }
    float ModelAngle() { return model->transform().localRotation().eulerAngles().y; }
    static void Frames(int n) { UiHarness::Step(n); }

    // A press on the view, moves by `step` a frame, and the release in the frame of the last move.
    void Fling(Vector2 step, int moves) {
        Vector2 at{640, 360};
        UiHarness::PointerDown(at);
        for (int i = 0; i < moves - 1; ++i) UiHarness::PointerMove(at += step);
        engine::Input::QueuePointerMove(at += step);
        engine::Input::QueuePointerButton(0, false);
        Frames(1);
    }

    ModelOrbitControl* orbit = nullptr;
    GameObject* pivot = nullptr;
    GameObject* model = nullptr;
};

TEST_F(ModelOrbitControlTest, AfterTheTargetIsSetTheModelFacesBackTiltedAndSpinsEvenly) {
    Frames(1);
    orbit->Update();  // nothing to turn yet
    Target();
    EXPECT_EQ(orbit->model.get(), &model->transform());
    EXPECT_EQ(orbit->pivot.get(), &pivot->transform());
    EXPECT_NEAR(ModelAngle(), 180, 1e-3f);
    EXPECT_NEAR(PivotAngle(), 350, 1e-3f);  // pitch 10
    // With the defaults the settle has nothing to ease: 1.5 degrees a frame from the first frame on.
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        ASSERT_NEAR(orbit->yaw, 180 - 1.5f * static_cast<float>(frame), 1e-3f) << frame;
    }
    EXPECT_FLOAT_EQ(orbit->pitch, 10);
}

TEST_F(ModelOrbitControlTest, DraggingTurnsByTheMoveTimesSensitivityAndFrameTimeWithinThePitchLimits) {
    Target();
    Frames(1);
    const float yaw = orbit->yaw;
    UiHarness::PointerDown({640, 360});
    EXPECT_TRUE(orbit->dragging);
    UiHarness::PointerMove({670, 360});  // 30 units right in one frame of 1/30 s: 4 degrees
    EXPECT_NEAR(orbit->yaw, yaw - 4, 1e-3f);
    EXPECT_FLOAT_EQ(orbit->spinDirection, 0.01f);
    UiHarness::PointerMove({670, 1000});  // far up: the pitch stops at its lowest
    EXPECT_FLOAT_EQ(orbit->pitch, -10);
    EXPECT_NEAR(PivotAngle(), 10, 1e-3f);
    UiHarness::PointerMove({670, 0});  // far down: at its highest
    EXPECT_FLOAT_EQ(orbit->pitch, 25);
    EXPECT_NEAR(PivotAngle(), 335, 1e-3f);
    UiHarness::PointerUp({670, 0});
    Frames(1);
    EXPECT_FALSE(orbit->dragging);

    // The yaw keeps the remainder of a whole turn, with its sign.
    for (auto [from, to] : {std::pair{365.0f, 5.0f}, std::pair{-365.0f, -5.0f}, std::pair{720.0f, 0.0f}}) {
        orbit->yaw = from;
        orbit->Rotate(0, 0);
        EXPECT_NEAR(orbit->yaw, to, 1e-4f) << from;
    }
}

TEST_F(ModelOrbitControlTest, AFlingIsClampedAndSettlesToTheSpinInItsDirectionIn50Steps) {
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        Target();
        Frames(1);
        Fling({direction * 300, -40}, 3);  // fast, and down: the pitch rises to 25
        Frames(1);                         // the release
        EXPECT_FALSE(orbit->dragging);
        EXPECT_FLOAT_EQ(orbit->velocity.x, direction * ModelOrbitControl::MaxCoastSpeed);
        EXPECT_FLOAT_EQ(orbit->pitch, 25);
        Frames(ModelOrbitControl::SettleSteps - 1);
        EXPECT_GT(std::fabs(orbit->velocity.x), 1.5f + 0.2f);  // one step still to go
        Frames(1);
        EXPECT_NEAR(orbit->velocity.x, direction * 1.5f, 1e-4f);
        EXPECT_NEAR(orbit->pitch, 10, 1e-3f);
        const float yaw = orbit->yaw;
        Frames(10);  // and it keeps spinning so
        EXPECT_NEAR(orbit->yaw, std::fmod(yaw - direction * 15, 360.0f), 1e-3f);
        EXPECT_EQ(orbit->settleStep, Vector2());
    }
}

TEST_F(ModelOrbitControlTest, ATapWithoutAMoveCoastsTheWayOfTheLastDrag) {
    Target();
    Frames(1);
    UiHarness::Drag({640, 360}, {700, 360}, 3);  // to the right, released after the last move
    Frames(60);
    UiHarness::PointerDown({640, 360});
    UiHarness::PointerUp({640, 360});
    Frames(1);
    EXPECT_NEAR(orbit->velocity.x, 0.01f * 4 / 30, 1e-6f);
    Frames(ModelOrbitControl::SettleSteps);
    EXPECT_NEAR(orbit->velocity.x, 1.5f, 1e-4f);
}

TEST_F(ModelOrbitControlTest, ASecondPressOnlyCountsAndTheDragEndsWhenEveryPressIsReleased) {
    orbit->OnPress();  // no target: nothing
    EXPECT_EQ(orbit->pressCount, 0);
    Target();
    orbit->OnPress();
    orbit->OnPress();
    EXPECT_EQ(orbit->pressCount, 2);
    orbit->Release();
    EXPECT_TRUE(orbit->dragging);
    orbit->Release();
    EXPECT_FALSE(orbit->dragging);
    EXPECT_EQ(orbit->pressCount, 0);
}

TEST_F(ModelOrbitControlTest, ANewTargetWhileSettlingSettlesAfreshForItsWholeCourse) {
    Target();
    Frames(1);
    Fling({300, 0}, 3);
    Frames(10);  // settling from the fling
    Target();    // shown again: a second settle must not be cut short by the first one's end
    const float start = orbit->velocity.x;
    Frames(ModelOrbitControl::SettleSteps);
    EXPECT_GT(start, 2);
    EXPECT_NEAR(orbit->velocity.x, 1.5f, 1e-4f);
    EXPECT_NEAR(orbit->pitch, 10, 1e-3f);
}

}  // namespace
