/*
 * Steps the aircraft's flight through Move and judges its landing through OnContact. Move turns
 * the inputs into velocity changes, forces and torques on the body, keeping smoothed throttle and
 * torque values from step to step. OnContact handles what the physics step met, and its grounded
 * state feeds back into the next Move, where it changes steering, braking, wind and torque.
 * Failures go out as codes to the result handlers; a good touch-down calls onTouchdown instead.
 * Start must run before the first Move, since it records the base drags that the drag step builds
 * on.
 */
#include "scenes3d/landing/FlightPhysics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "scenes3d/landing/WindVector.h"

using engine::Quaternion;
using engine::Vector3;
using namespace flightunits;

namespace {

// The clamp keeps a long step from overshooting the target.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// The number a runway's tag carries; none for other tags.
std::optional<int> RunwayOfTag(std::string_view tag) {
    int number = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
    // The whole tag must be a number: "7" gives 7, while "7a" gives none.
    if (tag.empty() || error != std::errc() || end != tag.data() + tag.size()) return std::nullopt;
    return number;
}

constexpr float kFlapLockSeconds = 3;
constexpr float kFlapSpeed = 0.5f;
constexpr float kStartSpeedKnots = 280;
constexpr float kNoseLiftKnots = 100;
constexpr float kSteerDegreesPerRoll = 4;
constexpr float kGearDrag = 0.01f;
constexpr float kGroundWindShare = 0.2f;
constexpr float kWheelBrakeForce = 0.6f;
constexpr float kLiftScale = 0.015f;
constexpr float kSlowestTouchKnots = 120;
constexpr float kFastestTouchKnots = 160;
constexpr float kHardestSinkFeet = 18;
constexpr int kMostRunwayContacts = 3;

}  // namespace

// The handler list starts empty rather than null, so adding, removing and raising can follow the
// pointer without a check.
FlightPhysics::FlightPhysics(engine::physics::RigidBody& body, engine::physics::WheelSet& wheels, int steeringWheel,
                             int referenceWheel, const WindVector& wind)
    : body_(body), wheels_(wheels), steeringWheel_(steeringWheel), referenceWheel_(referenceWheel), wind_(wind),
      resultEvent_(std::make_shared<const Chain>()) {}

void FlightPhysics::Start() {
    grounded_ = false;
    landingFlag_ = false;
    baseDrag_ = body_.drag;
    baseAngularDrag_ = body_.angularDrag;
    // Where the reference wheel's tyre reaches with the suspension let out:
    // the altitude is counted from there.
    const auto& wheel = wheels_.settings(referenceWheel_);
    // With the connection at -1, radius 0.5 and rest 0.3 this is -1.8, so a body 1.8 m above the
    // ground has altitude 0.
    groundOffset_ = wheel.connection.y - wheel.radius - wheel.suspensionRest;
    forwardSpeed_ = body_.velocity().magnitude();
    altitude_ = body_.position().y;
    throttleInput_ = throttle_ = 0.5f;
    // A lighter turn than the box's own: the aircraft answers the stick.
    body_.SetInertiaTensor(body_.inertiaTensor() / 4.0f);
    body_.SetVelocity(body_.forward() * (kStartSpeedKnots / KnotsPerMetrePerSecond));
    // Overwrites roll and pitch effects set before Start.
    tuning.rollEffect = tuning.pitchEffect = 2.0f;
}

// The order matters: the angles feed the levelling, the forward speed feeds drag, lift and torque,
// and the aerodynamic step sets the factor that the forces and torques use. The clamping still
// sees the speed of the step before.
void FlightPhysics::Move(float roll, float pitch, float throttle, float brake, float flaps, float dt) {
    rollInput_ = roll;
    pitchInput_ = pitch;
    brakeInput_ = brake;
    throttleInput_ = throttle;
    flapInput_ = flaps;
    ClampInputs();
    UpdateFlaps(dt);
    ComputeAttitudeAngles();
    AutoLevel();
    ComputeForwardSpeed();
    UpdateThrottle(dt);
    UpdateDrag();
    ApplyAerodynamicEffect(dt);
    ApplyLinearForces();
    ApplyTorque(dt);
    UpdateAltitude();
    UpdateSteering();
}

