// The landing gear: one swing of 6 s at a time, the flight model's gear flag
// inverted only when a swing ends.
#include <gtest/gtest.h>

#include <string>

#include "support/LandingRig.h"

namespace {

class LandingGearTest : public ::testing::Test {
protected:
    LandingRig rig{{0, 1500, -20000}};
    LandingGear& gear = rig.gear;
    FlightPhysics& flight = rig.flight;

    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) gear.Update(0.1f, flight);
    }
};

TEST_F(LandingGearTest, TheGearCountsAsDownOnlyWhenItsSwingEnds) {
    EXPECT_FALSE(flight.GetLandingFlag());
    gear.SetGearRequest(true);
    Run(5.9f);
    EXPECT_TRUE(gear.gearAnimating());
    EXPECT_FALSE(flight.GetLandingFlag());
    EXPECT_GT(gear.retraction(), 0);
    Run(0.2f);
    EXPECT_FALSE(gear.gearAnimating());
    EXPECT_TRUE(flight.GetLandingFlag());
    EXPECT_EQ(gear.retraction(), 0);
    Run(10);
    EXPECT_FALSE(gear.gearAnimating());
    EXPECT_TRUE(flight.GetLandingFlag());
}

TEST_F(LandingGearTest, ARequestChangedDuringASwingIsFollowedOnceTheSwingEnds) {
    gear.SetGearRequest(true);
    Run(2);
    gear.SetGearRequest(false);
    Run(4.1f);
    EXPECT_TRUE(flight.GetLandingFlag());  // the first swing ended down
    Run(0.1f);
    EXPECT_TRUE(gear.gearAnimating());  // and the second one set off
    Run(6);
    EXPECT_FALSE(flight.GetLandingFlag());
    EXPECT_EQ(gear.retraction(), 1);
}

TEST_F(LandingGearTest, ResetDuringASwingAsksForTheGearDownButTheSwingStillEndsWithItsInversion) {
    gear.SetGearRequest(false);
    flight.SetLandingFlag(true);  // the short-final preset sets the flag alone
    Run(0.1f);
    EXPECT_TRUE(gear.gearAnimating());  // so the gear starts up to match the request
    gear.ResetGear();
    EXPECT_EQ(gear.retraction(), 0);
    Run(6);
    EXPECT_FALSE(flight.GetLandingFlag());
    Run(0.1f);
    EXPECT_TRUE(gear.gearAnimating());  // down again, as the reset asked
    Run(6);
    EXPECT_TRUE(flight.GetLandingFlag());
}

TEST_F(LandingGearTest, TheAirborneObjectShowsOnlyOffTheGround) {
    Run(0.1f);
    EXPECT_TRUE(gear.airborneObjectActive());
    flight.SetLandingFlag(true);
    gear.SetGearRequest(true);
    rig.aircraft.body.SetVelocity({0, 0, 140 / 1.943844f});
    flight.Move(0, 0, 0.5f, 0, 1, 0);
    flight.OnContact({engine::physics::Contact::Kind::TriggerEnter, std::to_string(LandingTarget::runwayNumber)});
    Run(0.1f);
    EXPECT_FALSE(gear.airborneObjectActive());
}

}  // namespace
