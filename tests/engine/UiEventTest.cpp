/*
 * Checks canvas layout, the routing of pointer events to buttons, and what Input reports. Tests
 * either call UiHarness for a whole pointer action, or queue raw events on Input and step a frame
 * to have them take effect. Pointer positions are window pixels with y upwards; buttons are placed
 * from the centre of the canvas, which is (640, 360) in the window these tests use. Each button
 * made with a counter adds its clicks there, and the counters run on through a test, so later
 * checks include earlier clicks.
 */
#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "engine/UiTree.h"
#include "engine/Text.h"
#include "support/EngineTest.h"
#include "UiSupport.h"

using namespace engine;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakePanel;

namespace {

class UiEventTest : public EngineTest {};

// The canvas is 1280 units wide at any window width; its corners are the window's.
TEST_F(UiEventTest, CanvasScalesWithTheWindowWidth) {
    // The scale is 1920 / 1280 = 1.5, so the 1080 pixels of height are 720 canvas units.
    Screen::SetSize(1920, 1080);
    GameObject* canvas = MakeCanvas();
    Image* panel = MakePanel(canvas, "Panel", {0, 0}, {640, 360});
    panel->rectTransform()->Place({1, 1}, {1, 1}, {-10, -10}, {100, 50});  // top right, 10 units in

    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), 1.5f);
    EXPECT_FLOAT_EQ(Canvas::ReferenceSize().y, 720.0f);
    // Corner 0 is the lower left and corner 2 the upper right.
    const auto root = canvas->rectTransform()->GetWorldCorners();
    EXPECT_FLOAT_EQ(root[0].x, 0);
    EXPECT_FLOAT_EQ(root[2].x, 1920);
    EXPECT_FLOAT_EQ(root[2].y, 1080);
    const auto c = panel->rectTransform()->GetWorldCorners();
    EXPECT_FLOAT_EQ(c[2].x, 1920 - 15);  // upper right: 10 units = 15 pixels
    EXPECT_FLOAT_EQ(c[2].y, 1080 - 15);
    // The 100 x 50 units are 150 x 75 pixels, measured back from the upper right corner.
    EXPECT_FLOAT_EQ(c[0].x, 1920 - 15 - 150);
    EXPECT_FLOAT_EQ(c[0].y, 1080 - 15 - 75);
}

TEST_F(UiEventTest, StretchedAnchorsFollowTheParentAndPositionsRoundTrip) {
    GameObject* canvas = MakeCanvas();
    Image* frame = MakePanel(canvas, "Frame", {100, 50}, {400, 200});
    GameObject* inner = GameObject::CreateUI("Inner", &frame->transform());
    auto* rt = inner->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-20, -20});
    // With anchors on the parent's corners the size is the parent's plus the delta: 400 - 20 by
    // 200 - 20.
    EXPECT_EQ(rt->size(), Vector2(380, 180));
    // Moves just the left and bottom edges. The left inset was 10 already, the bottom one grows
    // from 10 to 30, so the height falls from 180 to 160 and offsetMax stays as it was.
    rt->SetOffsetMin({10, 30});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 30));
    EXPECT_EQ(rt->size(), Vector2(380, 160));
    EXPECT_EQ(rt->offsetMax(), Vector2(-10, -10));

    // Setting a world position moves the anchored position so that it lands there.
    rt->SetPosition({700, 420, 0});
    EXPECT_NEAR(rt->position().x, 700, 1e-3);
    EXPECT_NEAR(rt->position().y, 420, 1e-3);
}