void FlightPhysics::ClampInputs() {
    rollInput_ = std::clamp(rollInput_, -1.0f, 1.0f);
    pitchInput_ = std::clamp(pitchInput_, -1.0f, 1.0f);
    throttleInput_ = std::clamp(throttleInput_, 0.0f, 1.0f);
    // On the runway the nose cannot come up below rotation speed.
    if (grounded_ && forwardSpeed_ * KnotsPerMetrePerSecond < kNoseLiftKnots && pitchInput_ < 0) pitchInput_ = 0;
}

void FlightPhysics::UpdateFlaps(float dt) {
    flapLock_ = std::max(0.0f, flapLock_ - dt);
    // Inputs between 0 and 1 are ignored. A full travel takes 2 seconds at half a unit a second,
    // so it is done before the 3 second lock ends.
    if (flapLock_ <= 0 && flapInput_ != flapState_ && (flapInput_ == 0 || flapInput_ == 1)) {
        flapLock_ = kFlapLockSeconds;
        flapState_ = 1 - flapState_;
        flapSpeed_ = flapInput_ == 1 ? kFlapSpeed : -kFlapSpeed;
    }
    flapPosition_ = std::clamp(flapPosition_ + flapSpeed_ * dt, 0.0f, 1.0f);
}

void FlightPhysics::ComputeAttitudeAngles() {
    Vector3 flatForward = body_.forward();
    flatForward.y = 0;
    if (flatForward.sqrMagnitude() <= 0) return;  // nose straight up or down: keep the last angles
    flatForward = flatForward.normalized();
    // The level heading seen from the body: with the nose 10 degrees up it lies below the body's
    // axis, which gives about -0.17 rad.
    const Vector3 local = body_.InverseTransformDirection(flatForward);
    pitchAngle_ = std::atan2(local.y, local.z);
    const Vector3 flatRight = Vector3::Cross(Vector3::up(), flatForward);
    const Vector3 right = body_.InverseTransformDirection(flatRight);
    rollAngle_ = std::atan2(right.y, right.x);
}

void FlightPhysics::AutoLevel() {
    bankedTurnAmount_ = std::sin(rollAngle_);
    // Exactly zero counts as a released stick. Banked 0.5 rad to the right with a factor of 0.2,
    // the input becomes -0.1 and rolls back left.
    if (rollInput_ == 0) rollInput_ = -rollAngle_ * tuning.autoRollLevel;
    if (pitchInput_ == 0)
        pitchInput_ = -pitchAngle_ * tuning.autoPitchLevel -
                      std::abs(bankedTurnAmount_ * bankedTurnAmount_ * tuning.autoTurnPitch);
}

void FlightPhysics::ComputeForwardSpeed() {
    forwardSpeed_ = std::max(0.0f, body_.InverseTransformDirection(body_.velocity()).z);
}

void FlightPhysics::UpdateThrottle(float dt) {
    // Set after the clamping, which would have cut it to 0. The throttle eases down to it, so the
    // engine power turns negative.
    if (reverseThrust_) throttleInput_ = -0.5f;
    // Closes a share of the remaining gap: from 0.5 towards 1 with dt 0.02 and speed 0.3, the step
    // is 0.003.
    throttle_ = Lerp(throttle_, throttleInput_, dt * tuning.throttleChangeSpeed);
    enginePower_ = throttle_ * tuning.maxEnginePower;
}

void FlightPhysics::UpdateDrag() {
    // Built from the base on each step; adding to the current drag would make it grow without end.
    body_.drag = baseDrag_ + body_.velocity().magnitude() * tuning.dragIncreaseFactor + (landingFlag_ ? kGearDrag : 0);
    body_.angularDrag = baseAngularDrag_ * forwardSpeed_;
}

