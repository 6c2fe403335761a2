// A careful player's approach flown on each runway, in calm air and in the
// wind a player meets at two levels of experience: every one ends stopped on
// the target runway after a touch-down within the limits.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Random.h"
#include "support/LandingAutopilot.h"
#include "support/LandingRig.h"

using engine::Vector3;

namespace {

constexpr float kKnots = 1.943844f;
constexpr float kFeet = 3.28084f;

// Turns the rig's metres, seconds and radians into the cockpit's knots, feet and degrees. The
// flight model's pitch is negative with the nose up, so its sign is turned here. Track is 0 along
// +z and grows towards +x, the same side on which offLine is positive. toThreshold falls to 0 at
// the threshold and is negative beyond it.
CockpitView Look(const LandingRig& rig, Vector3 runwayPoint) {
    const auto& body = rig.aircraft.body;
    CockpitView view;
    view.speedKnots = rig.flight.GetForwardSpeed() * kKnots;
    view.altitudeFeet = rig.flight.GetAltitude() * kFeet;
    view.climbFeetPerMinute = body.velocity().y * kFeet * 60;
    view.rollDegrees = rig.flight.GetRollAngle() * 57.29578f;
    view.pitchDegrees = -rig.flight.GetPitchAngle() * 57.29578f;
    view.offLine = body.position().x - runwayPoint.x;
    view.trackDegrees = std::atan2(body.velocity().x, body.velocity().z) * 57.29578f;
    view.toThreshold = LandingField::ThresholdZ - body.position().z;
    view.onRunway = rig.flight.GetGrounded();
    view.gearDown = rig.flight.GetLandingFlag();
    return view;
}

struct Touchdown {
    float knots = 0;
    float sinkFeet = 0;
};

TEST(AutopilotLandingTest, LandsOnEachRunwayInCalmAirAndInTheWind) {
    struct Case {
        const char* air;
        std::optional<int> windOfWins;  // none: calm
        int startWins;
    } cases[] = {{"calm", std::nullopt, 0}, {"a new player's wind", 0, 0}, {"the wind after 100 wins", 100, 100}};
    // One seeded generator serves both windy cases across the runways, so the winds depend on the
    // order of the draws: a case added or moved changes the wind of those after it. The calm case
    // draws nothing.
    engine::SystemRandom random(2024);
    for (const auto& c : cases) {
        for (int runway = 1; runway <= LandingField::RunwayCount; ++runway) {
            SCOPED_TRACE(testing::Message() << c.air << ", runway " << runway);
            LandingTarget::runwayNumber = runway;
            const Vector3 point = LandingField::RunwayPoint(runway);
            const auto start = LandingStart::For(c.startWins, runway == 2 ? -1 : 1, point);
            LandingRig rig(start.position, start.rotation);
            if (c.windOfWins) rig.wind.ChooseWind(*c.windOfWins, random);
            std::optional<Touchdown> touchdown;
            rig.flight.onTouchdown = [&] {
                touchdown = Touchdown{rig.flight.GetForwardSpeed() * kKnots, 0};
            };
            LandingAutopilot pilot;
            float sinkFeet = 0;
            const float dt = rig.world.fixedStep();
            // The flight ends at the first raised result, at a stop on the runway or after 300
            // simulated seconds. An aircraft still rolling when the time runs out fails the speed
            // check below.
            for (float t = 0; t < 300 && rig.results.empty(); t += dt) {
                const CockpitView view = Look(rig, point);
                if (view.onRunway && view.speedKnots < 1) break;
                const CockpitControls controls = pilot.Fly(view, dt);
                rig.gear.SetGearRequest(controls.gearDown);
                if (controls.reverse) rig.flight.ReverseThrustOn();
                else rig.flight.ReverseThrustOff();
                // Read before the step, and no more once touched down: a good touch-down sets the
                // vertical speed to 0, so a later reading would lose the sink it landed with.
                if (!touchdown) sinkFeet = -rig.aircraft.body.velocity().y * kFeet;
                rig.Step(controls.roll, controls.pitch, controls.throttle, controls.brake, controls.flaps);
            }
            EXPECT_TRUE(rig.results.empty()) << (rig.results.empty() ? 0 : rig.results.front());
            // An assertion that ends the test, since the next lines read through the optional.
            ASSERT_TRUE(touchdown);
            EXPECT_GE(touchdown->knots, 120);
            EXPECT_LE(touchdown->knots, 160);
            EXPECT_LE(sinkFeet, 18);
            EXPECT_TRUE(rig.flight.GetGrounded());
            EXPECT_LT(rig.flight.GetForwardSpeed() * kKnots, 1);
            // Runways run along z, so the distance from the centre line is the difference in x
            // alone.
            const Vector3 stop = rig.aircraft.body.position();
            EXPECT_LT(std::abs(stop.x - point.x), LandingField::RunwayWidth / 2);
        }
    }
}

}  // namespace
