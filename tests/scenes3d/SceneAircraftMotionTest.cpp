// The scene's aircraft: where the parked ones stand, where the taxiing ones
// start, and their 18-state machine over whole cycles, frame by frame at the
// game's 30 frames a second, against the gate tables of each class and level.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/Audio.h"
#include "scenes3d/AircraftMotion.h"
#include "scenes3d/AirportSceneFixture.h"
#include "scenes3d/AnimatedAircraft.h"
#include "scenes3d/ParkedAircraft.h"

using engine::GameObject;
using engine::Vector3;
using Class = AnimatedAircraft::Class;

namespace {

// The fixture puts one taxiing aircraft of a chosen class into the scene and lets its state
// machine run by stepping the runtime a thirtieth of a second at a time. Cycle notes the pose on
// each frame in which the state changes, and From picks the note for one state, so a test can hold
// the end of a state against the class's figures, its gate and the taxi lines. The level and the
// types on sale must be set before an aircraft starts, because its first frame already uses them.
class SceneAircraftMotionTest : public AirportSceneTest {
protected:
    // A taxiing aircraft of the class, started at the phase, of the class's own reference type.
    AnimatedAircraft& Taxiing(Class c, int phase) {
        // The start phase is not handed to the component: it goes into the region table at the
        // class's own entry, so it has to be written before the first step. The list on sale holds
        // a single type, which leaves the draw no choice.
        const auto& f = AnimatedAircraft::Figures(c);
        OnSale({f.referenceType});
        gm->regionTable[static_cast<size_t>(f.startPhaseEntry)] = phase;
        GameObject* o = GameObject::Create("Aircraft");
        o->AddComponent<engine::AudioSource>();
        AnimatedAircraft* a = nullptr;
        switch (c) {
            case Class::A: a = o->AddComponent<AnimatedAircraftA>(); break;
            case Class::B: a = o->AddComponent<AnimatedAircraftB>(); break;
            case Class::C: a = o->AddComponent<AnimatedAircraftC>(); break;
            case Class::D: a = o->AddComponent<AnimatedAircraftD>(); break;
            case Class::E: a = o->AddComponent<AnimatedAircraftE>(); break;
            case Class::F: a = o->AddComponent<AnimatedAircraftF>(); break;
        }
        // A caller that needs the exact start pose has to call SetStartPose again, because this
        // step has already moved the aircraft off it.
        engine::Runtime::Step(1.0 / 30.0);  // it starts (and moves one frame)
        return *a;
    }
    static Vector3 At(const AnimatedAircraft& a) { return a.transform().position(); }
    static float Heading(const AnimatedAircraft& a) { return AircraftMotion::Heading(a.transform()); }