void FlightPhysics::ApplyAerodynamicEffect(float dt) {
    const Vector3 velocity = body_.velocity();
    if (velocity.sqrMagnitude() <= 0) return;
    const Vector3 forward = body_.forward();
    const float alignment = Vector3::Dot(forward, velocity.normalized());
    // The squared cosine of the angle between nose and motion: 1 in straight flight, 0.25 at 60
    // degrees off.
    aeroFactor_ = alignment * alignment;
    // Bends the motion towards the nose. At 100 m/s, factor 1, effect 0.02 and dt 0.02 it moves 4
    // percent of the way.
    const Vector3 aligned = Vector3::Lerp(velocity, forward * forwardSpeed_,
                                          std::clamp(aeroFactor_ * forwardSpeed_ * tuning.aerodynamicEffect * dt, 0.0f, 1.0f));
    body_.SetVelocity(aligned);
    if (aligned.sqrMagnitude() > 0) {
        const Quaternion along = Quaternion::LookRotation(aligned, body_.up());
        body_.SetRotation(Quaternion::Slerp(body_.rotation(), along, tuning.aerodynamicEffect * dt));
    }
}

void FlightPhysics::ApplyLinearForces() {
    const Vector3 forward = body_.forward();
    const Vector3 velocity = body_.velocity();
    Vector3 force = forward * enginePower_;
    // Lift stands square to the motion, not to the body; normalizing leaves its size to the next
    // line.
    const Vector3 liftDirection = Vector3::Cross(velocity, body_.right()).normalized();
    force += liftDirection * (forwardSpeed_ * forwardSpeed_ * tuning.liftCoefficient * kLiftScale * aeroFactor_);
    Vector3 wind = wind_.GetWind() * tuning.windFactor;
    if (grounded_) {
        wind = wind * kGroundWindShare;
        force += Vector3{-forward.x, 0, -forward.z} * (kWheelBrakeForce * brakeInput_);
    }
    force += wind;
    // Scaling by the mass makes the figures above accelerations, so the tuning does not depend on
    // the aircraft's weight.
    body_.AddForce(force * body_.mass());
}

void FlightPhysics::ApplyTorque(float dt) {
    const float response = dt * tuning.torqueResponse;
    Vector3 torque;
    if (!grounded_) {
        // The sign turns a positive input into a roll to the right. On the ground the smoothed
        // roll and yaw torques keep their last values and are not applied.
        rollTorque_ = Lerp(rollTorque_, -rollInput_ * tuning.rollEffect, response);
        torque += body_.forward() * rollTorque_;
        yawTorque_ = Lerp(yawTorque_, bankedTurnAmount_ * tuning.bankYawEffect, response);
        torque += body_.up() * yawTorque_;
    }
    pitchTorque_ = Lerp(pitchTorque_, pitchInput_ * tuning.pitchEffect, response);
    torque += body_.right() * pitchTorque_;
    // Without forward speed the controls have no effect.
    body_.AddTorque(torque * (forwardSpeed_ * aeroFactor_));
}

void FlightPhysics::UpdateAltitude() { altitude_ = body_.position().y - groundHeight_ + groundOffset_; }

void FlightPhysics::UpdateSteering() {
    if (grounded_) wheels_.SetSteerAngle(steeringWheel_, rollInput_ * kSteerDegreesPerRoll);
}

void FlightPhysics::SetUpShortFinal() {
    throttleInput_ = throttle_ = 0.1f;
    landingFlag_ = true;
    body_.SetPose({body_.position().x, 60, -1300}, body_.rotation());
    // 150 kn is inside the 120 to 160 kn window for touch-down, but the flaps must still be set or
    // the landing fails.
    body_.SetVelocity(body_.forward() * (150 / KnotsPerMetrePerSecond));
}

