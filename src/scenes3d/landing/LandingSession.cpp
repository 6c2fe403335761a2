/*
 * Runs one landing flight from placing the aircraft to booking the result. Frame feeds tilt and
 * controls to the flight model at each physics step, then reads the instruments, checks for a stop
 * on the ground and counts down. Results from the flight model, the stop and the clock all pass
 * through OnLandingResult, which freezes the time scale and books. Pause and result share that
 * global time scale, so the destructor sets it back to 1.
 */
#include "scenes3d/landing/LandingSession.h"

#include <algorithm>

#include "actions/Action.h"
#include "actions/company/BookLandingResult.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "scenes3d/landing/LandingResult.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using engine::Vector3;
using namespace flightunits;

namespace {

constexpr float kDegreesToRadians = 0.0174533f;
// Without a game the difficulty is drawn: as many wins as a player may have.
constexpr int kMostDrawnWins = 280;

std::optional<int> LandingWins(const GameManager* manager) {
    if (!manager) return std::nullopt;
    return manager->companies[GameConstants::PlayerCompany].landingWins;
}

}  // namespace

engine::Vector2 TiltInput::ToStickInputs(Vector3 a, float rollAngle, float pitchAngle) const {
    const float dx = a.x - reference.x, dy = a.y - reference.y;
    // A tilt of 0.5 from rest asks for 15 degrees, or 0.262 rad; at a bank of 0.1 the roll input
    // is 0.162, and it fades to 0 as the bank reaches the target.
    return {std::clamp(RollSensitivity * dx * kDegreesToRadians - rollAngle, -1.0f, 1.0f),
            std::clamp(PitchSensitivity * dy * kDegreesToRadians - pitchAngle, -1.0f, 1.0f)};
}

LandingSession::LandingSession(GameManager* manager, engine::SystemRandom& random)
    : LandingSession(manager, random, random.Next(1, LandingField::RunwayCount + 1)) {}

// The members must stay declared in the order world, wind, aircraft, flight, because Place fills
// the world and the flight model is then given the aircraft's body and the wind.
LandingSession::LandingSession(GameManager* manager, engine::SystemRandom& random, int runway)
    : aircraft(Place(world, manager, random, runway)),
      flight(aircraft.body, aircraft.wheels, LandingAircraft::NoseWheel, LandingAircraft::LeftWheel, wind),
      gm(manager),
      runway_(runway) {
    LandingTarget::runwayNumber = runway;
    wind.ChooseWind(LandingWins(manager), random);
    aircraft.body.onContact = [this](const engine::physics::Contact& c) { flight.OnContact(c); };
    flight.AddResultHandler([this](int code) { OnLandingResult(code); });
    world.SetGravity({0, -9.8f, 0});
    flight.Start();
    engine::Time::SetTimeScale(1);
    const Vector3 marker = LandingField::ApproachMarker(runway);
    flight.SetGroundHeight(marker.y);
    startDistance_ = (aircraft.body.position() - marker).magnitude();
    speedKnots_ = flight.GetForwardSpeed() * KnotsPerMetrePerSecond;
    altitudeFeet_ = flight.GetAltitude() * FeetPerMetre;
    speedTape.Init(speedKnots_);
    altitudeTape.Init(altitudeFeet_);
}

LandingSession::~LandingSession() { engine::Time::SetTimeScale(1); }

LandingAircraft LandingSession::Place(engine::physics::PhysicsWorld& world, GameManager* manager,
                                      engine::SystemRandom& random, int runway) {
    LandingField::Build(world);
    // value_or evaluates its argument even when the wins are known, so this draw is made with or
    // without a game and the side is taken from the same place in the random sequence.
    const int wins = LandingWins(manager).value_or(random.Next(0, kMostDrawnWins + 1));
    const int side = random.Next(0, 2) == 1 ? 1 : -1;
    const LandingStart start = LandingStart::For(wins, side, LandingField::RunwayPoint(runway));
    return LandingAircraft::Build(world, start.position, start.rotation);
}

void LandingSession::Frame(float seconds, Vector3 acceleration) {
    if (paused_ || result_ || seconds <= 0) return;
    leverLock_ = std::max(0.0f, leverLock_ - seconds);
    world.Advance(seconds, [&](float dt) {
        gear.Update(dt, flight);
        const engine::Vector2 stick = tilt.ToStickInputs(acceleration, flight.GetRollAngle(), flight.GetPitchAngle());
        flight.Move(stick.x, stick.y, throttle, brake, flaps, dt);
    });
    // A result raised during the steps ends the frame here, before the instruments move or the
    // stop and the countdown are judged.
    if (result_) return;
    UpdateInstruments();
    if (speedKnots_ < 1 && flight.GetGrounded()) {
        OnLandingResult(static_cast<int>(LandingResult::Landed));
        return;
    }
    secondClock_ += seconds;
    // A long frame can owe several seconds: 2.5 on the clock takes two off the countdown and
    // carries 0.5 over.
    while (secondClock_ >= 1 && !result_) {
        secondClock_ -= 1;
        if (--secondsLeft_ <= 0) OnLandingResult(static_cast<int>(LandingResult::TimeUp));
    }
}

void LandingSession::UpdateInstruments() {
    speedKnots_ = flight.GetForwardSpeed() * KnotsPerMetrePerSecond;
    altitudeFeet_ = flight.GetAltitude() * FeetPerMetre;
    speedTape.Update(speedKnots_);
    altitudeTape.Update(altitudeFeet_);
    guidance.Update(distanceToRunway(), startDistance_, flight.GetGrounded(), speedKnots_, altitudeFeet_);
}

float LandingSession::distanceToRunway() const { return (aircraft.body.position() - runwayPoint()).magnitude(); }

float LandingSession::windKnots() const { return wind.GetWind().magnitude() * KnotsPerMetrePerSecond; }

void LandingSession::SetReverse(bool held) {
    if (held) flight.ReverseThrustOn();
    else flight.ReverseThrustOff();
}

void LandingSession::OnSwipe() {
    if (leverLock_ > 0) return;
    // The lock runs down in Frame, so time spent paused does not shorten it.
    leverLock_ = GearLeverLockSeconds;
    gearLeverDown = !gearLeverDown;
    gear.SetGearRequest(gearLeverDown);
}

void LandingSession::TogglePause() {
    // After a result the time scale has to stay 0, so the pause may no longer change it.
    if (result_) return;
    paused_ = !paused_;
    engine::Time::SetTimeScale(paused_ ? 0.0f : 1.0f);
}

void LandingSession::OnFocus(bool focused) {
    if (!focused && !paused_ && !result_) TogglePause();
}

void LandingSession::SetUpShortFinal() {
    if (result_) return;
    flight.SetUpShortFinal();
    throttle = ShortFinalThrottle;
}

void LandingSession::OnLandingResult(int code) {
    engine::Time::SetTimeScale(0);
    if (result_) return;  // only the first result of a flight is shown and booked
    result_ = code;
    Book();
}

void LandingSession::OnRewardTrigger(std::string_view text) {
    if (text != RewardTriggerText || !result_ || booked_) return;
    Book();
}

void LandingSession::Book() {
    if (!gm || !result_) return;
    const auto done =
        actions::Perform(*gm, BookLandingResult{*result_ == static_cast<int>(LandingResult::Landed)});
    // A booking that fails leaves booked_ empty, so OnRewardTrigger can try again; one that
    // succeeds blocks any repeat.
    if (done.ok()) booked_ = done.applied.change;
}
