#include "support/LandingAutopilot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;
// The glide path meets the runway this far past the threshold.
constexpr float kAimPoint = 300;
constexpr float kStartHeight = 1800;
constexpr float kStartDistance = 13800;

float Clamp(float v, float limit) { return std::clamp(v, -limit, limit); }
// Never exactly 0: a released stick levels the aircraft by itself.
float Held(float v) { return v == 0 ? 1e-6f : v; }

}  // namespace

CockpitControls LandingAutopilot::Fly(const CockpitView& view, float dt) {
    CockpitControls& c = controls_;
    const float pitchRate = (view.pitchDegrees - previousPitch_) / dt;
    const float rollRate = (view.rollDegrees - previousRoll_) / dt;
    previousPitch_ = view.pitchDegrees;
    previousRoll_ = view.rollDegrees;
    const float height = view.altitudeFeet / 3.28084f;
    const float speed = view.speedKnots / 1.943844f;
    const float climb = view.climbFeetPerMinute / 3.28084f / 60.0f;

    if (view.onRunway) {
        c.throttle = 0;
        c.reverse = true;
        c.brake = 1;
        c.pitch = Held(0.02f);
        c.roll = Held(Clamp(-0.02f * view.offLine - 0.05f * view.trackDegrees, 1));
        return c;
    }

    // The speed the guidance asks for, down to 135 kn at the aim point.
    const float toAim = std::max(0.0f, view.toThreshold + kAimPoint);
    const float share = std::clamp(toAim / kStartDistance, 0.0f, 1.0f);
    const float targetKnots = 135 + 145 * share;
    // Down the line from the start to the aim point; in the last 30 m a
    // flare that slows the sink to a touch.
    const float slope = kStartHeight / kStartDistance;
    const float pathHeight = toAim * slope;
    float targetClimb = -speed * slope + 0.08f * (pathHeight - height);
    if (height < 30) targetClimb = -std::max(1.5f, height * 0.12f);
    // The nose up enough to hold the climb asked for: at slow speed the
    // aircraft sinks more for the same nose.
    const float sag = std::atan(9.8f / std::max(1.0f, 0.02f * speed * speed)) / kRadians;
    const float targetPitch =
        std::clamp(std::asin(std::clamp(targetClimb / std::max(speed, 1.0f), -0.5f, 0.5f)) / kRadians + sag +
                       2.0f * (targetClimb - climb),
                   -15.0f, 15.0f);
    c.pitch = Held(Clamp(-0.01f * (targetPitch - view.pitchDegrees) + 0.01f * pitchRate, 0.3f));

    // Onto the centre line and along it.
    const float targetTrack = Clamp(-std::atan(view.offLine / 1500.0f) / kRadians, 30);
    const float targetRoll = Clamp(1.5f * (targetTrack - view.trackDegrees), 25);
    c.roll = Held(Clamp(0.01f * (targetRoll - view.rollDegrees) - 0.01f * rollRate, 0.3f));

    c.throttle = std::clamp(0.3f + 0.05f * (targetKnots - view.speedKnots), 0.0f, 1.0f);
    c.gearDown = toAim < 9000;
    c.flaps = toAim < 7000 ? 1.0f : 0.0f;
    c.brake = 0;
    c.reverse = false;
    return c;
}
