// The flight model on the physics world: how the aircraft flies, and how it
// judges what it meets.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "support/LandingRig.h"

using engine::Quaternion;
using engine::Vector3;
using engine::physics::Contact;

namespace {

// Knots in a metre per second: 140 kn divided by this is about 72 m/s.
constexpr float kKnots = 1.943844f;
constexpr float kFeet = 3.28084f;

class FlightPhysicsTest : public ::testing::Test {
protected:
    // The target runway is static and outlives a test, so it is set anew before each one. With 2
    // here, the tag "2" is the target and "1" and "3" are wrong runways.
    void SetUp() override { LandingTarget::runwayNumber = 2; }
};

// High over open ground, far from the runways.
const Vector3 kHigh{0, 1500, -20000};

TEST_F(FlightPhysicsTest, WithTheStickReleasedItGlidesLevelAtCruise) {
    LandingRig rig(kHigh);
    // Fly takes the seconds, then roll, pitch, throttle, brake and flaps; the last two may be left
    // out.
    rig.Fly(30, 0, 0, 0.5f);
    const auto& body = rig.aircraft.body;
    EXPECT_NEAR(rig.flight.GetPitchAngle(), 0, 0.02f);
    EXPECT_NEAR(rig.flight.GetRollAngle(), 0, 0.001f);
    // The nose held level, it sinks a little: the pull of the velocity to the
    // nose holds most of the weight at this speed.
    EXPECT_LT(body.velocity().y, 0);
    EXPECT_GT(body.velocity().y, -6);
    // From 1500 m, at most 150 m lost in 30 s: a mean sink under 5 m/s.
    EXPECT_GT(body.position().y, 1350);
    EXPECT_GT(rig.flight.GetForwardSpeed() * kKnots, 240);
    EXPECT_TRUE(rig.results.empty());
}

TEST_F(FlightPhysicsTest, NoseHeldUpWithoutPowerItStallsAndFalls) {
    LandingRig rig(kHigh);
    rig.Fly(14, 0, -0.3f, 0);
    // Out of speed, it falls faster than it moves on.
    EXPECT_LT(rig.flight.GetForwardSpeed() * kKnots, 40);
    EXPECT_LT(rig.aircraft.body.velocity().y, -20);
    EXPECT_TRUE(rig.results.empty());
}

TEST_F(FlightPhysicsTest, AFlareOnShortFinalSlowsTheSink) {
    float sink[2] = {};
    for (int flare = 0; flare < 2; ++flare) {
        LandingRig rig({0, 100, -3000});
        rig.flight.SetUpShortFinal();
        rig.Fly(1, 0, 0, 0.1f, 0, 1);
        rig.Fly(2.5f, 0, flare ? -0.15f : 0.0f, 0.1f, 0, 1);
        sink[flare] = -rig.aircraft.body.velocity().y;
    }
    EXPECT_GT(sink[0], 4);
    EXPECT_LT(sink[1], sink[0] - 3);
}

TEST_F(FlightPhysicsTest, BankedTheAircraftTurnsToTheLowWing) {
    struct Case {
        float roll;
        float headingSign;
    } cases[] = {{0.2f, 1}, {-0.2f, -1}};
    // Multiplying by headingSign lets one check serve both banks: a roll of -0.15 in the left-hand
    // case counts as 0.15. The second leg holds the stick at 1e-6f, not at the 0 of a released
    // stick, and the bank must outlast its 8 s.
    for (const auto& c : cases) {
        LandingRig rig(kHigh);
        rig.Fly(2, c.roll, 1e-6f, 0.5f);
        rig.Fly(8, 1e-6f, 1e-6f, 0.5f);
        EXPECT_GT(rig.flight.GetRollAngle() * c.headingSign, 0.1f) << c.roll;
        EXPECT_GT(rig.aircraft.body.forward().x * c.headingSign, 0.1f) << c.roll;
    }
}

// Set down on runway 2 at 130 kn, the gear down and the touch-down behind it,
// then rolling at `knots`.
void OnRunway(LandingRig& rig, float knots) {
    // The flag has to be set before the wheels meet the runway: a touch with the gear up raises
    // result 7 and leaves the aircraft not grounded. The flaps are at 1 in the step below for the
    // like reason, as flaps at 0 raise 8.
    rig.flight.SetLandingFlag(true);
    rig.aircraft.body.SetVelocity({0, 0, 130 / kKnots});
    rig.Fly(0.5f, 1e-6f, 1e-6f, 0, 0, 1);
    // A failed assertion here returns from this helper alone, not from the test that called it.
    ASSERT_TRUE(rig.flight.GetGrounded());
    // The wanted speed is set only after the touch has been judged. At 75 kn, for one, the touch
    // itself would be judged too slow, as the limit is 120.
    rig.aircraft.body.SetVelocity({0, 0, knots / kKnots});
}

TEST_F(FlightPhysicsTest, OnTheRunwayItRollsOnItsThreeWheelsAndSteersWithTheNoseWheel) {
    LandingRig rig({0, 4, -800});
    OnRunway(rig, 130);
    ASSERT_TRUE(rig.flight.GetGrounded());
    for (int wheel = 0; wheel < rig.aircraft.wheels.count(); ++wheel) EXPECT_TRUE(rig.aircraft.wheels.grounded(wheel));
    EXPECT_NEAR(rig.flight.GetAltitude(), 0, 0.6f);
    // Half a roll input turns the nose wheel by 2, and the nose must swing to +x, the side of a
    // positive roll.
    rig.Fly(2, 0.5f, 1e-6f, 0.2f);
    EXPECT_FLOAT_EQ(rig.aircraft.wheels.steerAngle(LandingAircraft::NoseWheel), 2);
    EXPECT_GT(rig.aircraft.body.forward().x, 0.005f);
    EXPECT_TRUE(rig.results.empty());
}

TEST_F(FlightPhysicsTest, ReverseThrustAndBrakesStopItOnTheRunway) {
    LandingRig rig({0, 4, -800});
    OnRunway(rig, 130);
    rig.flight.ReverseThrustOn();
    float seconds = 0;
    // The loop ends below 1 kn or at 30 s, so the check on the seconds tells a real stop from a
    // time-out. The position check then asks that the stop came before the far end of the runway.
    for (; seconds < 30 && rig.flight.GetForwardSpeed() * kKnots >= 1; seconds += rig.world.fixedStep())
        rig.Step(1e-6f, 1e-6f, 0, 1, 1);
    EXPECT_LT(seconds, 30);
    EXPECT_LT(rig.flight.GetEnginePower(), 0);
    EXPECT_TRUE(rig.flight.GetGrounded());
    EXPECT_LT(rig.aircraft.body.position().z, LandingField::ThresholdZ + LandingField::RunwayLength);
}

// The two speeds lie on either side of the rotation speed, with the stick fully back in both.
// Adding the 20 kn or so gained meanwhile, the first run ends near 95 kn with its nose down, the
// second near 145 kn with it up. Nose up is a negative pitch, hence the comparison with -0.02.
TEST_F(FlightPhysicsTest, BelowRotationSpeedTheNoseStaysDownOnTheRunway) {
    struct Case {
        float knots;
        bool noseComesUp;
    } cases[] = {{75, false}, {125, true}};
    for (const auto& c : cases) {
        LandingRig rig({0, 4, -800});
        OnRunway(rig, c.knots);
        rig.Fly(0.5f, 1e-6f, -1, 0, 0, 1);  // the engines still speed it up by some 20 kn
        EXPECT_EQ(rig.flight.GetPitchAngle() < -0.02f, c.noseComesUp) << c.knots << " kn: " << rig.flight.GetPitchAngle();
    }
}

// What the aircraft flies into, in the real field.
TEST_F(FlightPhysicsTest, FlyingIntoTheFieldRaisesWhatItMet) {
    // SetUp makes runway 2 the target, so coming down on runway 1 counts as a crash although it is
    // a runway.
    const Vector3 runway1 = LandingField::RunwayPoint(1);
    const auto hangar = LandingField::Obstacles().front();
    struct Case {
        const char* what;
        Vector3 start;
        Vector3 velocity;
        LandingResult result;
    } cases[] = {
        {"the ground beside the runway", {700, 6, -500}, {0, -5, 70}, LandingResult::Crashed},
        {"another runway", {runway1.x, 4, -500}, {0, -2, 70}, LandingResult::Crashed},
        {"a hangar", hangar.center - Vector3{0, 0, 100}, {0, 0, 70}, LandingResult::HitObstacle},
    };
    for (const auto& c : cases) {
        LandingRig rig(c.start);
        rig.flight.SetLandingFlag(true);
        rig.aircraft.body.SetVelocity(c.velocity);
        // Stops at the first result, so front() below is the verdict on the first thing met. The
        // cap of 600 steps makes a flight that meets nothing fail instead of running on.
        for (int s = 0; s < 600 && rig.results.empty(); ++s) rig.Step(1e-6f, 1e-6f, 0.2f, 0, 1);
        ASSERT_FALSE(rig.results.empty()) << c.what;
        EXPECT_EQ(rig.results.front(), static_cast<int>(c.result)) << c.what;
    }
}

TEST_F(FlightPhysicsTest, TheZoneOverTheApproachShowsItsMarkerWhileInside) {
    const auto zone = LandingField::Zones()[1];
    // Starts 50 m before the zone's near face and a third of its height above its centre. That is
    // still below the top, which is half a height up, and leaves room to sink while crossing.
    LandingRig rig(zone.center + Vector3{0, zone.size.y / 3, -zone.size.z / 2 - 50});
    EXPECT_FALSE(rig.flight.zoneShown());
    rig.Fly(2, 1e-6f, 1e-6f, 0.5f);
    EXPECT_TRUE(rig.flight.zoneShown());
    // The time is the zone's length over 130, so at about 130 m/s the aircraft flies one full
    // length from a point already inside and comes out at the far end.
    rig.Fly(zone.size.z / 130, 1e-6f, 1e-6f, 0.5f);
    EXPECT_FALSE(rig.flight.zoneShown());
    EXPECT_TRUE(rig.results.empty());
}

// The touch-down judged on entering the target runway's trigger, at the speed
// and sink given (the step of length 0 only reads the speed).
struct Touch {
    const char* what;
    float knots = 140;
    float sinkFeet = 5;
    bool gearDown = true;
    float flaps = 1;
    int expected = 0;  // 0: a good touch-down
};

// The rows fix the limits and the order of judging. 120 and 160 kn and a sink of 18 ft/s still
// pass, while 119.9, 160.1 and 18.5 do not. The row with gear up, 200 kn and 30 ft/s breaks
// several limits yet raises 7 alone, so the gear comes first; flaps up at 200 kn raise 8, so the
// flaps come before the speed.
TEST_F(FlightPhysicsTest, TheFirstTouchOfTheRunwayIsJudged) {
    const Touch cases[] = {
        {"good", 140, 5, true, 1, 0},
        {"at the slowest", 120, 5, true, 1, 0},
        {"at the fastest", 160, 5, true, 1, 0},
        {"just too slow", 119.9f, 5, true, 1, 4},
        {"just too fast", 160.1f, 5, true, 1, 3},
        {"at the hardest sink", 140, 18, true, 1, 0},
        {"too hard", 140, 18.5f, true, 1, 5},
        {"gear up, whatever the speed", 200, 30, false, 1, 7},
        {"flaps up, before the speed", 200, 5, true, 0, 8},
        {"flaps half set", 140, 5, true, 0.5f, 0},
    };
    for (const auto& c : cases) {
        LandingRig rig(kHigh);
        rig.flight.SetLandingFlag(c.gearDown);
        rig.aircraft.body.SetVelocity({0, -c.sinkFeet / kFeet, c.knots / kKnots});
        rig.flight.Move(0, 0, 0.5f, 0, c.flaps, 0);
        // The contact is handed over directly, without a step of the world, so gravity and drag
        // cannot shift the speeds from the values in the table.
        rig.flight.OnContact({Contact::Kind::TriggerEnter, "2"});
        if (c.expected == 0) {
            EXPECT_TRUE(rig.results.empty()) << c.what;
            EXPECT_TRUE(rig.flight.GetGrounded()) << c.what;
            // A good touch-down takes away the vertical speed, here 5 ft/s or about 1.5 m/s
            // downwards.
            EXPECT_EQ(rig.aircraft.body.velocity().y, 0) << c.what;
        } else {
            // The size is asserted before the element is read, and also shows that one touch
            // raises one result.
            ASSERT_EQ(rig.results.size(), 1u) << c.what;
            EXPECT_EQ(rig.results[0], c.expected) << c.what;
            EXPECT_FALSE(rig.flight.GetGrounded()) << c.what;
        }
    }
}

TEST_F(FlightPhysicsTest, OnlyTheFirstOfThreeRunwayContactsIsJudgedAndTheLastToLeaveLiftsOff) {
    LandingRig rig(kHigh);
    rig.flight.SetLandingFlag(true);
    rig.aircraft.body.SetVelocity({0, -1, 140 / kKnots});
    rig.flight.Move(0, 0, 0.5f, 0, 1, 0);
    // Four entries count as three, since the count stops there. Two exits leave one contact and
    // the aircraft grounded, the third lifts it off, and the fourth finds the count at 0 and must
    // not take it below.
    for (int i = 0; i < 4; ++i) rig.flight.OnContact({Contact::Kind::TriggerEnter, "2"});
    EXPECT_EQ(rig.flight.runwayContacts(), 3);
    for (int i = 0; i < 2; ++i) rig.flight.OnContact({Contact::Kind::TriggerExit, "2"});
    EXPECT_TRUE(rig.flight.GetGrounded());
    rig.flight.OnContact({Contact::Kind::TriggerExit, "2"});
    EXPECT_FALSE(rig.flight.GetGrounded());
    rig.flight.OnContact({Contact::Kind::TriggerExit, "2"});
    EXPECT_EQ(rig.flight.runwayContacts(), 0);
    EXPECT_TRUE(rig.results.empty());
}

// The kind of contact matters as well as the tag. The target's tag "2" is a landing when entered
// as a trigger but an obstacle when struck as a solid, and "zone" raises nothing either way.
TEST_F(FlightPhysicsTest, WhatIsTouchedOrEnteredByTag) {
    using Kind = Contact::Kind;
    struct Case {
        Kind kind;
        const char* tag;
        int expected;  // 0: nothing raised
    } cases[] = {
        {Kind::CollisionEnter, "crash", 2},    {Kind::CollisionEnter, "zone", 0},
        {Kind::CollisionEnter, "obstacle", 6}, {Kind::CollisionEnter, "2", 6},
        {Kind::TriggerEnter, "1", 2},          {Kind::TriggerEnter, "3", 2},
        {Kind::TriggerEnter, "tree", 6},       {Kind::TriggerEnter, "zone", 0},
    };
    for (const auto& c : cases) {
        LandingRig rig(kHigh);
        rig.flight.OnContact({c.kind, c.tag});
        if (c.expected == 0) {
            EXPECT_TRUE(rig.results.empty()) << c.tag;
        } else {
            ASSERT_EQ(rig.results.size(), 1u) << c.tag;
            EXPECT_EQ(rig.results[0], c.expected) << c.tag;
        }
    }
}

// The lever at 0.5 moves nothing. At 1 the flaps switch and the three seconds begin; the lever
// goes to 0 one second later. After 1 + 1.5 = 2.5 s the flaps are still busy and the request
// waits, and after 3.5 s it has been carried out because the lever is still at 0.
TEST_F(FlightPhysicsTest, FlapsMoveOnlyAtTheEndsOfTheLeverAndNotAgainWithinThreeSeconds) {
    LandingRig rig(kHigh);
    rig.Fly(1, 0, 0, 0.5f, 0, 0.5f);
    EXPECT_EQ(rig.flight.flapState(), 0);
    rig.Fly(1, 0, 0, 0.5f, 0, 1);
    EXPECT_EQ(rig.flight.flapState(), 1);
    rig.Fly(1.5f, 0, 0, 0.5f, 0, 0);
    EXPECT_EQ(rig.flight.flapState(), 1);
    EXPECT_TRUE(rig.flight.flapBusy());
    rig.Fly(1, 0, 0, 0.5f, 0, 0);
    EXPECT_EQ(rig.flight.flapState(), 0);
}

TEST_F(FlightPhysicsTest, ReverseThrustTurnsTheEnginePowerBackAndReleasingItReturns) {
    LandingRig rig(kHigh);
    rig.flight.ReverseThrustOn();
    // The throttle is 0.8 in both halves, so the sign of the power comes from the reverse switch
    // alone.
    rig.Fly(10, 0, 0, 0.8f);
    EXPECT_LT(rig.flight.GetEnginePower(), 0);
    rig.flight.ReverseThrustOff();
    rig.Fly(10, 0, 0, 0.8f);
    EXPECT_GT(rig.flight.GetEnginePower(), 0);
}

TEST_F(FlightPhysicsTest, ResultsGoToEveryHandlerInTheOrderAddedUntilRemoved) {
    LandingRig rig(kHigh);
    std::vector<std::pair<char, int>> heard;
    const int a = rig.flight.AddResultHandler([&](int code) { heard.emplace_back('a', code); });
    rig.flight.AddResultHandler([&](int code) { heard.emplace_back('b', code); });
    rig.flight.OnContact({Contact::Kind::CollisionEnter, "crash"});
    // The id returned on adding is what removes a handler. The crash is heard by a, then b; the
    // obstacle by b alone. The second result also shows that a first one does not silence later
    // ones.
    rig.flight.RemoveResultHandler(a);
    rig.flight.OnContact({Contact::Kind::CollisionEnter, "obstacle"});
    const std::vector<std::pair<char, int>> expected{{'a', 2}, {'b', 2}, {'b', 6}};
    EXPECT_EQ(heard, expected);
}

// The bounds are on the wind's strength in knots. 200 and 1000 wins share the range of 45 to 60,
// so the growth stops by 200. The margin of 1e-3 takes up float rounding in the conversion.
TEST(WindVectorTest, TheWindGrowsWithTheLandingWins) {
    struct Case {
        std::optional<int> wins;
        float lowKnots, highKnots;
    } cases[] = {{0, 0, 10}, {100, 20, 35}, {200, 45, 60}, {1000, 45, 60}};
    engine::SystemRandom random(11);
    for (const auto& c : cases) {
        for (int draw = 0; draw < 200; ++draw) {
            WindVector wind;
            wind.ChooseWind(c.wins, random);
            const Vector3 w = wind.GetWind();
            EXPECT_EQ(w.y, 0);
            EXPECT_GE(w.magnitude() * kKnots, c.lowKnots - 1e-3f) << *c.wins;
            EXPECT_LE(w.magnitude() * kKnots, c.highKnots + 1e-3f) << *c.wins;
        }
    }
}

TEST(WindVectorTest, WithoutAGameEachPartIsWithinFourMetresASecond) {
    engine::SystemRandom random(12);
    float largest = 0;
    for (int draw = 0; draw < 200; ++draw) {
        WindVector wind;
        wind.ChooseWind(std::nullopt, random);
        const Vector3 w = wind.GetWind();
        EXPECT_EQ(w.y, 0);
        largest = std::max({largest, std::abs(w.x), std::abs(w.z)});
    }
    EXPECT_LE(largest, 4);
    // Without this lower bound a wind that stayed at 0 would pass; over 200 draws some part has to
    // come near the limit.
    EXPECT_GT(largest, 3);
}

// Holds as long as ChooseWind takes its randomness from the generator passed in and from nowhere
// else. The comparison is exact, so the same draws must also go through the same arithmetic.
TEST(WindVectorTest, TheSameDrawsGiveTheSameWind) {
    engine::SystemRandom first(5), second(5);
    WindVector a, b;
    a.ChooseWind(40, first);
    b.ChooseWind(40, second);
    EXPECT_EQ(a.GetWind(), b.GetWind());
}

}  // namespace