    // What the machine did on the frame it left a state.
    struct Leave {
        // The pose and speed are read after the step that changed the state, so they show how the
        // state `from` ended. The frame counts from 1 at the call of Cycle, and the difference of
        // two entries is the length of a state in frames.
        int from, to;
        int frame;
        Vector3 at;
        float heading, speed;
    };
    // Steps until the aircraft is back in state `until` after leaving it (or the frames run out).
    static std::vector<Leave> Cycle(AnimatedAircraft& a, int until, int frames = 30000) {
        // The state is compared once per step, so a state entered and left within one frame would
        // be missing from the list. The default limit of 30000 frames is 1000 seconds of game
        // time; when it runs out, the entries gathered so far are returned.
        std::vector<Leave> left;
        int state = a.state;
        for (int f = 1; f <= frames; ++f) {
            engine::Runtime::Step(1.0 / 30.0);
            if (a.state == state) continue;
            left.push_back({state, a.state, f, At(a), Heading(a), a.speed});
            state = a.state;
            // The target is tested only after a change, so a cycle asked to end in state 0 and
            // started in state 0 goes all the way round instead of stopping at once.
            if (state == until) break;
        }
        return left;
    }
    static const Leave& From(const std::vector<Leave>& cycle, int state) {
        // The result refers into the caller's vector and holds only as long as that does. A state
        // that was never left is reported as a failure, and the first entry stands in so that the
        // remaining checks still run.
        for (const Leave& l : cycle)
            if (l.from == state) return l;
        ADD_FAILURE() << "the machine never left state " << state;
        return cycle.front();
    }
};

TEST_F(SceneAircraftMotionTest, ParkedAircraftStandAtTheirStandMovedByTheirSizeAlongTheirOwnAxes) {
    struct Case {
        ParkedAircraft::Member member;
        int level;
        // The middle number is a heading and not a height; the height expected below comes from
        // the aircraft's own ground height. An empty value marks a member without a stand at that
        // level.
        std::optional<Vector3> stand;  // x, yaw, z
    } cases[] = {
        {ParkedAircraft::Member::A, 1, Vector3{657, 180, -267}}, {ParkedAircraft::Member::B, 4, Vector3{462, 270, -245.5f}},
        {ParkedAircraft::Member::F, 7, Vector3{849.5f, 315, -360}}, {ParkedAircraft::Member::C, 3, std::nullopt},
        {ParkedAircraft::Member::A, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.member) * 10 + c.level);
        Shown().level = c.level;
        // Type 28 has no size offsets and must stand on the very point of the table, while type 21
        // shows the shift.
        for (int type : {28, 21}) {
            OnSale({type});
            GameObject* o = GameObject::Create("Parked");
            // A place that no stand in the table uses, so an aircraft left alone can be told from
            // one that was moved.
            o->transform().SetPosition({5, 6, 7});
            ParkedAircraft* p = nullptr;
            switch (c.member) {
                case ParkedAircraft::Member::A: p = o->AddComponent<ParkedAircraftA>(); break;
                case ParkedAircraft::Member::B: p = o->AddComponent<ParkedAircraftB>(); break;
                case ParkedAircraft::Member::C: p = o->AddComponent<ParkedAircraftC>(); break;
                default: p = o->AddComponent<ParkedAircraftF>(); break;
            }
            engine::Runtime::Step(1.0 / 30.0);
            const Vector3 at = o->transform().localPosition();
            if (!c.stand) {
                EXPECT_EQ(at, Vector3(5, 6, 7)) << "no stand at this level: it stays where the scene put it";
                continue;
            }
            const auto stand = ParkedAircraft::StandOf(c.member, c.level);
            const float yaw = c.stand->y * 3.14159265f / 180;
            // The stand, then (s x offsetX, 0, offsetZ) along the heading.
            const Vector3 right{std::cos(yaw), 0, -std::sin(yaw)}, forward{std::sin(yaw), 0, std::cos(yaw)};
            // At yaw 180, right is (-1, 0, 0) and forward is (0, 0, -1), so with sign +1 an offset
            // of 2 in x takes 2 off the stand's x. At 270 right becomes (0, 0, 1) and forward (-1,
            // 0, 0), and the same offset is added to z.
            const Vector3 expected = Vector3{c.stand->x, p->groundHeight, c.stand->z} + right * (stand->sign * p->offsetX) +
                                     forward * p->offsetZ;
            EXPECT_NEAR((at - expected).magnitude(), 0, 1e-3);
            EXPECT_NEAR(o->transform().localEulerAngles().y, c.stand->y, 1e-3);
            if (type == 28) {
                EXPECT_EQ(at, Vector3(c.stand->x, 8.5f, c.stand->z)) << "the reference type stands exactly there";
            }
        }
    }
}

TEST_F(SceneAircraftMotionTest, StartPhasesPutTheAircraftAtSixPointsOfItsCycle) {
    Shown().level = 7;
    // The state for a phase depends on the class: phase 3 puts A at its gate in state 8 but F on
    // the taxiway in state 5, and F reaches state 8 with phase 4, where B is already in state 11.
    struct Case {
        Class c;
        int phase, state;
        Vector3 at;
        float heading;
    } cases[] = {
        {Class::A, 0, 0, {3000, 204, 246}, 270},  {Class::C, 1, 2, {-1016, 8.5f, 402}, 270},
        {Class::E, 2, 5, {-600, 8.5f, 102}, 90},  {Class::A, 3, 8, {808, 8.5f, -134.5f}, 180},
        {Class::F, 3, 5, {50, 6.5f, 102}, 90},    {Class::B, 4, 11, {750, 6.5f, 102}, 90},
        {Class::F, 4, 8, {103.5f, 6.5f, -274}, 180}, {Class::E, 5, 15, {800, 8.5f, 558}, 270},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.c) * 10 + k.phase);
        AnimatedAircraft& a = Taxiing(k.c, k.phase);
        // One frame of the machine has run since: compare with the pose before it.
        a.SetStartPose(k.phase);
        EXPECT_EQ(a.state, k.state);
        EXPECT_NEAR((At(a) - k.at).magnitude(), 0, 1e-3);
        EXPECT_NEAR(Heading(a), k.heading, 1e-3);
        EXPECT_EQ(a.timer, 0);
        // A phase outside 0 to 5 sets the timer back and nothing else.
        a.timer = 5;
        a.SetStartPose(6);
        a.SetStartPose(-1);
        EXPECT_EQ(a.timer, 0);
        EXPECT_EQ(a.state, k.state);
        GameObject::Destroy(&a.gameObject());
    }
}

