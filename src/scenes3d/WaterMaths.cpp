/*
 * Builds the planes and matrices a mirrored water view needs, from the water's point and normal.
 */
#include "scenes3d/WaterMaths.h"

#include "engine/Camera.h"

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

Vector4 WaterMaths::WaterPlane(Vector3 p, Vector3 n, float clipOffset) {
    // Water at height 2 with its normal up and an offset of 0.07 gives (0, 1, 0, -2.07).
    return {n, -Vector3::Dot(n, p) - clipOffset};
}

Matrix4x4 WaterMaths::MirrorMatrix(Vector4 plane) { return Matrix4x4::Reflection(plane); }

Vector4 WaterMaths::ClipPlaneInCameraSpace(const engine::Camera& camera, Vector3 p, Vector3 n, float side,
                                           float clipOffset) {
    const Vector3 q = p + n * clipOffset;
    const Matrix4x4 w = camera.worldToCameraMatrix();
    const Vector3 cp = w.MultiplyPoint3x4(q);
    // d is taken from the flipped normal, so -1 turns the same plane around.
    const Vector3 cn = Vector3::Normalize(w.MultiplyVector(n)) * side;
    return {cn, -Vector3::Dot(cp, cn)};
}

Matrix4x4 WaterMaths::ObliqueProjection(const Matrix4x4& projection, Vector4 c) { return Matrix4x4::Oblique(projection, c); }
