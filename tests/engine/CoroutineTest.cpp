/*
 * Pins down when a coroutine resumes within a frame, how its waits relate to game time and real
 * time, and what ends it early. A Waiter writes a line to its journal at each point of interest,
 * and its Update writes one too, so the order of the entries shows the order of the engine's
 * phases. The tests start coroutines by name or from a coroutine object, step the runtime by hand
 * and then read the journal. Nothing resumes between steps, which makes the frame counts exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Waiter : public Behaviour {
public:
    std::vector<std::string> journal;

    Coroutine WaitOneSecond() {
        journal.push_back("begin");
        co_await WaitForSeconds{1.0f};
        journal.push_back("after 1s");
    }
    // Has no end of its own, so it runs until something stops it, and the highest tick shows how
    // far it got.
    Coroutine Ticks() {
        for (int i = 0;; ++i) {
            journal.push_back("tick " + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Coroutine AtEndOfFrame() {
        co_await EndOfFrame{};
        journal.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Coroutine StopsItself() {
        journal.push_back("before stop");
        co_await NextFrame{};
        // The stop comes from inside the running body, which carries on to its next wait and is
        // not resumed from there.
        StopCoroutine("StopsItself");
        co_await NextFrame{};
        journal.push_back("never");
    }
    Coroutine Realtime() {
        co_await WaitForSecondsRealtime{0.5f};
        journal.push_back("after 0.5s real");
    }
    void Update() override { journal.push_back("update"); }

    // Names listed here can be started from a string. AtEndOfFrame and Realtime are not among
    // them, so the tests start those by calling the method.
    const MessageTable& Messages() const override {
        static const MessageTable table = MessageTable::For<Waiter>()
                                              .On("WaitOneSecond", &Waiter::WaitOneSecond)
                                              .On("Ticks", &Waiter::Ticks)
                                              .On("StopsItself", &Waiter::StopsItself);
        return table;
    }
};

using CoroutineTest = EngineTest;

// Steps frame by frame and returns the number of the first frame, counted from 1, after which the
// journal holds the entry, or -1 if the limit is reached. A frame of 0.125 s is exact in binary,
// so eight of them make exactly one second.
int FramesUntil(Waiter& w, const std::string& entry, int limit = 200) {
    for (int frame = 1; frame <= limit; ++frame) {
        Runtime::Step(0.125);
        for (const auto& j : w.journal)
            if (j == entry) return frame;
    }
    return -1;
}

TEST_F(CoroutineTest, WaitForSecondsFollowsTheTimeScale) {
    struct Case {
        float scale;
        int frames;  // frames of 0.125 s until one second of game time has passed; -1 never
    };
    // At scale 2 a frame counts as 0.25 s of game time, so four are enough; at scale 0 no game
    // time passes and 100 frames change nothing.
    for (const Case c : {Case{1.0f, 8}, Case{2.0f, 4}, Case{0.0f, -1}}) {
        Runtime::ResetForTests();
        Time::SetTimeScale(c.scale);
        auto* w = GameObject::Create("W")->AddComponent<Waiter>();
        w->StartCoroutine(w->WaitOneSecond(), "WaitOneSecond");
        EXPECT_EQ(w->journal, std::vector<std::string>{"begin"}) << "runs to its first wait at once";
        EXPECT_EQ(FramesUntil(*w, "after 1s", 100), c.frames) << "time scale " << c.scale;
    }
}

TEST_F(CoroutineTest, RealtimeWaitIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Realtime());
    // Four frames of 0.125 s make the half second, although game time stands still.
    EXPECT_EQ(FramesUntil(*w, "after 0.5s real"), 4);
}

TEST_F(CoroutineTest, NextFrameResumesAfterTheUpdatesOfTheFollowingFrame) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartCoroutine("Ticks");
    Runtime::StepFrames(2);
    // "tick 0" is there before the first frame because starting a coroutine runs it up to its
    // first wait.
    EXPECT_EQ(w->journal, (std::vector<std::string>{"tick 0", "update", "tick 1", "update", "tick 2"}));
}

TEST_F(CoroutineTest, EndOfFrameResumesInTheSameFrame) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    struct StartsAtUpdate : Behaviour {
        Waiter* w;
        void Update() override {
            // Starts the wait in the middle of frame 2, during the updates, so the entry has to
            // appear before the update of frame 3.
            if (Time::frameCount() == 2) w->StartCoroutine(w->AtEndOfFrame());
        }
    };
    GameObject::Create("S")->AddComponent<StartsAtUpdate>()->w = w;
    Runtime::StepFrames(3);
    EXPECT_EQ(w->journal, (std::vector<std::string>{"update", "update", "end of frame 2", "update"}));
}

TEST_F(CoroutineTest, StopByNameHandleAndFromInside) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartCoroutine("Ticks");
    // The id stops this one run, while a name is enough for the other two.
    const CoroutineId waiting = w->StartCoroutine("WaitOneSecond");
    w->StartCoroutine("StopsItself");
    EXPECT_EQ(w->runningCoroutineCount(), 3);

    w->StopCoroutine("Ticks");
    w->StopCoroutine(waiting);
    EXPECT_FALSE(w->IsCoroutineRunning("Ticks"));
    Runtime::StepFrames(20);
    // Two were stopped from outside and the third stopped itself, so none is left to count.
    EXPECT_EQ(w->runningCoroutineCount(), 0);
    for (const auto& j : w->journal) {
        EXPECT_NE(j, "tick 1");
        EXPECT_NE(j, "after 1s");
        EXPECT_NE(j, "never");
    }
}

TEST_F(CoroutineTest, DestroyingOrDeactivatingTheOwnerStopsItsCoroutines) {
    auto* a = GameObject::Create("A")->AddComponent<Waiter>();
    auto* b = GameObject::Create("B")->AddComponent<Waiter>();
    a->StartCoroutine("Ticks");
    b->StartCoroutine("Ticks");
    Runtime::Step(0.1);
    GameObject::Destroy(&a->gameObject());
    b->gameObject().SetActive(false);
    // Checked without a step in between: deactivating the object drops its coroutines at once.
    EXPECT_EQ(b->runningCoroutineCount(), 0);
    Runtime::StepFrames(3);  // a's frame is gone with it; nothing resumes it
    // Activating it again doesn't bring the coroutine back. It had reached "tick 1", so a resumed
    // one would write "tick 2".
    b->gameObject().SetActive(true);
    Runtime::Step(0.1);
    EXPECT_EQ(std::count(b->journal.begin(), b->journal.end(), "tick 2"), 0);
}

}  // namespace
