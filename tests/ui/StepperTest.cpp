// Button looks, the two steppers and press-and-hold input, driven through the
// pointer with a manual clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "engine/UiSupport.h"
#include "support/EngineTest.h"
#include "ui/BoundedStepper.h"
#include "ui/ButtonLook.h"
#include "ui/PressHoldButton.h"
#include "ui/RepeatStepper.h"
#include "ui/ScreenBase.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Time;
using engine::UiHarness;

namespace {

// Frames of 5 ms: each wait ends on the first frame at or past its time, at most one frame late.
constexpr double kDt = 0.005;
// The face colour expected on a button that is disabled or at its limit.
const Color kGrey = Theme::DisabledFace;

// Fixture with a minus and a plus button on one canvas, plus helpers that press them for a set
// time and read their colour.
class StepperTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = uitest::MakeCanvas("Screen");
        minus = Make("Minus", {-150, 0});
        plus = Make("Plus", {150, 0});
    }
    // The image is made the button's target graphic, and ColourOf reads that same image, so a look
    // set on the button can be seen by the tests.
    Button* Make(const std::string& name, engine::Vector2 at) {
        Button* b = uitest::MakeButton(canvas, name, at);
        b->SetTargetGraphic(b->GetComponent<Image>());
        return b;
    }
    static Color ColourOf(Button* b) { return b->GetComponent<Image>()->color(); }

    // Holds the pointer on the button for `seconds`, then releases; returns the
    // times (since the press) at which `count` changed.
    std::vector<double> Hold(Button* b, double seconds, const int& count, double after = 0.3) {
        // The count is compared after each frame, so a time is at most one frame coarse, and two
        // changes within one frame would be noted as one.
        std::vector<double> times;
        int seen = count;
        UiHarness::PointerDown(UiHarness::CenterOf(b->gameObject()));
        const double t0 = Time::timeAsDouble();
        auto watch = [&](double until) {
            // The small margin absorbs rounding in the summed frame times, which could otherwise
            // add one more frame at the end.
            while (Time::timeAsDouble() - t0 < until - 1e-9) {
                UiHarness::Step(1, kDt);
                if (count != seen) {
                    seen = count;
                    times.push_back(Time::timeAsDouble() - t0);
                }
            }
        };
        watch(seconds);
        engine::Input::QueuePointerButton(0, false);
        // Watching goes on after the release, by default for 0.3 s, so that a step still waiting
        // at that moment is recorded too. Both limits count from the press, not from the release.
        watch(seconds + after);
        return times;
    }

    GameObject* canvas = nullptr;
    Button* minus = nullptr;
    Button* plus = nullptr;
};

// Covers plain buttons, which return to white, and kit buttons, which return to whatever face and
// caption colour they had.
TEST_F(StepperTest, ButtonLookGreysAndDisables) {
    ButtonLook::Set(plus, false);
    EXPECT_FALSE(plus->enabled());
    EXPECT_EQ(ColourOf(plus), kGrey);
    int clicks = 0;
    plus->onClick.AddListener([&] { ++clicks; });
    UiHarness::Click(plus->gameObject());
    EXPECT_EQ(clicks, 0);
    ButtonLook::Set(plus, true);
    EXPECT_TRUE(plus->enabled());
    EXPECT_EQ(ColourOf(plus), Color::white());
    UiHarness::Click(plus->gameObject());
    EXPECT_EQ(clicks, 1);

    // Buttons of the kit grey their caption with the face, so it still reads,
    // and get their own look back, whichever it was.
    for (Button* kit : {UiKit::Button(*canvas, "Kit", "Load"),
                        UiKit::ColouredButton(*canvas, "Coloured", "Close", 30, Theme::SkyBlue)}) {
        engine::Text* caption = UiKit::Caption(*kit);
        const Color face = ColourOf(kit), ink = caption->color();
        // Enabling a button that was never disabled must leave its own colour alone.
        ButtonLook::Enable(kit);
        EXPECT_EQ(ColourOf(kit), face) << kit->gameObject().name();
        ButtonLook::Disable(kit);
        EXPECT_EQ(ColourOf(kit), Theme::DisabledFace);
        EXPECT_EQ(caption->color(), Theme::DisabledCaption);
        EXPECT_GE(Theme::Contrast(caption->color(), ColourOf(kit)), 4.5f);
        // This is the second Disable in a row. If it took the grey for the button's own look, the
        // Enable after it would restore grey.
        ButtonLook::Disable(kit);
        ButtonLook::Enable(kit);
        EXPECT_EQ(ColourOf(kit), face) << kit->gameObject().name();
        EXPECT_EQ(caption->color(), ink) << kit->gameObject().name();
    }
}