TEST_F(SceneAircraftMotionTest, EveryClassGoesRoundAllEighteenStatesOnItsRunwayGateAndLines) {
    for (int level : {7, 3}) {
        Shown().level = level;
        for (int c = 0; c < 6; ++c) {
            const Class k = static_cast<Class>(c);
            const auto& f = AnimatedAircraft::Figures(k);
            SCOPED_TRACE(std::string(f.label) + " at level " + std::to_string(level));
            AnimatedAircraft& a = Taxiing(k, 0);
            const auto cycle = Cycle(a, 0);
            ASSERT_EQ(cycle.size(), 18u) << "each state once, back to the approach";
            // The remainder closes the ring: state 17 must be followed by 0.
            for (int s = 0; s < 18; ++s) EXPECT_EQ(cycle[static_cast<size_t>(s)].to, (s + 1) % 18);
            const auto gated = AnimatedAircraft::GateOf(k, level, a.offsetX, a.offsetZ);
            // Without a gate the machine is held to the lines of a default Gate, and the check of
            // the lead-in is left out because there is none.
            const auto gate = gated.value_or(AnimatedAircraft::Gate{});
            EXPECT_NEAR(From(cycle, 0).at.y, a.groundHeight, 1e-4) << "touch-down on the ground";
            EXPECT_NEAR(From(cycle, 0).at.z, f.runwayZ, 1e-3);
            // States that end exactly on a line are compared as equal, such as 3, 7, 9, 11, 13 and
            // 15. Where the last frame may carry the aircraft past the line, as in 1 and 5, only
            // the side is checked.
            EXPECT_LT(From(cycle, 1).at.x, AnimatedAircraft::RunwayExitX);
            EXPECT_FLOAT_EQ(From(cycle, 2).heading, 180);
            EXPECT_FLOAT_EQ(From(cycle, 3).at.z, AnimatedAircraft::TaxiwayLineZ);
            EXPECT_GE(From(cycle, 5).at.x, gate.turnLineX);
            if (gated) {
                EXPECT_NEAR(From(cycle, 6).at.x, gate.parkedX, 1.0f) << "the turn into the gate ends on its lead-in";
            }
            EXPECT_FLOAT_EQ(From(cycle, 7).at.z, gate.stopLineZ);
            // The wait at the gate and out of sight: the timer passes 180 in tenths, a minute of frames.
            EXPECT_NEAR(From(cycle, 8).frame - From(cycle, 7).frame, 1801, 2);
            EXPECT_NEAR(From(cycle, 17).frame - From(cycle, 16).frame, 1801, 2);
            EXPECT_FLOAT_EQ(From(cycle, 9).at.z, AnimatedAircraft::PushbackLineZ);
            EXPECT_FLOAT_EQ(From(cycle, 11).at.x, AnimatedAircraft::TaxiOutTurnLine(k, level));
            EXPECT_FLOAT_EQ(From(cycle, 12).heading, 0) << "the turn north ends inside its one-degree window";
            EXPECT_FLOAT_EQ(From(cycle, 13).at.z, f.entryLineZ);
            EXPECT_NEAR(From(cycle, 14).at.z, f.runwayZ, 3.0f) << "onto the runway, near its centre line";
            EXPECT_FLOAT_EQ(From(cycle, 15).at.x, AnimatedAircraft::LiftOffX);
            EXPECT_GE(From(cycle, 16).speed, 110);
            // 111.1 is 110 x 1.01, so the speed may overshoot the 110 it needs by less than one
            // percent.
            EXPECT_LT(From(cycle, 16).speed, 111.1f);
            // Cycle stopped on the frame that re-entered state 0, so this is the pose from which
            // the next round begins, before any descent.
            EXPECT_EQ(At(a), Vector3(AnimatedAircraft::ApproachX, AnimatedAircraft::ApproachHeight, f.runwayZ));
            GameObject::Destroy(&a.gameObject());
        }
    }
    // Only class A turns north at 808, and only at level 7.
    EXPECT_EQ(AnimatedAircraft::TaxiOutTurnLine(Class::A, 7), 808);
    EXPECT_EQ(AnimatedAircraft::TaxiOutTurnLine(Class::A, 6), 790);
    EXPECT_EQ(AnimatedAircraft::TaxiOutTurnLine(Class::B, 7), 790);
}

