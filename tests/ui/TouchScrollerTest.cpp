// The two-handle range picker, dragged through the pointer: snapping to whole
// steps, the two-step spacing, the track's ends, and the same gesture on a
// window of twice the pixels.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "engine/UiSupport.h"
#include "support/EngineTest.h"
#include "ui/TouchScroller.h"

using engine::UiHarness;
using engine::Vector2;

namespace {

class TouchScrollerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* canvas = uitest::MakeCanvas("Setup");
        engine::GameObject* holder = engine::GameObject::CreateUI("Period", &canvas->transform());
        holder->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 80});
        picker = TouchScroller::Build(*holder);
        picker->onChanged.AddListener([this] { ++changes; });
        UiHarness::Step();
    }

    // Drags a handle by `units` canvas units along the track, in small moves.
    void DragBy(engine::RectTransform* handle, float units, int moves = 4) {
        const float pixels = units * static_cast<float>(engine::Screen::width()) / 1280.0f;
        const Vector2 from = UiHarness::CenterOf(handle->gameObject());
        UiHarness::PointerDown(from);
        for (int i = 1; i <= moves; ++i)
            UiHarness::PointerMove(from + Vector2{pixels * static_cast<float>(i) / static_cast<float>(moves), 0});
        UiHarness::PointerUp(from + Vector2{pixels, 0});
    }

    TouchScroller* picker = nullptr;
    int changes = 0;
};

TEST_F(TouchScrollerTest, HandlesSnapToStepsAndKeepTwoStepsApart) {
    struct Case {
        bool left;
        float by;
        float leftStep, rightStep;
    };
    // Each case starts where the one before it left the handles.
    const Case cases[] = {
        {true, 149, 1, 7},                         // 149 rounds down to 100
        {true, -149, 0, 7},                        // back to 0 (-49 rounds to 0)
        {true, 150, 2, 7},                         // 150 rounds up to 200
        {true, -500, 0, 7},                        // below the track's start: step 0
        {true, 900, 5, 7},                         // up to two steps before the right handle
        {false, 300, 5, 7},                        // beyond the track's end: step 7
        {false, -449, 5, 7},                       // two steps after the left handle, however far it is pushed
        {true, -400, 1, 7},  {false, -351, 1, 3},  // 700 - 351 = 349 rounds to 300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.by);
        DragBy(c.left ? picker->leftHandle : picker->rightHandle, c.by);
        EXPECT_EQ(picker->GetStepX(), c.leftStep);
        EXPECT_EQ(picker->GetStepY(), c.rightStep);
        EXPECT_EQ(picker->dragState, 0) << "released";
        // The fill spans from handle to handle.
        EXPECT_FLOAT_EQ(picker->fill->offsetMin().x, picker->leftHandle->anchoredPosition().x);
        EXPECT_FLOAT_EQ(picker->fill->offsetMax().x, picker->rightHandle->anchoredPosition().x);
        EXPECT_GE(picker->rightHandle->localPosition().x - picker->leftHandle->localPosition().x, 200);
    }
}

TEST_F(TouchScrollerTest, TheFingerMovesTheHandleByCanvasUnitsOnAnyWindow) {
    engine::Screen::SetSize(2560, 1440);  // two window pixels to a canvas unit
    DragBy(picker->leftHandle, 150);      // 300 pixels
    EXPECT_EQ(picker->GetStepX(), 2);
    EXPECT_FLOAT_EQ(picker->leftHandle->anchoredPosition().x, 200);
}

TEST_F(TouchScrollerTest, AStillFingerChangesNothing) {
    const Vector2 at = UiHarness::CenterOf(picker->leftHandle->gameObject());
    UiHarness::PointerDown(at);
    EXPECT_EQ(picker->dragState, 1);
    const int atPress = changes;
    UiHarness::Step(5);
    UiHarness::PointerMove(at);
    EXPECT_EQ(changes, atPress) << "no movement, no event";
    UiHarness::PointerUp(at);
    EXPECT_EQ(picker->GetStepX(), 0);

    // A press beside the handles starts no drag.
    UiHarness::Drag(at + Vector2{300, 200}, at + Vector2{500, 200});
    EXPECT_EQ(picker->GetStepX(), 0);
    EXPECT_EQ(picker->GetStepY(), 7);
}

}  // namespace
