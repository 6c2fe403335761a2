// A flight of the landing game from placement to result: the countdown, the
// first result shown and booked once through the player's action, the pause,
// the gear lever, and a landing flown by the autopilot through the tilt and
// the controls with the reward booked.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/Random.h"
#include "engine/Time.h"
#include "scenes3d/landing/LandingResult.h"
#include "scenes3d/landing/LandingSession.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/LandingAutopilot.h"

using engine::Vector3;

namespace {

// Drives a LandingSession without any screen: the tests build it, pass seconds and a tilt vector
// to Frame, and call the player's actions directly. The countdown runs by the seconds given to
// Frame, so minutes pass in an instant. The first result settles the flight and its booking; later
// results, reward triggers and the short final preset then change nothing. The last test closes
// the loop by feeding the session's state to an autopilot and turning its answers back into tilt
// and controls.
const Vector3 kRest{0, 0, -1};

class LandingSessionTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->companyMoney[0] = 5000;
        gm->companyValue[0] = 9000;
    }
    GameManager* gm = nullptr;
    engine::SystemRandom random{3};
};

TEST_F(LandingSessionTest, ANewPlayerStartsOnTheRunwayLineAnExperiencedOneFarToTheSide) {
    struct Case {
        int wins;
        float side;
    } cases[] = {{0, 0}, {19, 0}, {100, 4000}, {280, 11200}, {900, 11200}};
    for (const auto& c : cases) {
        // Set before the session is built, because the start position is already fixed once the
        // constructor returns. The rows fit 40 metres to the side per win, 100 x 40 = 4000,
        // stopping at 11200 from 280 wins; 19 wins still give none.
        gm->companies[0].landingWins = c.wins;
        LandingSession session(gm, random);
        const Vector3 p = session.aircraft.body.position();
        EXPECT_NEAR(std::abs(p.x - session.runwayPoint().x), c.side, 1e-2f) << c.wins;
        EXPECT_EQ(p.y, 1800);
        EXPECT_EQ(p.z, -15000);
        EXPECT_EQ(LandingTarget::runwayNumber, session.runway());
    }
}

