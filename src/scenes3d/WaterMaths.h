#pragma once

#include "engine/Math.h"

namespace engine {
class Camera;
}

// The geometry of a mirrored view in water: the reflection in the water's
// plane, that plane in a camera's view space (to clip what lies below it),
// and a projection whose near plane is that clip plane.
class WaterMaths {
public:
    // The plane through p with normal n, moved by `clipOffset` along n, the
    // height at which the mirror cuts: (n, -n.p - clipOffset).
    static engine::Vector4 WaterPlane(engine::Vector3 p, engine::Vector3 n, float clipOffset);
    // The reflection of points in the plane (a, b, c, d): a x + b y + c z + d = 0.
    static engine::Matrix4x4 MirrorMatrix(engine::Vector4 plane);
    // The plane through p + n x clipOffset with normal n, in the camera's view
    // space (its world-to-camera matrix, set or not), facing `side` (+1: the
    // side n points to, -1: the other).
    static engine::Vector4 ClipPlaneInCameraSpace(const engine::Camera& camera, engine::Vector3 p, engine::Vector3 n,
                                                  float side, float clipOffset);
    // The projection with its near plane on the clip plane `c` of view space.
    static engine::Matrix4x4 ObliqueProjection(const engine::Matrix4x4& projection, engine::Vector4 c);
    static float Sign(float v) { return engine::math::Sign(v); }
};
