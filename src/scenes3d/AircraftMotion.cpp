/*
 * Each function makes one step on the transform it is given and keeps nothing between calls, so
 * the pose lives in the transform alone and callers repeat the steps frame by frame.
 */
#include "scenes3d/AircraftMotion.h"

#include "engine/Transform.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace AircraftMotion {

void MoveForward(Transform& t, float v, float dt) { t.TranslateSelf({0, 0, v * dt}); }

void MoveBack(Transform& t, float v, float dt) { t.TranslateSelf({0, 0, -v * dt}); }

void MoveLeftWorld(Transform& t, float v, float dt) { t.SetPosition(t.position() + Vector3{-v * dt, 0, 0}); }

void MoveDownWorld(Transform& t, float v, float dt) { t.SetPosition(t.position() + Vector3{0, -v * dt, 0}); }

void MoveUpWorld(Transform& t, float v, float dt) { t.SetPosition(t.position() + Vector3{0, v * dt, 0}); }

void MoveZeroWorld(Transform& t) { t.SetPosition(t.position()); }

// At rate 15 and dt 0.1 a heading of 90 becomes 88.5.
void TurnLeft(Transform& t, float rate, float dt) {
    const Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y - rate * dt, e.z});
}

void TurnRight(Transform& t, float rate, float dt) {
    const Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y + rate * dt, e.z});
}

void PitchDown(Transform& t, float degrees) { t.RotateSelf({1, 0, 0}, degrees); }

void PitchUp(Transform& t, float degrees) { t.RotateSelf({1, 0, 0}, -degrees); }

float Heading(const Transform& t) { return t.localEulerAngles().y; }

// Unlike the turns above, this also clears pitch and roll.
void SetHeading(Transform& t, float heading) { t.SetLocalEulerAngles({0, heading, 0}); }

Quaternion PitchWest(float pitch) { return Quaternion::Euler(pitch, 270, 0); }

// The fraction is of the angle still left: with f at 0.1, 90 degrees to go become 81, then 72.9,
// so repeated calls slow down near the target.
void SlerpTowards(Transform& t, Quaternion target, float f) {
    t.SetLocalRotation(Quaternion::Slerp(t.localRotation(), target, f));
}

}  // namespace AircraftMotion