TEST_F(LandingSessionTest, TheCountdownEndsTheFlightAfterFiveMinutesAndStandsStillWhilePaused) {
    LandingSession session(gm, random);
    session.Frame(0.5f, kRest);
    session.TogglePause();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    session.Frame(100, kRest);
    // Half a second has run, so 299.5 remain and are rounded up to 300; the 100 seconds passed in
    // while paused do not count.
    EXPECT_EQ(session.secondsLeft(), 300);
    session.TogglePause();
    for (int s = 0; s < 298; ++s) session.Frame(1, kRest);
    // 298.5 seconds are used up: 1.5 left reads as 2. The next 1.5 bring the clock to exactly
    // zero, which already ends the flight.
    EXPECT_EQ(session.secondsLeft(), 2);
    EXPECT_FALSE(session.result());
    // High over the field with the stick at rest it flies on until the time is up.
    session.Frame(1.5f, kRest);
    EXPECT_EQ(session.result(), static_cast<int>(LandingResult::TimeUp));
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(LandingSessionTest, OnlyTheFirstResultIsShownAndBookedAndAFailureCostsAHundred) {
    LandingSession session(gm, random);
    session.OnLandingResult(static_cast<int>(LandingResult::HardLanding));
    session.OnLandingResult(static_cast<int>(LandingResult::Landed));
    EXPECT_EQ(session.result(), static_cast<int>(LandingResult::HardLanding));
    EXPECT_EQ(session.booked(), -100);
    EXPECT_EQ(gm->companyMoney[0], 4900);
    EXPECT_EQ(gm->companyValue[0], 8900);
    EXPECT_EQ(gm->companies[0].landingWins, 0);
}

TEST_F(LandingSessionTest, TheRewardTriggerBooksNothingBeforeTheResultNorASecondTime) {
    LandingSession session(gm, random);
    session.OnRewardTrigger(LandingSession::RewardTriggerText);
    EXPECT_FALSE(session.booked()) << "no result to book yet";
    session.OnLandingResult(static_cast<int>(LandingResult::Landed));
    // The landing was booked with the result itself, so the right text, another word and an empty
    // one must leave the 6000 alone; a second booking would make 7000.
    for (std::string_view text : {LandingSession::RewardTriggerText, std::string_view("landing"), std::string_view()})
        session.OnRewardTrigger(text);
    EXPECT_EQ(session.booked(), 1000);
    EXPECT_EQ(gm->companyMoney[0], 6000) << "booked once";
    EXPECT_EQ(gm->companies[0].landingWins, 1);
}

TEST_F(LandingSessionTest, TheShortFinalPresetPutsTheAircraftLowOnTheApproachWithTheThrottleBack) {
    LandingSession session(gm, random);
    session.SetUpShortFinal();
    const Vector3 p = session.aircraft.body.position();
    EXPECT_FLOAT_EQ(p.y, 60);
    EXPECT_FLOAT_EQ(p.z, -1300);
    EXPECT_NEAR(session.aircraft.body.velocity().magnitude() * 1.943844f, 150, 0.1f);
    EXPECT_FLOAT_EQ(session.throttle, LandingSession::ShortFinalThrottle);
    EXPECT_TRUE(session.flight.GetLandingFlag());
    // After the result the preset moves nothing.
    session.OnLandingResult(static_cast<int>(LandingResult::Crashed));
    // A height far from the preset's 60, so a preset that still worked would show.
    session.aircraft.body.SetPose({0, 500, -9000}, session.aircraft.body.rotation());
    session.SetUpShortFinal();
    EXPECT_FLOAT_EQ(session.aircraft.body.position().y, 500);
}

TEST_F(LandingSessionTest, WithoutAGameNothingIsBooked) {
    // A session has to run without a game behind it: the result is kept, but there is no company
    // to book it to.
    LandingSession session(nullptr, random);
    session.OnLandingResult(static_cast<int>(LandingResult::Landed));
    EXPECT_EQ(session.result(), static_cast<int>(LandingResult::Landed));
    EXPECT_FALSE(session.booked());
}

TEST_F(LandingSessionTest, LosingTheFocusPausesAFlightButNotOnePausedOrEnded) {
    LandingSession session(gm, random);
    session.OnFocus(false);
    EXPECT_TRUE(session.paused());
    // Losing the focus sets the pause and does not toggle it, so a second loss leaves the flight
    // paused.
    session.OnFocus(false);
    EXPECT_TRUE(session.paused());
    session.TogglePause();
    session.OnLandingResult(static_cast<int>(LandingResult::Crashed));
    session.OnFocus(false);
    EXPECT_FALSE(session.paused());
}

TEST_F(LandingSessionTest, TwoSwipesWithinASecondMoveTheGearLeverOnce) {
    LandingSession session(gm, random);
    session.OnSwipe();
    session.Frame(0.5f, kRest);
    session.OnSwipe();
    EXPECT_TRUE(session.gearLeverDown);
    EXPECT_TRUE(session.gear.gearDownRequested());
    // This brings the time to 1.1 seconds after the first swipe but 0.6 after the ignored one: an
    // ignored swipe must not start the wait again.
    session.Frame(0.6f, kRest);
    session.OnSwipe();
    EXPECT_FALSE(session.gearLeverDown);
}

// The tilt that asks the stick for `input` at the present angle.
float TiltFor(float input, float angle) { return (input + angle) / (TiltInput::RollSensitivity * 0.0174533f); }

TEST_F(LandingSessionTest, TheAutopilotLandsThroughTheTiltAndTheControlsAndTheRewardIsBooked) {
    gm->companies[0].landingWins = 0;
    LandingSession session(gm, random);
    const Vector3 point = session.runwayPoint();
    LandingAutopilot pilot;
    const float dt = 1.0f / 30;
    // 300 x 30 frames of 1/30 second are the five minutes of the countdown, so the loop ends even
    // if no result comes.
    for (int frame = 0; frame < 300 * 30 && !session.result(); ++frame) {
        const auto& body = session.aircraft.body;
        CockpitView view;
        view.speedKnots = session.speedKnots();
        view.altitudeFeet = session.altitudeFeet();
        view.climbFeetPerMinute = body.velocity().y * 3.28084f * 60;
        view.rollDegrees = session.flight.GetRollAngle() * 57.29578f;
        view.pitchDegrees = -session.flight.GetPitchAngle() * 57.29578f;
        view.offLine = body.position().x - point.x;
        // The track comes from the velocity, not from where the nose points: 0 is along positive
        // z, and equal x and z speeds give 45 degrees.
        view.trackDegrees = std::atan2(body.velocity().x, body.velocity().z) * 57.29578f;
        view.toThreshold = LandingField::ThresholdZ - body.position().z;
        view.onRunway = session.flight.GetGrounded();
        const CockpitControls c = pilot.Fly(view, dt);
        session.SetThrottle(c.throttle);
        session.SetFlaps(c.flaps);
        session.SetBrake(c.brake);
        session.SetReverse(c.reverse);
        // A swipe toggles the lever, so it is sent just when the wanted and the present position
        // differ; one refused within the second is sent again on the next frame.
        if (c.gearDown != session.gearLeverDown) session.OnSwipe();
        // TiltFor adds the present angle before it divides by the sensitivity: for no input at a
        // bank of 0.1 it gives the tilt that scales to 0.1, which the bank then cancels to a stick
        // of 0.
        const Vector3 tilt{TiltFor(c.roll, session.flight.GetRollAngle()), TiltFor(c.pitch, session.flight.GetPitchAngle()), -1};
        session.Frame(dt, tilt);
    }
    ASSERT_EQ(session.result(), static_cast<int>(LandingResult::Landed));
    EXPECT_EQ(session.booked(), 1000);
    EXPECT_EQ(gm->companyMoney[0], 6000);
    EXPECT_EQ(gm->companyValue[0], 10000);
    EXPECT_EQ(gm->companies[0].landingWins, 1);
}

}  // namespace