void FlightPhysics::OnContact(const engine::physics::Contact& contact) {
    using Kind = engine::physics::Contact::Kind;
    const std::string_view tag = contact.tag;
    switch (contact.kind) {
        case Kind::CollisionEnter:
            if (tag == CrashTag) Raise(LandingResult::Crashed);
            else if (tag != ZoneTag) Raise(LandingResult::HitObstacle);
            return;
        case Kind::TriggerEnter:
            if (const auto runway = RunwayOfTag(tag)) {
                if (*runway != LandingTarget::runwayNumber) {
                    Raise(LandingResult::Crashed);
                    return;
                }
                // Several contacts can overlap: after two entries, one exit leaves the aircraft
                // grounded and the second clears it. Back at zero, the next entry is judged
                // afresh, so a bounce counts as a new landing.
                if (runwayContacts_ >= kMostRunwayContacts) return;
                if (runwayContacts_++ != 0) return;  // only the first contact is judged
                JudgeRunwayEntry();
            } else if (tag == ZoneTag) {
                zoneShown_ = true;
            } else {
                Raise(LandingResult::HitObstacle);
            }
            return;
        case Kind::TriggerExit:
            // A tag that is no number gives an empty value, which does not equal a runway number.
            if (RunwayOfTag(tag) == LandingTarget::runwayNumber) {
                if (runwayContacts_ >= 1 && --runwayContacts_ == 0) grounded_ = false;
            } else if (tag == ZoneTag) {
                zoneShown_ = false;
            }
            return;
    }
}

void FlightPhysics::JudgeRunwayEntry() {
    const float knots = forwardSpeed_ * KnotsPerMetrePerSecond;
    const float sinkFeet = Vector3::Dot(body_.velocity(), Vector3::up()) * FeetPerMetre;
    // The first failed check decides the one code sent. Speeds of exactly 120 and 160 kn pass, and
    // sinking is negative, so -19 ft/s is too hard and -18 is not.
    if (!landingFlag_) return Raise(LandingResult::GearUp);
    if (flapInput_ <= 0) return Raise(LandingResult::FlapsUp);
    if (knots < kSlowestTouchKnots) return Raise(LandingResult::TooSlow);
    if (knots > kFastestTouchKnots) return Raise(LandingResult::TooFast);
    if (sinkFeet < -kHardestSinkFeet) return Raise(LandingResult::HardLanding);
    grounded_ = true;
    const Vector3 v = body_.velocity();
    // Takes out the sinking and keeps the roll along the runway.
    body_.SetVelocity({v.x, 0, v.z});
    if (onTouchdown) onTouchdown();
}

int FlightPhysics::AddResultHandler(ResultHandler handler) {
    const int id = nextHandlerId_++;
    auto current = resultEvent_.load();
    while (true) {
        auto next = std::make_shared<Chain>(*current);
        // Copied, not moved, because a failed exchange runs the loop again and needs the handler.
        next->push_back({id, handler});
        // On failure the exchange loads the newest list into current, so the retry builds on
        // another thread's change instead of losing it.
        if (resultEvent_.compare_exchange_weak(current, std::shared_ptr<const Chain>(std::move(next)))) return id;
    }
}

void FlightPhysics::RemoveResultHandler(int id) {
    auto current = resultEvent_.load();
    while (true) {
        auto next = std::make_shared<Chain>(*current);
        std::erase_if(*next, [id](const Handler& h) { return h.id == id; });
        if (resultEvent_.compare_exchange_weak(current, std::shared_ptr<const Chain>(std::move(next)))) return;
    }
}

void FlightPhysics::Raise(LandingResult code) {
    // Works on the list as it stood at this moment: a handler may add or remove others during the
    // call, but a removed one can still get this code.
    const auto chain = resultEvent_.load();
    for (const Handler& handler : *chain) handler.call(static_cast<int>(code));
}
