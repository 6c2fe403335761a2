#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "scenes3d/landing/LandingResult.h"

namespace engine::physics {
class RigidBody;
class WheelSet;
struct Contact;
}  // namespace engine::physics

class WindVector;

// The flight model of the landing game's aircraft: once a step it turns the
// stick, throttle, brake and flap inputs into thrust, lift, drag, wind and
// wheel braking and the torques that turn the aircraft, and it judges the
// touch-down from what the aircraft's body meets. Lengths in metres, speeds in
// m/s, angles in radians; y up, z forward, x right. A positive roll input
// rolls to the right and a positive pitch input lowers the nose; the roll
// angle is positive with the right wing low, the pitch angle negative with
// the nose up.
class FlightPhysics {
public:
    // The tags of the landing scene besides the runways (whose triggers carry
    // their number): the ground and what else ends the flight, and the zones
    // whose trigger shows the zone marker.
    static constexpr std::string_view CrashTag = "crash";
    static constexpr std::string_view ZoneTag = "zone";

    struct Tuning {
        float maxEnginePower = 40;
        // Lift per squared forward speed: a small part of what holds the
        // aircraft up. The rest is the pull of its velocity towards the nose
        // (aerodynamicEffect), so it holds level with the nose a little up,
        // the more so the slower it flies.
        float liftCoefficient = 0.002f;
        float rollEffect = 1;
        float pitchEffect = 1;
        float bankYawEffect = 0.5f;
        float aerodynamicEffect = 0.02f;
        float autoTurnPitch = 0.5f;
        float autoRollLevel = 0.2f;
        float autoPitchLevel = 0.2f;
        float throttleChangeSpeed = 0.3f;
        float dragIncreaseFactor = 0.001f;
        float windFactor = 1;
        float torqueResponse = 1.8f;
    };

    using ResultHandler = std::function<void(int)>;

    // The body and its wheels, the wheel that steers on the ground and the
    // one that gives the wheel geometry, and the scene's wind.
    FlightPhysics(engine::physics::RigidBody& body, engine::physics::WheelSet& wheels, int steeringWheel,
                  int referenceWheel, const WindVector& wind);

    Tuning tuning;

    // Start-up, once the aircraft is placed and turned: gear up, throttle at
    // half, flying forward at 280 kn.
    void Start();
    // One flight step of dt seconds, before the physics step.
    void Move(float roll, float pitch, float throttle, float brake, float flaps, float dt);
    // What the body met in the last physics step.
    void OnContact(const engine::physics::Contact& contact);

    // Every result code goes to each handler, in the order they were added.
    // Adding and removing are safe from any thread.
    int AddResultHandler(ResultHandler handler);
    void RemoveResultHandler(int id);

    void SetGroundHeight(float height) { groundHeight_ = height; }
    void SetLandingFlag(bool down) { landingFlag_ = down; }
    void ReverseThrustOn() { reverseThrust_ = true; }
    void ReverseThrustOff() { reverseThrust_ = false; }
    // On short final: low throttle, gear down, 60 m up at 1300 m before the
    // runway point, at 150 kn.
    void SetUpShortFinal();
    // Heard on a good touch-down (the aircraft's sound plays its thump).
    std::function<void()> onTouchdown;

    engine::physics::RigidBody& body() const { return body_; }
    float GetAltitude() const { return altitude_; }
    float GetForwardSpeed() const { return forwardSpeed_; }
    bool GetGrounded() const { return grounded_; }
    bool GetLandingFlag() const { return landingFlag_; }
    float GetRollAngle() const { return rollAngle_; }
    float GetPitchAngle() const { return pitchAngle_; }
    float GetMaxEnginePower() const { return tuning.maxEnginePower; }
    float GetEnginePower() const { return enginePower_; }
    float GetThrottle() const { return throttle_; }
    float GetBrakeInput() const { return brakeInput_; }
    float GetRollInput() const { return rollInput_; }
    float GetPitchInput() const { return pitchInput_; }
    float GetThrottleInput() const { return throttleInput_; }
    float GetFlapInput() const { return flapInput_; }
    float GetGroundHeight() const { return groundHeight_; }
    // The flaps: the state they move to, whether a change is locked out, and
    // where they stand (0 retracted, 1 set), moving at half a unit a second.
    float flapState() const { return flapState_; }
    bool flapBusy() const { return flapLock_ > 0; }
    float flapPosition() const { return flapPosition_; }
    bool zoneShown() const { return zoneShown_; }
    int runwayContacts() const { return runwayContacts_; }
    float groundOffset() const { return groundOffset_; }

private:
    void ClampInputs();
    void UpdateFlaps(float dt);
    void ComputeAttitudeAngles();
    void AutoLevel();
    void ComputeForwardSpeed();
    void UpdateThrottle(float dt);
    void UpdateDrag();
    void ApplyAerodynamicEffect(float dt);
    void ApplyLinearForces();
    void ApplyTorque(float dt);
    void UpdateAltitude();
    void UpdateSteering();
    void JudgeRunwayEntry();
    void Raise(LandingResult code);

    struct Handler {
        int id;
        ResultHandler call;
    };
    using Chain = std::vector<Handler>;

    engine::physics::RigidBody& body_;
    engine::physics::WheelSet& wheels_;
    int steeringWheel_;
    int referenceWheel_;
    const WindVector& wind_;

    float altitude_ = 0;
    float throttle_ = 0;
    float brakeInput_ = 0;
    float forwardSpeed_ = 0;
    float enginePower_ = 0;
    float rollAngle_ = 0;
    float pitchAngle_ = 0;
    float rollInput_ = 0;
    float pitchInput_ = 0;
    float throttleInput_ = 0;
    float flapInput_ = 0;
    float flapState_ = 0;
    float flapLock_ = 0;
    float flapPosition_ = 0;
    float flapSpeed_ = 0;
    bool grounded_ = false;
    bool landingFlag_ = false;
    bool reverseThrust_ = false;
    bool zoneShown_ = false;
    float groundHeight_ = 0;
    float groundOffset_ = 0;
    float baseDrag_ = 0;
    float baseAngularDrag_ = 0;
    float aeroFactor_ = 0;
    float bankedTurnAmount_ = 0;
    float rollTorque_ = 0;
    float yawTorque_ = 0;
    float pitchTorque_ = 0;
    int runwayContacts_ = 0;
    std::atomic<std::shared_ptr<const Chain>> resultEvent_;
    std::atomic<int> nextHandlerId_{1};
};
