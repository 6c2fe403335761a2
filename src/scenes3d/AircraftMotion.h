#pragma once

#include "engine/Math.h"

namespace engine {
class Transform;
}

// How the aircraft of the 3D scenes move: translations by a speed times the
// frame's time, along the aircraft's own axes or the world's, and turns of
// the heading by a rate times the frame's time. Headings are the local yaw
// as the engine reads it back, in [0, 360): 0 faces +z, 90 +x, 270 -x.
namespace AircraftMotion {

// Along the aircraft's nose, or backwards, by v x dt.
void MoveForward(engine::Transform& t, float v, float dt);
void MoveBack(engine::Transform& t, float v, float dt);
// Along the world's -x, -y and +y by v x dt, whatever way the aircraft faces.
void MoveLeftWorld(engine::Transform& t, float v, float dt);
void MoveDownWorld(engine::Transform& t, float v, float dt);
void MoveUpWorld(engine::Transform& t, float v, float dt);
// A move by nothing, in the world's axes.
void MoveZeroWorld(engine::Transform& t);
// The heading less, or more, by rate x dt (the other two angles kept).
void TurnLeft(engine::Transform& t, float rate, float dt);
void TurnRight(engine::Transform& t, float rate, float dt);
// A turn of the nose down, or up, by that many degrees about the aircraft's own x axis, at once.
void PitchDown(engine::Transform& t, float degrees);
void PitchUp(engine::Transform& t, float degrees);

// The local yaw, in [0, 360).
float Heading(const engine::Transform& t);
// The local angles become (0, heading, 0).
void SetHeading(engine::Transform& t, float heading);
// The rotation of pitch p heading west (Euler angles (p, 270, 0)), and the
// local rotation turned towards it by the fraction f: a negative pitch
// raises the nose.
engine::Quaternion PitchWest(float pitch);
void SlerpTowards(engine::Transform& t, engine::Quaternion target, float f);

}  // namespace AircraftMotion
