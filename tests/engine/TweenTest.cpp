/*
 * Checks tweens, sequences, argument-table moves, a coroutine and the animator by counting frames.
 * Each test creates its objects, starts a motion or sets parameters, then calls UiHarness::Step
 * with a number of frames; at 30 frames a second, 15 frames are half a second, so the expected
 * values can be worked out by hand. Completion is seen through lambdas that write to locals of the
 * test, or, for argument tables, through methods found by name on a component. Where a test
 * destroys a target, it steps further frames before it asks whether the tweens have gone too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Coroutine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenKit.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"
#include "UiSupport.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {};

// Receives the completion method by name.
class Receiver : public Behaviour {
public:
    // Keeps the calls in order, with their argument, so a test sees which method ran, with what,
    // and how often.
    std::vector<std::string> calls;
    void Done() { calls.push_back("Done"); }
    void DoneWith(int n) { calls.push_back("DoneWith " + std::to_string(n)); }
    const MessageTable& Messages() const override {
        // Built on the first call and shared by every Receiver: it holds member function pointers,
        // not an instance. A method missing here could not be reached by the names the argument
        // tables give.
        static const MessageTable table =
            MessageTable::For<Receiver>().On("Done", &Receiver::Done).On("DoneWith", &Receiver::DoneWith);
        return table;
    }
};

// Fades its canvas group in ten steps of 0.01 s, holds, and fades out again.
class Fader : public Behaviour {
public:
    CanvasGroup* group = nullptr;
    std::vector<float> seen;
    // Each 0.01 s wait is shorter than a frame of 1/30 s, so the loop advances one tenth of alpha
    // per frame, not several. The code before the first wait runs inside StartCoroutine. The fade
    // out begins at 1 again and its last value is 0.1, not 0, before the object is destroyed. The
    // group must be set before this is started.
    Coroutine Run() {
        for (int i = 1; i <= 10; ++i) {
            group->SetAlpha(0.1f * static_cast<float>(i));
            seen.push_back(group->alpha());
            co_await WaitForSeconds{0.01f};
        }
        co_await WaitForSeconds{0.5f};
        for (int i = 10; i >= 1; --i) {
            group->SetAlpha(0.1f * static_cast<float>(i));
            co_await WaitForSeconds{0.01f};
        }
        GameObject::Destroy(&gameObject());
    }
};

// Runs the same fade under five curves, some of which overshoot or bounce. The end colour is
// compared exactly, so the last frame has to set the end value itself rather than a rounded result
// of the curve.
TEST_F(TweenTest, ATweenLandsOnItsEndValueAndCompletesOnce) {
    GameObject* canvas = uitest::MakeCanvas();
    Image* panel = uitest::MakePanel(canvas, "Panel", {0, 0}, {100, 100}, Color(1, 0, 0, 1));
    int completions = 0;
    const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutBack, Ease::OutElastic, Ease::OutBounce};
    for (Ease ease : eases) {
        // Put back for each curve: a fade starting at its own end colour would fail the check made
        // on the way.
        panel->SetColor(Color(1, 0, 0, 1));
        Tween::Color(*panel, Color(0, 0, 1, 0.5f), 0.5f).SetEase(ease).OnComplete([&] { ++completions; });
        UiHarness::Step(7);  // 0.233 s: on the way
        EXPECT_NE(panel->color(), Color(0, 0, 1, 0.5f));
        // 27 frames make 0.9 s, well past the 0.5 s of the fade. The spare frames would reveal a
        // second completion, which the count of 5 after the loop rules out.
        UiHarness::Step(20);
        EXPECT_EQ(panel->color(), Color(0, 0, 1, 0.5f)) << static_cast<int>(ease);
    }
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(Tween::activeCount(), 0);
}

// Time scale 0 holds a scaled tween at its start, and destroying the target ends its tweens
// without calling OnComplete.
TEST_F(TweenTest, ScaledTweensWaitWhileTimeStandsStillAndDieWithTheirTarget) {
    GameObject* o = GameObject::Create("Mover");
    bool done = false;
    Tween::Move(o->transform(), {10, 0, 0}, 0.2f).OnComplete([&] { done = true; });
    // With 10 s of delay it is still waiting when the test ends after 63 frames, or 2.1 s. It can
    // therefore leave the active list only because its target was destroyed.
    Tween::MoveLocal(o->transform(), {0, 0, 0}, 0.2f).SetUpdate(true).SetDelay(10);  // unscaled but late
    Time::SetTimeScale(0);
    UiHarness::Step(30);
    EXPECT_FALSE(done);
    EXPECT_EQ(o->transform().position(), Vector3(0, 0, 0));
    Time::SetTimeScale(1);
    UiHarness::Step(3);
    // No ease was set, so this also pins the default to OutQuad. Half of the 0.2 s has passed: 1 -
    // (1 - 0.5)^2 = 0.75, so x is 7.5. The 30 frames at time scale 0 count for nothing.
    EXPECT_NEAR(o->transform().position().x, 10 * EvaluateEase(Ease::OutQuad, 0.1f / 0.2f), 1e-4);
    GameObject::Destroy(o);
    UiHarness::Step(30);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderFromTheirOwnStartValues) {
    GameObject* o = GameObject::Create("Card");
    std::vector<std::string> log;
    Sequence s = Tween::NewSequence();
    // Join runs beside the part before it and adds no length, so the total is 0.5 + 0.2 + 0.5 =
    // 1.2 s. The callback sits at 0.5 s and must see the first move already landed: the cast to
    // int cuts off decimals, so 99.99 would be logged as 99.
    s.Append(Tween::Move(o->transform(), {100, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::Scale(o->transform(), {2, 2, 2}, 0.5f))
        .AppendCallback([&] { log.push_back("moved x=" + std::to_string(static_cast<int>(o->transform().position().x))); })
        .AppendInterval(0.2f)
        .Append(Tween::Move(o->transform(), {100, 50, 0}, 0.5f));
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.2f);
    UiHarness::Step(9);  // 0.3 s
    // 0.3 s of a linear 0.5 s move to 100 gives 60.
    EXPECT_NEAR(o->transform().position().x, 60, 1e-3);
    EXPECT_TRUE(log.empty());
    UiHarness::Step(27);  // 1.2 s
    EXPECT_EQ(o->transform().position(), Vector3(100, 50, 0));
    EXPECT_EQ(o->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"moved x=100", "done"}));
}

// Reads x in the middle of passes one to three, then half a pass later than that again, for finite
// and endless loops of both types.
TEST_F(TweenTest, LoopsGoRoundOrForthAndBackAndOnlyFinitePassesComplete) {
    struct Case {
        int loops;
        LoopType type;
        float atHalf, atOneAndHalf, atTwoAndHalf;  // x after 0.5, 1.5 and 2.5 passes
        bool completed;                            // after 3.5 passes
        float atEnd;
    } cases[] = {
        {1, LoopType::Restart, 5, 10, 10, true, 10},
        {3, LoopType::Restart, 5, 5, 5, true, 10},
        {2, LoopType::Yoyo, 5, 5, 0, true, 0},   // an even number of passes ends where it began
        {3, LoopType::Yoyo, 5, 5, 5, true, 10},
        {-1, LoopType::Yoyo, 5, 5, 5, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
        GameObject* o = GameObject::Create("Mover");
        bool completed = false;
        // One pass takes 30 frames; x is read at a quarter of it into the passes named.
        Tween::MoveLocal(o->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            completed = true;
        });
        UiHarness::Step(15);
        EXPECT_NEAR(o->transform().localPosition().x, c.atHalf, 1e-3);
        UiHarness::Step(30);
        EXPECT_NEAR(o->transform().localPosition().x, c.atOneAndHalf, 1e-3);
        UiHarness::Step(30);
        EXPECT_NEAR(o->transform().localPosition().x, c.atTwoAndHalf, 1e-3);
        UiHarness::Step(30);
        EXPECT_EQ(completed, c.completed);
        EXPECT_NEAR(o->transform().localPosition().x, c.atEnd, 1e-3);
        // The endless tween still refers to the local completed, so its target is destroyed and a
        // frame stepped before that variable goes out of scope.
        GameObject::Destroy(o);
        UiHarness::Step();
    }
    EXPECT_EQ(Tween::activeCount(), 0) << "a tween without end goes with its target";
}

// A relative tween adds its value to the start, and the start is read when the tween begins to
// run, not when it is created.
TEST_F(TweenTest, ARelativeMoveGoesByItsValueFromWhereItStarts) {
    GameObject* o = GameObject::Create("Mover");
    o->transform().SetPosition({1, 1, 0});
    Tween::Move(o->transform(), {-2, 2, 0}, 1.0f).SetRelative().SetLoops(-1, LoopType::Yoyo);
    o->transform().SetPosition({3, 0, 0});  // moved before the tween starts: it starts from here
    UiHarness::Step(30);
    // (3, 0, 0) + (-2, 2, 0) = (1, 2, 0). A start taken at creation, from (1, 1, 0), would have
    // led to (-1, 3, 0).
    EXPECT_NEAR((o->transform().position() - Vector3(1, 2, 0)).magnitude(), 0, 1e-3);
    UiHarness::Step(30);
    EXPECT_NEAR((o->transform().position() - Vector3(3, 0, 0)).magnitude(), 0, 1e-3) << "and back";

    // A generic vector tween through a getter and a setter, relative too.
    Vector3 value{5, 5, 5};
    Tween::To([&] { return value; }, [&](Vector3 v) { value = v; }, {1, 0, -1}, 0.5f).SetRelative().SetEase(Ease::Linear);
    // 16 frames are 0.533 s, one frame past the 0.5 s, so the exact end value is due: (5, 5, 5) +
    // (1, 0, -1).
    UiHarness::Step(16);
    EXPECT_EQ(value, Vector3(6, 5, 4));
}

TEST_F(TweenTest, ASequenceGoingForthAndBackTakesEveryPartWithIt) {
    GameObject* o = GameObject::Create("Beacon");
    Sequence s = Tween::NewSequence();
    // The y move and the y scale follow one another, while the inserted x move spans both. In a
    // chained call the calls to the left are evaluated before the arguments, so s.Duration() is
    // already 2 when Insert receives it. Two passes of 2 s then give the full 4 s.
    s.Append(Tween::MoveAxis(o->transform(), 1, 2, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::ScaleAxis(o->transform(), 1, 0.2f, 1.0f).SetEase(Ease::Linear))
        .Insert(0, Tween::MoveAxis(o->transform(), 0, 4, s.Duration()).SetRelative().SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    bool done = false;
    s.OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(s.FullDuration(), 4);
    UiHarness::Step(15);
    // At 0.5 s the y move to 2 is half done, while the x move of 4 in 2 s is a quarter done: both
    // read 1.
    EXPECT_NEAR(o->transform().position().y, 1, 1e-3);
    EXPECT_NEAR(o->transform().position().x, 1, 1e-3);
    UiHarness::Step(45);  // 2 s: the end of the first pass
    EXPECT_NEAR(o->transform().position().x, 4, 1e-3);
    EXPECT_NEAR(o->transform().localScale().y, 0.2f, 1e-3);
    UiHarness::Step(45);  // 3.5 s: on the way back, the scale back first
    // 3.5 s mirrors 0.5 s of the forward pass: the scale, last on the way out, is already undone,
    // and y is half way down from 2.
    EXPECT_NEAR(o->transform().localScale().y, 1, 1e-3);
    EXPECT_NEAR(o->transform().position().y, 1, 1e-3);
    EXPECT_FALSE(done);
    UiHarness::Step(16);
    EXPECT_TRUE(done);
    EXPECT_EQ(o->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(o->transform().localScale(), Vector3(1, 1, 1));
}

// The table alternates names and values. The message goes to the object named as oncompletetarget,
// here the canvas that carries the receiver, not to the menu that moves.
TEST_F(TweenTest, ArgumentTableMoveSendsItsCompletionMethodOnceAndRemovesItself) {
    GameObject* canvas = uitest::MakeCanvas();
    Image* menu = uitest::MakePanel(canvas, "Menu", {0, 0}, {100, 100});
    GameObject* anchor = GameObject::CreateUI("Anchor", &canvas->transform());
    anchor->rectTransform()->Place({0, 0}, {0.5f, 0.5f}, {300, 200}, {10, 10});
    auto* receiver = canvas->AddComponent<Receiver>();

    const Hashtable args = TweenKit::ArgsToHashtable({"x", anchor->transform().position().x, "time", 0.2f, "easetype",
                                                      "easeOutCubic", "islocal", false, "oncomplete", "DoneWith",
                                                      "oncompletetarget", canvas, "oncompleteparams", 7});
    HashTween* t = HashTween::MoveTo(&menu->gameObject(), args);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TweenKit::TweensOf(&menu->gameObject()).size(), 1u);
    const float y = menu->transform().position().y;
    // 10 frames are 0.333 s, past the 0.2 s of the move. Only x was in the table, so y has to keep
    // the value it had.
    UiHarness::Step(10);
    EXPECT_FLOAT_EQ(menu->transform().position().x, 300);  // the anchor's world x
    EXPECT_FLOAT_EQ(menu->transform().position().y, y);   // y untouched
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"DoneWith 7"});
    EXPECT_TRUE(TweenKit::TweensOf(&menu->gameObject()).empty());
    EXPECT_EQ(menu->gameObject().GetComponent<HashTween>(), nullptr);

    // A second move on the same object replaces the running one.
    HashTween::MoveTo(&menu->gameObject(), TweenKit::ArgsToHashtable({"x", 0, "time", 1}));
    HashTween::MoveTo(&menu->gameObject(), TweenKit::ArgsToHashtable({"x", 50, "time", 0.1f, "oncomplete", "Done",
                                                                      "oncompletetarget", canvas}));
    // After 0.067 s the second move, of 0.1 s, is still running, so the one tween counted is that
    // one.
    UiHarness::Step(2);
    EXPECT_EQ(TweenKit::TweensOf(&menu->gameObject()).size(), 1u);
    // Now 1.07 s have passed, longer than the 1 s of the first move. Had it survived, x would have
    // ended at 0 instead of 50.
    UiHarness::Step(30);
    EXPECT_FLOAT_EQ(menu->transform().position().x, 50);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"DoneWith 7", "Done"}));
}

TEST_F(TweenTest, RotationTablesTurnTheShortWayToTheirAngles) {
    GameObject* card = GameObject::Create("Card");
    auto* receiver = card->AddComponent<Receiver>();
    // No target is named for the completion, so the message goes to the card itself.
    TweenKit::LaunchFromState(card, TweenKit::ArgsToHashtable({"rotation", Vector3(0, 90, 0), "time", 0.1f, "islocal",
                                                               true, "easetype", "linear", "oncomplete", "Done"}));
    UiHarness::Step(2);
    // Two linear frames of a 0.1 s turn: 0.0667 / 0.1 of 90 degrees is 60.
    EXPECT_NEAR(card->transform().localEulerAngles().y, 90 * (2 / 30.0f) / 0.1f, 1e-3);
    UiHarness::Step(2);
    EXPECT_EQ(card->transform().localEulerAngles(), Vector3(0, 90, 0));
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Done"});

    card->transform().SetLocalEulerAngles({0, 0, 350});
    TweenKit::VectorTweenFromState(card, {0, 0, 10}, 0.2f);  // through 0, not back through 180
    UiHarness::Step(3);
    const float z = card->transform().eulerAngles().z;
    // The angle passes from just below 360 to just above 0, so the short way of 20 degrees appears
    // as two ranges. The long way back would lie between 10 and 350.
    EXPECT_TRUE(z > 350 || z < 10) << z;
    UiHarness::Step(5);
    EXPECT_NEAR(card->transform().eulerAngles().z, 10, 1e-3);
}

TEST_F(TweenTest, CoroutineFadeRunsOnGameTimeAndDestroysItself) {
    GameObject* notice = GameObject::Create("Notice");
    auto* fader = notice->AddComponent<Fader>();
    fader->group = notice->AddComponent<CanvasGroup>();
    // The object destroys itself while the test still holds raw pointers to it. The handle can be
    // asked afterwards whether the object lives; notice and fader must not be used then.
    Handle<GameObject> handle = notice->handle();
    fader->StartCoroutine(fader->Run());
    EXPECT_FLOAT_EQ(fader->group->alpha(), 0.1f);
    // The first tenth was set at the start, so nine more frames bring the alpha to 1.
    UiHarness::Step(9);  // one step per frame at 30 frames a second
    EXPECT_FLOAT_EQ(fader->group->alpha(), 1.0f);
    UiHarness::Step(15);  // holding 0.5 s
    EXPECT_TRUE(handle);
    EXPECT_FLOAT_EQ(fader->group->alpha(), 1.0f);
    UiHarness::Step(15);
    EXPECT_FALSE(handle);
}

// The animator begins in the first state added without running its entry callback, which is why
// the list is still empty after the first frame.
TEST_F(TweenTest, AnimatorTakesATransitionOncePerTriggerUntilReset) {
    GameObject* group = GameObject::Create("Group");
    auto* animator = group->AddComponent<Animator>();
    std::vector<std::string> entered;
    animator->AddState("Closed", [&] { entered.push_back("Closed"); })
        .AddState("Open", [&] { entered.push_back("Open"); })
        .AddTransition("Closed", "Open", "open")
        .AddTransition("Open", "Closed", "close")
        .AddTransition("*", "Closed", "collapse");
    animator->SetTrigger("close");  // not from Closed: waits
    UiHarness::Step();
    EXPECT_TRUE(entered.empty());
    animator->SetTrigger("open");
    UiHarness::Step(3);
    EXPECT_EQ(entered, (std::vector<std::string>{"Open", "Closed"}));  // the waiting close then fired
    animator->SetTrigger("open");
    animator->ResetTrigger("open");
    // The transition from * applies in Closed as well and enters it anew, hence the second Closed
    // in a row. The open trigger was reset before a frame ran, so no Open comes between.
    animator->SetTrigger("collapse");
    UiHarness::Step(2);
    EXPECT_EQ(entered, (std::vector<std::string>{"Open", "Closed", "Closed"}));
    EXPECT_EQ(animator->currentState(), "Closed");
}

// The two transitions test opposite values of one parameter, so for either value one state is at
// rest and the other is left. A parameter not yet set counts as false, which keeps Panels in
// place.
TEST_F(TweenTest, AnimatorFollowsABoolParameterForAsLongAsItHoldsItsValue) {
    GameObject* view = GameObject::Create("View");
    auto* animator = view->AddComponent<Animator>();
    std::vector<std::string> entered;
    animator->AddState("Panels", [&] { entered.push_back("Panels"); })
        .AddState("Scene", [&] { entered.push_back("Scene"); })
        .AddBoolTransition("Panels", "Scene", "SceneShown", true)
        .AddBoolTransition("Scene", "Panels", "SceneShown", false);
    UiHarness::Step(2);
    EXPECT_TRUE(entered.empty()) << "false until set: it stays where it starts";
    animator->SetBool("SceneShown", true);
    UiHarness::Step(3);
    EXPECT_EQ(entered, std::vector<std::string>{"Scene"}) << "taken once, not every frame it holds";
    EXPECT_TRUE(animator->GetBool("SceneShown"));
    animator->SetBool("SceneShown", false);
    UiHarness::Step();
    EXPECT_EQ(animator->currentState(), "Panels");
}

}  // namespace