// Checks the timing of a held button with repeat on, then a short tap, then a long press with
// repeat off.
TEST_F(StepperTest, RepeatStepperStepsOncePausesFourTicksThenEveryTick) {
    auto* s = canvas->AddComponent<RepeatStepper>();
    s->minusButton = minus;
    s->plusButton = plus;
    s->enableRepeat = true;
    // The limit is far above the six steps taken, so it cannot cut the run short.
    s->maxValue = 100;
    int changes = 0;
    s->onValueChanged.AddListener([&] { ++changes; });
    UiHarness::Step();
    // The value starts at its minimum of 0, so there is nothing to take away and minus is off from
    // the first frame.
    EXPECT_FALSE(minus->interactable()) << "the start applies the limit looks";
    EXPECT_EQ(ColourOf(minus), kGrey);

    // Held 0.95 s: 0.1, 0.6, 0.7, 0.8, 0.9, and the tick waiting at the release (1.0).
    const auto times = Hold(plus, 0.95, changes);
    // A tick is 0.1 s. The first step comes after one tick, the next four ticks (0.2 to 0.5) are
    // skipped, and from 0.6 on there is a step at each tick.
    const std::vector<double> expected{0.1, 0.6, 0.7, 0.8, 0.9, 1.0};
    const std::vector<int> waits{1, 6, 7, 8, 9, 10};  // ticks waited before each step
    ASSERT_EQ(times.size(), expected.size()) << testing::PrintToString(times);
    // Each tick may end a frame late and the delays add up, so the allowance grows with the ticks
    // waited: 0.01 s for the first step and 0.055 s for the last.
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], (waits[i] + 1) * kDt) << i;
    EXPECT_EQ(s->value, 6);
    EXPECT_TRUE(minus->interactable());
    EXPECT_EQ(ColourOf(minus), Color::white());

    // A short tap is one step.
    EXPECT_EQ(Hold(minus, 0.02, changes).size(), 1u);
    EXPECT_EQ(s->value, 5);

    // Without repeat a long press is one step.
    s->enableRepeat = false;
    EXPECT_EQ(Hold(plus, 1.0, changes).size(), 1u);
    EXPECT_EQ(s->value, 6);
}

// Calls the stepper directly, without the pointer, to check the values, the events and the button
// looks at both ends.
TEST_F(StepperTest, RepeatStepperClampsAtItsLimitsAndRaisesNothingThere) {
    auto* s = canvas->AddComponent<RepeatStepper>();
    s->minusButton = minus;
    s->plusButton = plus;
    s->SetStep(5);
    // The value is set before the listener is added, so this change is not in the count.
    s->SetValue(9);
    int changes = 0;
    s->onValueChanged.AddListener([&] { ++changes; });
    s->Increment();
    // 9 + 5 = 14 is held to the maximum of 10. The partial step still counts as one change, and
    // the next Increment, already at the limit, raises none.
    EXPECT_EQ(s->Value(), 10);
    EXPECT_FALSE(plus->interactable());
    EXPECT_EQ(ColourOf(plus), kGrey);
    s->Increment();
    EXPECT_EQ(changes, 1);
    s->Decrement();
    s->Decrement();
    s->Decrement();
    EXPECT_EQ(s->Value(), 0);
    // Three decrements go 10, 5, 0, 0. Two of them change the value, which with the one increment
    // makes three events.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(minus->interactable());
    EXPECT_TRUE(plus->interactable());
}

// Unlike the repeating stepper, this one steps at each tick from the first, without a pause, and a
// press that ends before a tick does nothing.
TEST_F(StepperTest, BoundedStepperStepsEveryTickWhileHeldAndNothingOnAShortPress) {
    auto* s = canvas->AddComponent<BoundedStepper>();
    s->minusButton = minus;
    s->plusButton = plus;
    GameObject* label = GameObject::CreateUI("Value", &canvas->transform());
    s->valueLabel = label->AddComponent<engine::Text>();
    s->SetMaxValue(4);
    UiHarness::Step();

    int value = 0;
    std::vector<double> times;
    {
        // Track the stepper's value through its label.
        UiHarness::PointerDown(UiHarness::CenterOf(plus->gameObject()));
        const double t0 = Time::timeAsDouble();
        // 0.35 s covers the ticks at 0.1, 0.2 and 0.3 and ends before the fourth, so three steps
        // are due.
        while (Time::timeAsDouble() - t0 < 0.35) {
            UiHarness::Step(1, kDt);
            if (s->value != value) {
                value = s->value;
                times.push_back(Time::timeAsDouble() - t0);
            }
        }
        engine::Input::QueuePointerButton(0, false);
        // 30 frames are 0.15 s, more than one tick, so a routine that outlived the release would
        // show up as a fourth step.
        UiHarness::Step(30, kDt);
    }
    ASSERT_EQ(times.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i], 0.1 * static_cast<double>(i + 1), (i + 1) * kDt + 1e-6);
    EXPECT_EQ(s->value, 3) << "the release stops the routine at once";
    EXPECT_EQ(UiHarness::TextOf("Screen/Value"), "3");

    UiHarness::PointerDown(UiHarness::CenterOf(plus->gameObject()));
    UiHarness::Step(4, kDt);
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step(30, kDt);
    EXPECT_EQ(s->value, 3) << "a press shorter than a tick changes nothing";

    UiHarness::PointerDown(UiHarness::CenterOf(plus->gameObject()));
    // 0.25 s has room for two ticks, but the first brings the value from 3 to the maximum of 4,
    // where it stays.
    UiHarness::Step(50, kDt);
    EXPECT_EQ(s->value, 4);
    EXPECT_FALSE(plus->interactable());
    EXPECT_EQ(ColourOf(plus), kGrey);
}