// Below covers x from 490 to 790 and Above from 590 to 890, so 740 lies in both and 520 in Below
// alone.
TEST_F(UiEventTest, AClickReachesOnlyTheTopmostTarget) {
    GameObject* canvas = MakeCanvas();
    int below = 0, above = 0;
    MakeButton(canvas, "Below", {0, 0}, {300, 100}, &below);
    MakeButton(canvas, "Above", {100, 0}, {300, 100}, &above);  // overlaps the right part of Below

    UiHarness::ClickAt({640 + 100, 360});  // in the overlap
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    UiHarness::ClickAt({640 - 120, 360});  // only Below
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // A later canvas covers an earlier one of the same order; a lower order goes beneath.
    GameObject* popup = MakeCanvas("Popup");
    int cover = 0;
    MakeButton(popup, "Cover", {0, 0}, {1280, 720}, &cover);
    UiHarness::ClickAt({640 - 120, 360});
    EXPECT_EQ(cover, 1);
    EXPECT_EQ(below, 1);
    // The same click at 520 now gets past the full-size Cover to Below, whose count goes from 1 to
    // 2.
    popup->GetComponent<Canvas>()->SetSortingOrder(-1);
    UiHarness::ClickAt({640 - 120, 360});
    EXPECT_EQ(below, 2);
}

TEST_F(UiEventTest, DisabledOrUninteractableButtonsIgnoreClicks) {
    GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton(canvas, "Ok", {0, 0}, {200, 60}, &clicks);

    // A way to make the button deaf and the way to take that back.
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    // The order matters: the fourth case adds the CanvasGroup that the fifth one fetches, and its
    // undo leaves the component in place.
    const Case cases[] = {
        {"component disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"not interactable", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
        {"object inactive", [&] { button->gameObject().SetActive(false); }, [&] { button->gameObject().SetActive(true); }},
        {"canvas group not interactable",
         [&] { canvas->AddComponent<CanvasGroup>()->SetInteractable(false); },
         [&] { canvas->GetComponent<CanvasGroup>()->SetInteractable(true); }},
        {"canvas group lets the pointer through",
         [&] { canvas->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         [&] { canvas->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true); }},
    };
    for (const auto& c : cases) {
        c.apply();
        UiHarness::ClickAt({640, 360});
        EXPECT_EQ(clicks, 0) << c.what;
        c.undo();
    }
    // This click counts only if every undo took hold, so it also shows that the zeros above came
    // from the cases and not from a click that missed.
    UiHarness::ClickAt({640, 360});
    EXPECT_EQ(clicks, 1);
}

// Selection and the pressed look come with the press, while a click needs press and release over
// the same button. A release over B therefore counts for neither A nor B.
TEST_F(UiEventTest, ClickNeedsReleaseOverThePressedButtonAndPressSelects) {
    GameObject* canvas = MakeCanvas();
    int a = 0, b = 0;
    Button* left = MakeButton(canvas, "A", {-300, 0}, {200, 60}, &a);
    MakeButton(canvas, "B", {300, 0}, {200, 60}, &b);

    UiHarness::PointerDown({640 - 300, 360});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), &left->gameObject());
    EXPECT_TRUE(left->isPressed());
    EXPECT_EQ(left->currentState(), Selectable::State::Pressed);
    UiHarness::PointerUp({640 + 300, 360});  // released over B
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(left->isPressed());

    UiHarness::ClickAt({5, 5});  // empty space clears the selection
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(UiEventTest, ListenersOfADestroyedOwnerAreSkipped) {
    GameObject* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "Ok", {0, 0});
    GameObject* screen = GameObject::Create("Screen");
    // A plain Behaviour will do, since the listener is tied to its owner's lifetime and calls
    // nothing on it.
    auto* owner = screen->AddComponent<Behaviour>();
    int calls = 0;
    // The button outlives this owner, so the listener must be skipped from then on; calls stays at
    // 1 although the second click lands on the same button.
    button->onClick.AddListener(*owner, [&calls] { ++calls; });
    UiHarness::ClickAt({640, 360});
    EXPECT_EQ(calls, 1);
    GameObject::Destroy(screen);
    UiHarness::Step();
    UiHarness::ClickAt({640, 360});
    EXPECT_EQ(calls, 1);
}

// A press and release queued together are spread over two frames, so a fast click is still seen as
// Began and then Ended. The touch is gone in the frame after that.
TEST_F(UiEventTest, MouseIsTouchZeroWithPhases) {
    Input::QueuePointerMove({10, 10});
    Input::QueuePointerButton(0, true);
    Input::QueuePointerButton(0, false);  // in the same frame: waits for the next
    UiHarness::Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetButtonDown(Input::kPressButton));
    UiHarness::Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetButtonUp(Input::kPressButton));
    UiHarness::Step();
    EXPECT_EQ(Input::touchCount(), 0);

    UiHarness::PointerDown({10, 10});
    // A frame without movement turns the held touch Stationary. The move from (10, 10) to (14, 13)
    // then reads as Moved with a delta of (4, 3).
    UiHarness::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    UiHarness::PointerMove({14, 13});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 3));
}

