// The hold-to-repeat group of six buttons, held through the pointer with a
// manual clock of 5 ms frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "engine/UiSupport.h"
#include "map/HoldRepeatButtonGroup.h"
#include "support/EngineTest.h"

using engine::Button;
using engine::Time;
using engine::UiHarness;

namespace {

constexpr double kDt = 0.005;

// Any component beside the group takes its steps.
class Counter : public engine::Behaviour {
public:
    struct Step {
        bool even;
        int pair;
        double at;
    };
    std::vector<Step> steps;
    void Even(int pair) { steps.push_back({true, pair, Time::timeAsDouble()}); }
    void Odd(int pair) { steps.push_back({false, pair, Time::timeAsDouble()}); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = engine::MessageTable::For<Counter>()
                                                      .On(std::string(PressHoldButton::EvenStepMessage), &Counter::Even)
                                                      .On(std::string(PressHoldButton::OddStepMessage), &Counter::Odd);
        return table;
    }
};

class HoldRepeatButtonGroupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = uitest::MakeCanvas("Panel");
        counter = canvas->AddComponent<Counter>();
        group = canvas->AddComponent<HoldRepeatButtonGroup>();
        for (int i = 0; i < 7; ++i) {
            std::string name = "Button";
            name += std::to_string(i);
            buttons.push_back(uitest::MakeButton(canvas, name, {-480.0f + 160 * static_cast<float>(i), 0}, {120, 60}));
        }
        group->buttons = buttons;
        UiHarness::Step();
        for (int i = 0; i < 7; ++i)
            if (i != 1) group->ToggleRepeat(i);
    }
    // Presses the button and holds it `seconds`; the steps sent meanwhile.
    std::vector<Counter::Step> Hold(int button, double seconds) {
        counter->steps.clear();
        UiHarness::PointerDown(UiHarness::CenterOf(buttons[static_cast<size_t>(button)]->gameObject()));
        pressedAt = Time::timeAsDouble();
        while (Time::timeAsDouble() - pressedAt < seconds - 1e-9) UiHarness::Step(1, kDt);
        return counter->steps;
    }
    void Release() {
        engine::Input::QueuePointerButton(0, false);
        UiHarness::Step(1, kDt);
    }

    using GameObject = engine::GameObject;
    Counter* counter = nullptr;
    HoldRepeatButtonGroup* group = nullptr;
    std::vector<Button*> buttons;
    double pressedAt = 0;
};

// After 0.3 s the steps come 0.14 s, 0.13 s ... apart, and once the wait has
// shrunk to nothing (after 15 steps) one a frame; even buttons send the even
// step, odd ones the odd, each with its pair; the seventh button and one
// whose repeat is off send nothing.
TEST_F(HoldRepeatButtonGroupTest, AHeldButtonStepsEverFasterUntilOneStepAFrame) {
    const auto steps = Hold(5, 1.6);
    Release();
    ASSERT_GE(steps.size(), 25u);
    EXPECT_NEAR(steps[0].at - pressedAt, 0.3 + 0.14, 4 * kDt);  // the hold is seen, then the stream starts
    for (size_t i = 1; i < 14; ++i)
        EXPECT_NEAR(steps[i].at - steps[i - 1].at, 0.14 - 0.01 * static_cast<double>(i), kDt + 1e-6) << i;
    for (size_t i = 16; i < steps.size(); ++i) EXPECT_NEAR(steps[i].at - steps[i - 1].at, kDt, 1e-6) << i;
    for (const auto& s : steps) {
        EXPECT_FALSE(s.even);
        EXPECT_EQ(s.pair, 2);
    }

    struct Row {
        int button;
        bool sends, even;
        int pair;
    };
    for (const Row& row : {Row{0, true, true, 0}, Row{1, false, false, 0}, Row{2, true, true, 1},
                           Row{3, true, false, 1}, Row{4, true, true, 2}, Row{6, false, false, 0}}) {
        SCOPED_TRACE(row.button);
        const auto sent = Hold(row.button, 0.8);
        Release();
        ASSERT_EQ(sent.empty(), !row.sends);
        if (!row.sends) continue;
        EXPECT_EQ(sent.front().even, row.even);
        EXPECT_EQ(sent.front().pair, row.pair);
    }
}

// Letting go stops the stream at once, in the middle of a wait too, and the
// next hold starts again from the delay.
TEST_F(HoldRepeatButtonGroupTest, ReleasingStopsTheStreamAtOnce) {
    const auto steps = Hold(0, 0.3 + 0.14 + 0.07);  // half way through the wait for the second step
    ASSERT_EQ(steps.size(), 1u);
    Release();
    UiHarness::Step(100, kDt);
    EXPECT_EQ(counter->steps.size(), 1u);
    EXPECT_EQ(group->pressedIndex, -1);

    const auto again = Hold(0, 0.5);
    Release();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NEAR(again[0].at - pressedAt, 0.3 + 0.14, 4 * kDt);
}

}  // namespace
