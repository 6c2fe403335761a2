#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes3d/landing/FlightPhysics.h"
#include "scenes3d/landing/LandingField.h"
#include "scenes3d/landing/LandingGear.h"
#include "scenes3d/landing/LandingInstruments.h"
#include "scenes3d/landing/WindVector.h"

class GameManager;
namespace engine {
class SystemRandom;
}

// The stick inputs from the device's tilt: the tilt sets a target attitude
// (30 degrees of bank or pitch per unit of tilt from the calibrated rest) and
// the stick is what is left of the angle to it, in radians, within -1..1.
struct TiltInput {
    static constexpr float RollSensitivity = 30;
    static constexpr float PitchSensitivity = 30;
    engine::Vector2 reference;

    void ReadTilt(engine::Vector3 acceleration) { reference = {acceleration.x, acceleration.y}; }
    // Roll and pitch inputs for the aircraft's present angles.
    engine::Vector2 ToStickInputs(engine::Vector3 acceleration, float rollAngle, float pitchAngle) const;
};

// One flight of the landing game, from the aircraft's placement to the first
// result: the physics, the flight model, gear and wind, the controls the
// player sets, the instruments, the guidance and the countdown, the pause,
// and the result booked once through the player's action. The landing
// screen draws it; the tests fly it.
class LandingSession {
public:
    static constexpr int CountdownSeconds = 300;
    static constexpr float GearLeverLockSeconds = 1;
    static constexpr float ShortFinalThrottle = 0.1f;
    // What the result panel sends as it shows: the result's reward booked,
    // unless it is already.
    static constexpr std::string_view RewardTriggerText = "landing-reward";

    // With the game (the player's landing wins set the difficulty and the
    // result is booked) or without one (a random difficulty, nothing booked).
    LandingSession(GameManager* manager, engine::SystemRandom& random);
    ~LandingSession();
    LandingSession(const LandingSession&) = delete;
    LandingSession& operator=(const LandingSession&) = delete;

    // A frame of `seconds` of scaled time: the physics steps due (each fed
    // the stick from the tilt), the gear, the instruments and the countdown.
    // Nothing moves while paused or after the result.
    void Frame(float seconds, engine::Vector3 acceleration);

    // The controls.
    void SetThrottle(float value) { throttle = value; }
    void SetFlaps(float value) { flaps = value; }
    void SetBrake(float value) { brake = value; }
    void SetReverse(bool held);
    // A swipe on the gear lever: to its other stop, unless it moved less than a second ago.
    void OnSwipe();
    // The tilt held now becomes the rest: level flight.
    void Calibrate(engine::Vector3 acceleration) { tilt.ReadTilt(acceleration); }
    // The practice preset: low over the approach at 150 kn with the gear
    // flag down and the throttle back. Nothing after the result.
    void SetUpShortFinal();
    void TogglePause();
    // The window lost the focus (false): pauses a flight in progress.
    void OnFocus(bool focused);

    // The result: the first one of the flight is shown and booked.
    void OnLandingResult(int code);
    // Books the shown result's reward when the text is RewardTriggerText and
    // nothing is booked yet; any other text, or no result yet, books nothing.
    void OnRewardTrigger(std::string_view text);

    float throttle = 0.5f;
    float flaps = 0;
    float brake = 0;
    bool gearLeverDown = false;

    bool paused() const { return paused_; }
    std::optional<int> result() const { return result_; }
    // The booked change of cash and value; none before a result, or without a game.
    std::optional<int> booked() const { return booked_; }
    int secondsLeft() const { return secondsLeft_; }
    int runway() const { return runway_; }
    float windKnots() const;
    engine::Vector3 runwayPoint() const { return LandingField::RunwayPoint(runway_); }
    float distanceToRunway() const;
    float speedKnots() const { return speedKnots_; }
    float altitudeFeet() const { return altitudeFeet_; }

    engine::physics::PhysicsWorld world;
    WindVector wind;
    LandingAircraft aircraft;
    FlightPhysics flight;
    LandingGear gear;
    TiltInput tilt;
    InstrumentTape speedTape{20, 1.8f};
    InstrumentTape altitudeTape{200, 0.18f};
    landinginstruments::Guidance guidance;

private:
    LandingSession(GameManager* manager, engine::SystemRandom& random, int runway);
    static LandingAircraft Place(engine::physics::PhysicsWorld& world, GameManager* manager,
                                 engine::SystemRandom& random, int runway);
    void UpdateInstruments();
    void Book();

    GameManager* gm;
    int runway_;
    bool paused_ = false;
    std::optional<int> result_;
    std::optional<int> booked_;
    int secondsLeft_ = CountdownSeconds;
    float secondClock_ = 0;
    float leverLock_ = 0;
    float startDistance_ = 0;
    float speedKnots_ = 0;
    float altitudeFeet_ = 0;
};