// Screen that records the step messages it is sent, with their kind, pair and time, so that the
// test can check both their content and their spacing.
class HoldScreen : public ScreenBase {
public:
    struct Message {
        bool even;
        int pair;
        double at;
    };
    std::vector<Message> messages;
    void Even(int pair) { messages.push_back({true, pair, Time::timeAsDouble()}); }
    void Odd(int pair) { messages.push_back({false, pair, Time::timeAsDouble()}); }
    const engine::MessageTable& Messages() const override {
        // The handlers are registered under the names PressHoldButton itself defines, so the two
        // cannot drift apart. The table is built once and includes the messages of ScreenBase.
        static const engine::MessageTable table =
            engine::MessageTable::For<HoldScreen>()
                .Include(ScreenBase::Messages())
                .On(std::string(PressHoldButton::EvenStepMessage), &HoldScreen::Even)
                .On(std::string(PressHoldButton::OddStepMessage), &HoldScreen::Odd);
        return table;
    }
};

// A button's place in the list decides its message: index 1 sends odd for pair 0, and index 2
// sends even for pair 1.
TEST_F(StepperTest, PressHoldSendsStepsAtAShrinkingIntervalAfterTheHoldDelay) {
    auto* screen = canvas->AddComponent<HoldScreen>();
    auto* hold = canvas->AddComponent<PressHoldButton>();
    Button* third = Make("Third", {0, -150});
    hold->buttons = {minus, plus, third};
    UiHarness::Step();
    ASSERT_EQ(hold->repeatEnabled, (std::vector<bool>{false, false, false}));
    // Repeating starts off for all three buttons, so it is switched on for the last two and left
    // off for the first as the counter-example.
    hold->ToggleRepeat(1);
    hold->ToggleRepeat(2);

    // Button 0 does not repeat: a long hold sends nothing.
    UiHarness::PointerDown(UiHarness::CenterOf(minus->gameObject()));
    // 100 frames are 0.5 s, well past the 0.3 s hold delay, so the silence comes from the repeat
    // being off and not from too short a press.
    UiHarness::Step(100, kDt);
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step(2, kDt);
    EXPECT_TRUE(screen->messages.empty());

    // Button 1: after 0.3 s, odd messages of pair 0 at 0.14, 0.13, 0.12 ... s.
    UiHarness::PointerDown(UiHarness::CenterOf(plus->gameObject()));
    const double t0 = Time::timeAsDouble();
    while (Time::timeAsDouble() - t0 < 1.0) UiHarness::Step(1, kDt);
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step(1, kDt);
    // This is a copy, because the screen's own list could still grow during the wait that follows.
    // That wait of 0.25 s is longer than the longest interval.
    const auto sent = screen->messages;
    UiHarness::Step(50, kDt);
    EXPECT_EQ(screen->messages.size(), sent.size()) << "the release ends the stream";
    // With no delay the messages fall at 0.44, 0.57, 0.69, 0.80, 0.90 and 0.99 s. Frame delays may
    // push the last one past the release, so five are required.
    ASSERT_GE(sent.size(), 5u);
    for (const auto& m : sent) {
        EXPECT_FALSE(m.even);
        EXPECT_EQ(m.pair, 0);
    }
    EXPECT_NEAR(sent[0].at - t0, 0.3 + 0.14, 4 * kDt);  // the hold is seen, then the stream starts
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(sent[i].at - sent[i - 1].at, 0.14 - 0.01 * static_cast<double>(i), kDt + 1e-6) << i;
    // The release also clears the hold state, so the next press has to wait out the full delay
    // again.
    EXPECT_FALSE(hold->holdReached);
    EXPECT_EQ(hold->pressedIndex, -1);

    // Button 2 sends the even message of pair 1.
    screen->messages.clear();
    UiHarness::PointerDown(UiHarness::CenterOf(third->gameObject()));
    // 0.6 s leaves room for the first message, due about 0.44 s after the press.
    UiHarness::Step(120, kDt);
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step(1, kDt);
    ASSERT_FALSE(screen->messages.empty());
    EXPECT_TRUE(screen->messages[0].even);
    EXPECT_EQ(screen->messages[0].pair, 1);
}

}  // namespace
