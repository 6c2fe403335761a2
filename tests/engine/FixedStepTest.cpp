// The fixed logic rate: thirty logic frames a second whatever the display
// draws, a stall that costs a few frames and not a race, and the quit that a
// behaviour may hold back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using engine::FixedStep;

// Feeds one second of display frames into the counter. At 20 Hz each is worth 1.5 logic frames, so
// a call yields one or two; at 144 Hz many calls yield none.
TEST(FixedStepTest, ThirtyLogicFramesASecondAtAnyDisplayRate) {
    struct Case {
        double displayHz;
        int expected;  // logic frames in one second of display frames
    } cases[] = {{30, 30}, {60, 30}, {144, 30}, {165, 30}, {20, 30}, {24, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayHz);
        FixedStep logic(30);
        int frames = 0;
        int most = 0;
        for (int i = 0; i < static_cast<int>(c.displayHz); ++i) {
            const int now = logic.Advance(1.0 / c.displayHz);
            most = std::max(most, now);
            frames += now;
        }
        // One frame of tolerance, since the summed fractions can fall just short of the last logic
        // frame.
        EXPECT_NEAR(frames, c.expected, 1);
        EXPECT_LE(most, 2) << "no display frame runs a burst of logic frames";
    }
}

TEST(FixedStepTest, AStallRunsAFewFramesAndDropsTheRest) {
    // The second argument caps what a single call may return: 2 s at 30 a second would be 60
    // frames, but 3 come back.
    FixedStep logic(30, 3);
    EXPECT_EQ(logic.Advance(2.0), 3) << "a 2 s month turn does not replay 60 frames at once";
    EXPECT_EQ(logic.Advance(1.0 / 30.0), 1) << "the backlog is gone";
    EXPECT_EQ(logic.Advance(0.0), 0);
    // Exactly one frame was used up after the stall, so a whole interval lies ahead.
    EXPECT_NEAR(logic.untilNext(), 1.0 / 30.0, 1e-9);
    logic.SetRate(0);
    EXPECT_EQ(logic.rate(), 1) << "a rate below 1 is taken as 1";
}

namespace {

// Counts how often it is asked and, while hold is set, cancels the quit from within the question
// itself.
struct QuitGuard : engine::Behaviour {
    int asked = 0;
    bool hold = false;
    void OnApplicationQuit() override {
        ++asked;
        if (hold) engine::Runtime::CancelQuit();
    }
};

}  // namespace

class RuntimeQuitTest : public EngineTest {};

TEST_F(RuntimeQuitTest, EveryBehaviourIsAskedAndOneCanHoldTheQuitBack) {
    auto* a = engine::GameObject::Create("A")->AddComponent<QuitGuard>();
    auto* b = engine::GameObject::Create("B")->AddComponent<QuitGuard>();
    engine::Runtime::Step(1.0 / 30.0);
    engine::Runtime::Quit();
    // Only b holds back, yet a is asked in that round too, which is why both counts end at 2.
    b->hold = true;
    EXPECT_FALSE(engine::Runtime::SendApplicationQuit());
    EXPECT_FALSE(engine::Runtime::quitRequested()) << "a held quit is forgotten";
    b->hold = false;
    // Asking again needs no new Quit call, and with nobody holding back the answer is yes.
    EXPECT_TRUE(engine::Runtime::SendApplicationQuit());
    EXPECT_EQ(a->asked, 2);
    EXPECT_EQ(b->asked, 2);
}