// At rest the acceleration points along -z. The 30 frames give the tilt time to settle at its full
// value.
TEST_F(UiEventTest, ArrowKeysAndTheRightDraggedMouseTiltTheDevice) {
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    Input::QueueKey(KeyCode::Right, true);
    UiHarness::Step(30);
    // The tilted vector keeps length 1: 0.6 squared plus 0.8 squared.
    EXPECT_NEAR(Input::acceleration().x, 0.6f, 1e-3);
    EXPECT_NEAR(Input::acceleration().z, -0.8f, 1e-3);
    Input::QueueKey(KeyCode::Right, false);
    Input::QueuePointerMove({640, 360 + 180});  // half way up from the centre
    Input::QueuePointerButton(1, true);
    UiHarness::Step(30);
    // With the key released x has gone back to 0, and 180 of the 360 pixels from the centre to the
    // top edge give y = 0.5.
    EXPECT_NEAR(Input::acceleration().x, 0.0f, 1e-3);
    EXPECT_NEAR(Input::acceleration().y, 0.5f, 1e-3);
}

// The wheel pinches about the pointer by a fixed spread in canvas units, so a
// window of twice the pixels gets twice the pixels; gesture steps add up.
TEST_F(UiEventTest, WheelNotchesAndGestureStepsAreTheFramesPinch) {
    for (const int width : {1280, 2560}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, width * 9 / 16);
        const float scale = static_cast<float>(width) / 1280.0f;
        UiHarness::Wheel({300, 200}, 2);
        Pinch p = Input::pinch();
        EXPECT_TRUE(p.active);
        EXPECT_EQ(p.centre, Vector2(300, 200));
        // Two notches count double, and the scale is 1 at 1280 pixels and 2 at 2560.
        EXPECT_FLOAT_EQ(p.spread, 2 * Input::kWheelNotchSpread * scale);
        UiHarness::Step();
        EXPECT_FALSE(Input::pinch().active) << "a pinch lasts only while it moves";

        // Steps queued within one frame merge: the spreads add to 12 - 4 = 8 and the twists to 3 +
        // 1.5 = 4.5, while the centre is that of the last step. The spread is expected to be 8 at
        // both widths, so unlike the wheel's it is not scaled.
        Input::QueuePinch({50, 60}, 12, 3);
        Input::QueuePinch({52, 61}, -4, 1.5f);
        UiHarness::Step();
        p = Input::pinch();
        EXPECT_TRUE(p.active);
        EXPECT_EQ(p.centre, Vector2(52, 61));
        EXPECT_FLOAT_EQ(p.spread, 8);
        EXPECT_FLOAT_EQ(p.twist, 4.5f);
    }
}

// The system's repeats of a held key are fresh presses, but the key never
// reads as up in between: what turns while a key is held turns smoothly.
TEST_F(UiEventTest, KeyRepeatsPressAgainWhileTheKeyStaysHeld) {
    Input::QueueKey(KeyCode::Plus, true);
    UiHarness::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Plus));
    for (int i = 0; i < 3; ++i) {
        Input::QueueKeyRepeat(KeyCode::Plus);
        UiHarness::Step();
        EXPECT_TRUE(Input::GetKey(KeyCode::Plus));
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Plus));
        EXPECT_FALSE(Input::GetKeyUp(KeyCode::Plus));
        // A repeat counts as a press for one frame; in the next the key is held but no longer
        // newly down.
        UiHarness::Step();
        EXPECT_TRUE(Input::GetKey(KeyCode::Plus));
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Plus));
    }
    // Just the real release makes the key read as up.
    Input::QueueKey(KeyCode::Plus, false);
    UiHarness::Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Plus));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Plus));
}

}  // namespace
