// The geometry of a mirrored view in water: the mirror, the clip plane in a
// camera's view and the projection that cuts at it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "scenes3d/WaterMaths.h"
#include "support/EngineTest.h"

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {

class WaterMathsTest : public EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(WaterMathsTest, TheMirrorReflectsPointsInTheWaterPlaneMovedAlongItsNormalByTheClipOffset) {
    struct Case {
        Vector3 surface, normal, point, mirrored;
    } cases[] = {
        // Level water at y = 2, cut 0.07 above: the eye at y = 10 sees from y = -5.86.
        {{0, 2, 0}, {0, 1, 0}, {5, 10, -3}, {5, -5.86f, -3}},
        {{0, 2, 0}, {0, 1, 0}, {1, 2.07f, 1}, {1, 2.07f, 1}},  // a point on the cut stays
        // A wall of water facing +x at x = 1.
        {{1, 0, 0}, {1, 0, 0}, {4, 7, 8}, {-1.86f, 7, 8}},
    };
    for (const Case& c : cases) {
        const Vector4 plane = WaterMaths::WaterPlane(c.surface, c.normal, 0.07f);
        const Matrix4x4 m = WaterMaths::MirrorMatrix(plane);
        ExpectNear(m.MultiplyPoint(c.point), c.mirrored);
        ExpectNear(m.MultiplyPoint(m.MultiplyPoint(c.point)), c.point);  // twice is no mirror
        // The bottom row leaves points points.
        EXPECT_EQ(m.Row(3), (Vector4{0, 0, 0, 1}));
    }
    // The rows as written out: a plane (a, b, c, d) of a tilted normal.
    const float a = 0.6f, b = 0.8f, d = -3;
    const Matrix4x4 m = WaterMaths::MirrorMatrix({a, b, 0, d});
    const Vector4 rows[] = {{1 - 2 * a * a, -2 * a * b, 0, -2 * a * d}, {-2 * b * a, 1 - 2 * b * b, 0, -2 * b * d}, {0, 0, 1, 0}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(m.Row(r).x, rows[r].x, 1e-5);
        EXPECT_NEAR(m.Row(r).y, rows[r].y, 1e-5);
        EXPECT_NEAR(m.Row(r).z, rows[r].z, 1e-5);
        EXPECT_NEAR(m.Row(r).w, rows[r].w, 1e-5);
    }
}

TEST_F(WaterMathsTest, TheClipPlaneInViewSpaceFacesTheAskedSideAndTheObliqueNearPlaneLiesOnIt) {
    // A camera 10 up, looking level along +z: water at y = 0 lies 10 below it.
    auto* camera = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 10, 0});
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 1000;
    const Vector3 surface{0, 0, 0}, up{0, 1, 0};
    struct Case {
        float side;
        Vector4 plane;
    } cases[] = {{+1, {0, 1, 0, 10 - 0.07f}}, {-1, {0, -1, 0, -(10 - 0.07f)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const Vector4 clip = WaterMaths::ClipPlaneInCameraSpace(*camera, surface, up, c.side, 0.07f);
        EXPECT_NEAR(clip.x, c.plane.x, 1e-4);
        EXPECT_NEAR(clip.y, c.plane.y, 1e-4);
        EXPECT_NEAR(clip.z, c.plane.z, 1e-4);
        EXPECT_NEAR(clip.w, c.plane.w, 1e-3);
    }
    // The view through the surface (the eye above it, what lies below kept):
    // its near plane now is the clip plane, so a view point on the cut projects
    // to depth -1, one under the water inside the depth range, one between the
    // eye and the water in front of the near plane.
    const Vector4 clip = WaterMaths::ClipPlaneInCameraSpace(*camera, surface, up, -1, 0.07f);
    const Matrix4x4 p = WaterMaths::ObliqueProjection(camera->projectionMatrix(), clip);
    const auto depth = [&p](Vector3 v) {
        const Vector4 h = p * Vector4{v, 1};
        return h.z / h.w;
    };
    EXPECT_NEAR(depth({0, -9.93f, 40}), -1, 1e-3);
    EXPECT_NEAR(depth({3, -9.93f, 200}), -1, 1e-3);
    const float kept = depth({0, -12, 40});
    EXPECT_GT(kept, -1);
    EXPECT_LT(kept, 1);
    EXPECT_LT(depth({0, -5, 40}), -1);
    // Its first, second and fourth rows are the projection's own.
    for (int r : {0, 1, 3}) EXPECT_EQ(p.Row(r), camera->projectionMatrix().Row(r));
    // The sign it scales by.
    for (auto [v, s] : {std::pair{-2.0f, -1.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}}) EXPECT_EQ(WaterMaths::Sign(v), s);
}

}  // namespace