TEST_F(SceneAircraftMotionTest, AtALevelWithoutAGateTheTaxiInTurnsAtZeroAndStopsAtZero) {
    Shown().level = 0;
    AnimatedAircraft& parked = Taxiing(Class::C, 3);
    parked.transform().SetPosition({1, 2, 3});
    parked.SetStartPose(3);
    EXPECT_EQ(parked.transform().position(), Vector3(1, 2, 3)) << "the parked phase keeps the scene's place";
    EXPECT_EQ(parked.state, 8);
    GameObject::Destroy(&parked.gameObject());
    AnimatedAircraft& a = Taxiing(Class::E, 2);
    // Phase 2 starts E in state 5, so the list holds the ends of 5, 6 and 7 and stops short of the
    // long wait at the gate.
    const auto cycle = Cycle(a, 8);
    EXPECT_GE(From(cycle, 5).at.x, 0);
    // The turn begins on the first frame at or past x = 0, and one frame of taxiing covers less
    // than one unit.
    EXPECT_LT(From(cycle, 5).at.x, 1);
    EXPECT_FLOAT_EQ(From(cycle, 7).at.z, 0);
}

// Two gates of the table stop a taxiing aircraft short of where one that
// starts parked stands: C at level 7 (+16 against -16) and F at level 5
// (-216.5 against -261.5). Kept: the aircraft stays on its lead-in line and
// never passes its stand.
TEST_F(SceneAircraftMotionTest, TheTwoShortStopLinesKeepTheAircraftOnItsLeadInShortOfItsStand) {
    struct Case {
        Class c;
        int level;
        float stop, parked;
    } cases[] = {{Class::C, 7, 16, -16}, {Class::F, 5, -216.5f, -261.5f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.c));
        Shown().level = k.level;
        AnimatedAircraft& a = Taxiing(k.c, 2);
        const auto gate = *AnimatedAircraft::GateOf(k.c, k.level, a.offsetX, a.offsetZ);
        // Both lines shift by the same offsetZ, so the gap between them does not depend on the
        // type: 16 - (-16) = 32 for C and -216.5 - (-261.5) = 45 for F.
        EXPECT_FLOAT_EQ(gate.stopLineZ, k.stop - a.offsetZ);
        EXPECT_FLOAT_EQ(gate.parkedZ, k.parked - a.offsetZ);
        float leadInX = 0;
        bool rolling = false;
        // The limit of 4000 frames, a little over two minutes, keeps a stuck machine from hanging
        // the test; the check of state 8 after the loop then fails.
        for (int f = 0; f < 4000 && a.state != 8; ++f) {
            engine::Runtime::Step(1.0 / 30.0);
            // The x of the first frame seen in state 7, once the turn is done, is the line that
            // the later frames are measured against.
            if (a.state == 7 && !rolling) {
                rolling = true;
                leadInX = At(a).x;
            }
            if (rolling) {
                EXPECT_NEAR(At(a).x, leadInX, 1e-3) << "straight down its lead-in";
                // The aircraft rolls in towards smaller z, so staying at or above parkedZ means it
                // has not passed the stand.
                EXPECT_GE(At(a).z, gate.parkedZ);
            }
        }
        EXPECT_EQ(a.state, 8);
        EXPECT_FLOAT_EQ(At(a).z, gate.stopLineZ);
        EXPECT_NEAR(leadInX, gate.parkedX, 1.0f);
        GameObject::Destroy(&a.gameObject());
    }
}

TEST_F(SceneAircraftMotionTest, ALandingAircraftOnTheGroundLeavesTheApproachWithoutDescendingAndSoundFollowsTheSetting) {
    Shown().level = 7;
    gm->soundOn = 0;
    AnimatedAircraft& a = Taxiing(Class::A, 0);
    EXPECT_FALSE(a.GetComponent<engine::AudioSource>()->enabled()) << "sound effects off";
    a.transform().SetPosition({1000, a.groundHeight, 246});
    // A direct call runs the machine once without a frame of the runtime, so the change to state 1
    // and the unchanged height belong to this one update.
    a.UpdateMotion();
    EXPECT_EQ(a.state, 1);
    EXPECT_FLOAT_EQ(At(a).y, a.groundHeight);
    GameObject::Destroy(&a.gameObject());
    gm->soundOn = 1;
    // The setting is checked on a new aircraft, made after the change, and not on one already
    // running.
    EXPECT_TRUE(Taxiing(Class::A, 0).GetComponent<engine::AudioSource>()->enabled());
}

}  // namespace
