// The 3D core without a window: camera projection and rays, ray casts, and
// what a camera's pass holds (instanced meshes, lines extruded on the window).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Line3D.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneRenderTest : public EngineTest {
protected:
    // A camera at (0, 0, -3) looking along +z, 60 degrees high, on a 1280 x 720 window.
    Camera* MakeCamera(Vector3 position = {0, 0, -3}, Quaternion rotation = {}) {
        GameObject* o = GameObject::Create("Main Camera");
        o->SetTag(Camera::kMainCameraTag);
        o->transform().SetPosition(position);
        o->transform().SetRotation(rotation);
        return o->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(SceneRenderTest, WorldToScreenAndBackAlongTheRayAgree) {
    Camera* cam = MakeCamera({1, 2, -3}, Quaternion::Euler(20, -35, 0));
    EXPECT_EQ(Camera::main(), cam);
    // Straight ahead: the window's centre, at its distance.
    const Vector3 ahead = cam->transform().position() + cam->transform().forward() * 4;
    ExpectNear(cam->WorldToScreenPoint(ahead), {640, 360, 4}, 1e-3f);
    // The top edge of the window lies half the field of view above the axis.
    const Vector3 top = cam->transform().position() +
                        cam->transform().TransformDirection({0, std::tan(30 * math::kDeg2Rad), 1}) * 2;
    ExpectNear(cam->WorldToScreenPoint(top), {640, 720, 2}, 1e-2f);
    // A ray through a pixel meets the points that project onto that pixel.
    for (const Vector2 pixel : {Vector2{0, 0}, Vector2{1279, 719}, Vector2{200, 600}, Vector2{640, 360}}) {
        const Ray ray = cam->ScreenPointToRay(pixel);
        EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
        for (float d : {0.5f, 3.0f, 40.0f}) {
            const Vector3 s = cam->WorldToScreenPoint(ray.GetPoint(d));
            EXPECT_NEAR(s.x, pixel.x, 2e-2f) << d;
            EXPECT_NEAR(s.y, pixel.y, 2e-2f) << d;
        }
    }
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToScreenPoint(cam->transform().position() - cam->transform().forward()).z, 0);
}

TEST_F(SceneRenderTest, RayCastsHitSpheresAndTurnedBoxesNearestFirstByLayer) {
    GameObject* globe = GameObject::Create("Globe");
    globe->transform().SetLocalScale({3, 3, 3});
    globe->AddComponent<SphereCollider>()->radius = 0.5f;  // 1.5 in the world
    GameObject* near = GameObject::Create("Near");
    near->transform().SetPosition({0, 0, -2});
    near->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    near->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    near->AddComponent<BoxCollider>();
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition({0, 0, 4});
    far->AddComponent<BoxCollider>();
    GameObject* other = GameObject::Create("OtherLayer");
    other->SetLayer(5);
    other->transform().SetPosition({0, 0, -2.6f});
    other->AddComponent<SphereCollider>()->radius = 0.1f;

    const Ray ray({0, 0, -10}, {0, 0, 1});
    auto hits = Physics::RaycastAll(ray, std::numeric_limits<float>::infinity(), Physics::kDefaultLayerMask);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].transform->gameObject().name(), "Near");
    // A half-unit box turned 45 degrees: its corner faces the ray, sqrt(2) / 4 from its centre.
    EXPECT_NEAR(hits[0].distance, 8 - std::sqrt(2.0f) / 4, 1e-4f);
    EXPECT_EQ(hits[1].transform->gameObject().name(), "Globe");
    EXPECT_NEAR(hits[1].distance, 8.5f, 1e-4f);
    ExpectNear(hits[1].normal, {0, 0, -1}, 1e-5f);
    EXPECT_EQ(hits[2].transform->gameObject().name(), "Far");
    EXPECT_NEAR(hits[2].distance, 13.5f, 1e-4f);

    // Every layer: the small sphere comes first; a short ray stops before the globe.
    hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].transform->gameObject().name(), "OtherLayer");
    EXPECT_EQ(Physics::RaycastAll(ray, 8.0f).size(), 2u);
    // Inactive objects and disabled colliders are not hit; a ray from inside the globe hits it at once.
    near->SetActive(false);
    far->GetComponent<BoxCollider>()->SetEnabled(false);
    hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 1, 0}), 100, Physics::kDefaultLayerMask);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_EQ(Physics::RaycastAll(ray, 100, Physics::kDefaultLayerMask).size(), 1u);
}

// Back faces are culled, so every face of a cylinder must turn outwards; the
// closed one leaves no edge open, the one without a bottom only its foot's rim.
TEST(MeshShapes, CylinderFacesTurnOutwardsAndOnlyAnOpenFootShowsItsRim) {
    using Edge = std::array<float, 6>;  // from a point to a point
    for (const Mesh::Caps caps : {Mesh::Caps::Both, Mesh::Caps::TopOnly})
        for (const int sides : {3, 10}) {
            const auto mesh = Mesh::Cylinder(0.5f, 2.0f, sides, caps);
            ASSERT_TRUE(mesh->IsValid());
            std::set<Edge> edges;
            for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
                const Vector3 p[3] = {mesh->vertices[mesh->triangles[t]], mesh->vertices[mesh->triangles[t + 1]],
                                      mesh->vertices[mesh->triangles[t + 2]]};
                const Vector3 facing = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
                const Vector3 outwards = (p[0] + p[1] + p[2]) / 3 - Vector3{0, 0, 1};
                EXPECT_GT(Vector3::Dot(facing, outwards), 0) << "sides " << sides << ", triangle " << t / 3;
                for (int k = 0; k < 3; ++k) {
                    const Vector3 a = p[k], b = p[(k + 1) % 3];
                    edges.insert({a.x, a.y, a.z, b.x, b.y, b.z});
                }
            }
            int open = 0;
            for (const Edge& e : edges) {
                if (edges.count({e[3], e[4], e[5], e[0], e[1], e[2]})) continue;
                ++open;
                EXPECT_EQ(e[2], 0) << "an open edge off the foot";
                EXPECT_EQ(e[5], 0) << "an open edge off the foot";
            }
            EXPECT_EQ(open, caps == Mesh::Caps::Both ? 0 : sides) << "sides " << sides;
        }
}

TEST_F(SceneRenderTest, RenderersSharingMeshAndMaterialAreOneInstancedDraw) {
    MakeCamera();
    auto mesh = Mesh::Cylinder(0.1f, 0.2f, 8);
    ASSERT_TRUE(mesh->IsValid());
    auto plain = std::make_shared<Material>();
    auto glass = std::make_shared<Material>();
    glass->transparent = true;
    std::vector<MeshRenderer*> markers;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = GameObject::Create("Marker" + std::to_string(i));
        o->transform().SetPosition({static_cast<float>(i), 0, 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(plain);
        markers.push_back(r);
    }
    markers[1]->SetColor({1, 0, 0, 1});
    for (float z : {1.0f, 5.0f}) {
        GameObject* o = GameObject::Create("Glass");
        o->transform().SetPosition({0, 0, z});
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(glass);
    }
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetLayer(3);
    hidden->AddComponent<MeshRenderer>()->SetMesh(mesh);
    hidden->GetComponent<MeshRenderer>()->SetSharedMaterial(plain);
    Camera::main()->cullingMask = ~(1u << 3);

    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.passes.size(), 1u);
    const CameraPass& pass = list.passes[0];
    ASSERT_EQ(pass.opaque.size(), 1u);
    ASSERT_EQ(pass.opaque[0].instances.size(), 3u);
    EXPECT_EQ(pass.opaque[0].instances[1].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(pass.opaque[0].instances[2].model.at(0, 3), 2);
    ASSERT_EQ(pass.transparent.size(), 2u);  // far to near
    EXPECT_FLOAT_EQ(pass.transparent[0].instances[0].model.at(2, 3), 5);

    // A new shared material brings its own colour back.
    auto owned = std::make_shared<Material>();
    owned->color = {0, 0, 1, 1};
    markers[1]->SetSharedMaterial(owned);
    EXPECT_EQ(markers[1]->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(Renderer::BuildFrame().passes[0].opaque.size(), 2u);
}

TEST_F(SceneRenderTest, ABackgroundIsDrawnAfterTheOtherOpaqueMeshesAndBeforeTheTransparentOnes) {
    MakeCamera();
    auto mesh = Mesh::Cylinder(0.1f, 0.2f, 8);
    auto sky = std::make_shared<Material>("Sky");
    sky->background = true;
    auto ground = std::make_shared<Material>("Ground");
    auto glass = std::make_shared<Material>("Glass");
    glass->transparent = true;
    for (const auto& material : {sky, ground, glass}) {
        auto* r = GameObject::Create(material->name)->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(material);
    }
    const CameraPass& pass = Renderer::BuildFrame().passes.at(0);
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_EQ(pass.opaque[0].material, ground);
    EXPECT_EQ(pass.opaque[1].material, sky);
    ASSERT_EQ(pass.transparent.size(), 1u);
    EXPECT_EQ(pass.transparent[0].material, glass);
}

TEST_F(SceneRenderTest, EachPartOfAMeshIsDrawnWithItsMaterialAndOwnCopiesAreDrawnApart) {
    MakeCamera();
    auto mesh = Mesh::Cylinder(0.1f, 0.2f, 8);
    const auto count = static_cast<std::uint32_t>(mesh->triangles.size());
    mesh->subMeshes = {{0, 24}, {24, count - 24}, {count, 0}};
    ASSERT_TRUE(mesh->IsValid());
    auto body = std::make_shared<Material>("Body");
    auto glass = std::make_shared<Material>("Glass");
    glass->transparent = true;
    std::vector<MeshRenderer*> planes;
    for (int i = 0; i < 2; ++i) {
        auto* r = GameObject::Create("Plane")->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterials({body, glass});  // the empty third part has no material
        planes.push_back(r);
    }
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.passes[0].opaque.size(), 1u);
    EXPECT_EQ(list.passes[0].opaque[0].firstIndex, 0u);
    EXPECT_EQ(list.passes[0].opaque[0].indexCount, 24u);
    EXPECT_EQ(list.passes[0].opaque[0].instances.size(), 2u);
    ASSERT_EQ(list.passes[0].transparent.size(), 2u);
    EXPECT_EQ(list.passes[0].transparent[0].firstIndex, 24u);
    EXPECT_EQ(list.passes[0].transparent[0].indexCount, count - 24);

    // Recolouring one renderer's own copy leaves the shared material and the other renderer.
    const auto& own = planes[1]->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], body);
    EXPECT_EQ(own[0]->name, "Body");
    own[0]->color = {1, 0, 0, 1};
    EXPECT_EQ(planes[1]->materials()[0], own[0]);  // copied once
    EXPECT_EQ(body->color, Color::white());
    EXPECT_EQ(planes[1]->color(0), Color(1, 0, 0, 1));
    EXPECT_EQ(Renderer::BuildFrame().passes[0].opaque.size(), 2u);

    // A part that runs past the triangle list makes the mesh invalid.
    mesh->subMeshes = {{count - 3, 6}};
    EXPECT_FALSE(mesh->IsValid());
}

TEST_F(SceneRenderTest, ACameraWithATargetTextureDrawsIntoItFirstWithTheTexturesShape) {
    MakeCamera();
    GameObject* eye = GameObject::Create("ViewCamera");
    eye->transform().SetPosition({0, 100, -3});
    auto* view = eye->AddComponent<Camera>();
    view->depth = 5;  // drawn after the window's camera by depth, but a target comes first
    view->targetTexture = std::make_shared<RenderTexture>(400, 100);
    view->cullingMask = 1u << 9;
    EXPECT_FLOAT_EQ(view->aspect(), 4);
    // The point straight ahead lands in the middle of the texture, not of the window.
    const Vector3 ahead = view->WorldToScreenPoint({0, 100, 1});
    EXPECT_NEAR(ahead.x, 200, 1e-3f);
    EXPECT_NEAR(ahead.y, 50, 1e-3f);

    auto mesh = Mesh::Cylinder(0.1f, 0.2f, 8);
    auto material = std::make_shared<Material>();
    for (int layer : {0, 9}) {
        GameObject* o = GameObject::Create("Thing");
        o->SetLayer(layer);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(material);
    }
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_EQ(list.passes[0].target, view->targetTexture);
    EXPECT_EQ(list.passes[0].width, 400);
    EXPECT_EQ(list.passes[0].height, 100);
    EXPECT_EQ(list.passes[0].opaque[0].instances.size(), 1u);  // its layer only
    EXPECT_EQ(list.passes[1].target, nullptr);
    EXPECT_EQ(list.passes[1].width, 1280);
    EXPECT_EQ(list.passes[1].opaque[0].instances.size(), 2u);

    // A new size starts a new picture: the backend sees a new version.
    const auto version = view->targetTexture->version();
    view->targetTexture->SetSize(400, 100);
    EXPECT_EQ(view->targetTexture->version(), version);
    view->targetTexture->SetSize(200, 100);
    EXPECT_GT(view->targetTexture->version(), version);
    EXPECT_FLOAT_EQ(view->aspect(), 2);
}

// Hears each camera that is about to draw its object, and draws a mirrored
// helper view for it first.
class MirrorListener : public Behaviour {
public:
    MirrorListener() { ListenToRendering(); }
    Camera* helper = nullptr;
    std::vector<Camera*> heard;
    void OnWillRenderObject() override {
        heard.push_back(Camera::current());
        if (!helper || Camera::current() == helper) return;
        helper->SetWorldToCameraMatrix(Camera::current()->worldToCameraMatrix() *
                                       Matrix4x4::Reflection({0, 1, 0, 0}));
        Renderer::SetInvertCulling(true);
        helper->Render();
        Renderer::SetInvertCulling(false);
    }
};

TEST_F(SceneRenderTest, AListenerHearsEachCameraBeforeItsViewAndAHelperViewGoesInFirstMirrored) {
    Camera* main = MakeCamera({0, 5, -10});
    GameObject* other = GameObject::Create("MapCamera");
    auto* map = other->AddComponent<Camera>();
    map->cullingMask = 1u << 9;  // does not see the water
    GameObject* helperObject = GameObject::Create("Helper");
    auto* helper = helperObject->AddComponent<Camera>();
    helper->SetEnabled(false);  // draws only when asked
    helper->targetTexture = std::make_shared<RenderTexture>(64, 64);
    helper->SetAspect(main->aspect());
    helper->SetProjectionMatrix(main->CalculateObliqueMatrix({0, 0, -1, 2}));

    GameObject* water = GameObject::Create("Water");
    auto* r = water->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Cylinder(1, 0.1f, 8));
    r->SetSharedMaterial(std::make_shared<Material>());
    auto* listener = water->AddComponent<MirrorListener>();
    listener->helper = helper;

    const DrawList& list = Renderer::BuildFrame();
    EXPECT_EQ(listener->heard, (std::vector<Camera*>{main, helper})) << "the map camera does not see it";
    EXPECT_EQ(Camera::current(), nullptr);
    ASSERT_EQ(list.passes.size(), 3u);
    const CameraPass& mirrored = list.passes[0];
    EXPECT_EQ(mirrored.target, helper->targetTexture) << "the helper's view comes before the camera it was drawn for";
    EXPECT_TRUE(mirrored.invertCulling);
    EXPECT_FLOAT_EQ(helper->aspect(), main->aspect()) << "the window's shape in a square texture";
    const Matrix4x4 expected = main->CalculateObliqueMatrix({0, 0, -1, 2}) * main->worldToCameraMatrix() *
                               Matrix4x4::Reflection({0, 1, 0, 0});
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(mirrored.viewProjection.m[i], expected.m[i], 1e-4) << i;
    EXPECT_FALSE(list.passes[1].invertCulling);
    EXPECT_EQ(list.passes[2].target, nullptr);

    helper->ResetWorldToCameraMatrix();
    helper->ResetProjectionMatrix();
    helper->ResetAspect();
    EXPECT_FLOAT_EQ(helper->aspect(), 1) << "back to its own view and shape";
    helper->Render();  // outside a frame: logged, nothing drawn
}

TEST_F(SceneRenderTest, LinesKeepTheirPixelWidthAndFadeWithTheirContainer) {
    MakeCamera();
    GameObject* container = GameObject::Create("Routes");
    auto* group = container->AddComponent<CanvasGroup>();
    auto line = [&](const char* name, Vector3 a, Vector3 b) {
        GameObject* o = GameObject::Create(name, &container->transform());
        auto* l = o->AddComponent<Line3D>();
        l->SetPoints({a, b});
        l->SetWidth(4);
        l->Draw();
        return l;
    };
    // Two vertical segments through the axis at depths 1 and 10: the same width on the window.
    line("Near", {0, -0.1f, -2}, {0, 0.1f, -2});
    line("Far", {0, -1, 7}, {0, 1, 7});
    // One that reaches behind the camera is cut at the near plane.
    Line3D* behind = line("Behind", {0.5f, 0, -10}, {0.5f, 0, 0});
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.passes.size(), 1u);
    ASSERT_EQ(list.vertices.size(), 12u);
    for (int l = 0; l < 2; ++l) {
        float xMin = 1e9f, xMax = -1e9f;
        for (int k = 0; k < 4; ++k) {
            xMin = std::min(xMin, list.vertices[static_cast<size_t>(l * 4 + k)].x);
            xMax = std::max(xMax, list.vertices[static_cast<size_t>(l * 4 + k)].x);
        }
        EXPECT_NEAR(xMax - xMin, 4 + 1, 1e-3f) << l;  // the width and half a pixel of smoothing each side
    }
    EXPECT_LT(list.vertices[0].depth, list.vertices[4].depth);  // nearer, smaller depth
    for (size_t k = 8; k < 12; ++k) {
        EXPECT_TRUE(std::isfinite(list.vertices[k].x) && std::isfinite(list.vertices[k].y));
        EXPECT_GE(list.vertices[k].depth, -1.0001f);
    }
    EXPECT_TRUE(list.batches[list.passes[0].firstBatch].depthTest);

    // A container at alpha 0 hides them all, at 0.5 halves their alpha.
    group->SetAlpha(0);
    EXPECT_TRUE(Renderer::BuildFrame().vertices.empty());
    group->SetAlpha(0.5f);
    behind->SetColor({1, 1, 0, 1});
    EXPECT_FLOAT_EQ(Renderer::BuildFrame().vertices.back().a, 0.5f);
}

TEST_F(SceneRenderTest, SegmentsWhollyBehindTheOccluderAreLeftOut) {
    Camera* camera = MakeCamera();
    auto line = [](const char* name, Vector3 a, Vector3 b) {
        auto* l = GameObject::Create(name)->AddComponent<Line3D>();
        l->SetPoints({a, b});
        l->Draw();
    };
    line("Behind", {-0.2f, 0, 4}, {0.2f, 0, 4});
    line("InFront", {-0.2f, 0, 0}, {0.2f, 0, 0});
    line("OneEndBehind", {0, 0, 4}, {3, 0, 4});  // the far end is seen beside the sphere
    struct Case {
        const char* what;
        Camera::Occluder occluder;
        std::size_t quads;
    };
    const Case cases[] = {
        {"a sphere between the camera and the far line", {{0, 0, 2}, 1}, 2},
        {"no occluder", {{0, 0, 2}, 0}, 3},
        {"a sphere around the camera", {{0, 0, -3}, 10}, 3},
        {"a sphere behind the camera", {{0, 0, -6}, 1}, 3},
    };
    for (const Case& c : cases) {
        camera->occluder = c.occluder;
        EXPECT_EQ(Renderer::BuildFrame().vertices.size(), c.quads * 4) << c.what;
    }
}

// Meshes whose bounds lie wholly in the occluder's shadow are left out, with
// any part that may show beside it or in front of it drawn.
TEST_F(SceneRenderTest, MeshesWhollyBehindTheOccluderAreLeftOut) {
    Camera* camera = MakeCamera();
    const Camera::Occluder sphere{{0, 0, 2}, 1};  // its outline 11.5 degrees off the axis, 4.9 from the camera
    auto mesh = Mesh::Cylinder(0.1f, 0.1f, 8);    // 0.14 from its origin to its farthest corner
    auto plain = std::make_shared<Material>();
    struct Case {
        const char* what;
        Vector3 position;
        float scale;
        float occluderRadius;
        bool drawn;
    };
    const Case cases[] = {
        {"straight behind", {0, 0, 4}, 1, 1, false},
        {"behind, off the axis", {0, 1.0f, 4}, 1, 1, false},
        {"behind, its edge beside the outline", {0, 1.35f, 4}, 1, 1, true},
        {"behind, scaled up past the outline", {0, 1.0f, 4}, 4, 1, true},
        {"beside the sphere", {0, 2, 4}, 1, 1, true},
        {"in front of the sphere", {0, 0, 0}, 1, 1, true},
        {"straight behind, with no occluder", {0, 0, 4}, 1, 0, true},
    };
    for (const Case& c : cases) {
        camera->occluder = {sphere.centre, c.occluderRadius};
        GameObject* o = GameObject::Create(c.what);
        o->transform().SetPosition(c.position);
        o->transform().SetLocalScale({c.scale, c.scale, c.scale});
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(plain);
        EXPECT_EQ(Renderer::BuildFrame().passes[0].opaque.size(), c.drawn ? 1u : 0u) << c.what;
        r->SetEnabled(false);
    }
}

// A line is drawn as joined strips, two corners a point: the middle of each
// pair of corners runs through the line's points, and at each joint and end
// the corners stay the line's half width and the half pixel of smoothing away
// from the line. A sharp turn parts the strip, each part with its own ends.
TEST_F(SceneRenderTest, LinesAreJoinedStripsThatKeepTheirWidthAtEveryJoint) {
    Camera* camera = MakeCamera();
    struct Case {
        const char* what;
        bool bent;  // a right-angled turn instead of the arc
        std::size_t vertices;
    };
    const Case cases[] = {{"an arc", false, 30}, {"a sharp turn", true, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = GameObject::Create("Arc");
        auto* line = o->AddComponent<Line3D>();
        if (c.bent) {
            line->SetPoints({{-0.5f, 0.5f, 0}, {0, 0, 0}, {0.5f, 0.5f, 0}});
        } else {
            line->SetPoints(std::vector<Vector3>(15));
            line->MakeCurve({-0.6f, -0.3f, 0}, {-0.6f, 0.5f, 0.5f}, {0.6f, -0.3f, 0}, {0.6f, 0.5f, -0.5f});
        }
        line->SetWidth(2);
        line->Draw();
        const DrawList& list = Renderer::BuildFrame();
        ASSERT_EQ(list.vertices.size(), c.vertices);
        std::vector<Vector2> pixels;
        for (const Vector3& p : line->points()) {
            const Vector3 s = camera->WorldToScreenPoint(p);
            pixels.push_back({s.x, s.y});
        }
        auto distance = [](Vector2 q, const std::vector<Vector2>& polyline) {
            float best = 1e9f;
            for (std::size_t k = 1; k < polyline.size(); ++k) {
                const Vector2 d = polyline[k] - polyline[k - 1], e = q - polyline[k - 1];
                const float t = std::clamp((e.x * d.x + e.y * d.y) / d.sqrMagnitude(), 0.0f, 1.0f);
                best = std::min(best, (e - d * t).magnitude());
            }
            return best;
        };
        std::vector<Vector2> middle;
        for (std::size_t v = 0; v + 1 < list.vertices.size(); v += 2)
            middle.push_back({(list.vertices[v].x + list.vertices[v + 1].x) / 2,
                              (list.vertices[v].y + list.vertices[v + 1].y) / 2});
        for (const Vector2& q : pixels) EXPECT_LT(distance(q, middle), 1e-3f);
        const float reach = 1 + 0.5f;
        for (const UiVertex& v : list.vertices) {
            const float d = distance({v.x, v.y}, pixels);
            EXPECT_GT(d, reach - 1e-2f);
            EXPECT_LT(d, reach * std::sqrt(2.0f) + 1e-2f);  // an end's corners: out along the line and across it
        }
        EXPECT_TRUE(list.batches[list.passes[0].firstBatch].line);
        o->SetActive(false);
    }
}

// A globe's thousands of arcs are extruded on several threads and joined:
// still every line in its order, each triangle on its own line's corners,
// all in the one batch that they share.
TEST_F(SceneRenderTest, ThousandsOfLinesKeepTheirOrderInOneBatch) {
    MakeCamera();
    constexpr int kLines = 2400;
    for (int i = 0; i < kLines; ++i) {
        auto* l = GameObject::Create("Arc")->AddComponent<Line3D>();
        const float x = -1 + 2 * static_cast<float>(i) / kLines;
        l->SetPoints({{x, -0.5f, 0}, {x + 0.01f, 0, 0}, {x, 0.5f, 0}});
        l->SetColor({static_cast<float>(i) / kLines, 0, 0, 1});
        l->Draw();
    }
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.passes[0].batchCount, 1u);
    const DrawBatch& batch = list.batches[list.passes[0].firstBatch];
    EXPECT_TRUE(batch.line);
    EXPECT_EQ(batch.firstIndex, 0u);
    ASSERT_EQ(batch.indexCount, list.indices.size());
    ASSERT_EQ(list.vertices.size(), static_cast<std::size_t>(kLines) * 6);  // three points, two corners each
    for (std::size_t v = 0; v < list.vertices.size(); ++v)
        ASSERT_FLOAT_EQ(list.vertices[v].r, static_cast<float>(v / 6) / kLines) << v;
    // Four triangles a line, in the lines' order.
    ASSERT_EQ(list.indices.size(), static_cast<std::size_t>(kLines) * 12);
    for (std::size_t k = 0; k < list.indices.size(); ++k) ASSERT_EQ(list.indices[k] / 6, k / 12) << k;
}

TEST_F(SceneRenderTest, ACurveTakesTheBezierPointsAtEvenSteps) {
    GameObject* o = GameObject::Create("Arc");
    auto* l = o->AddComponent<Line3D>();
    l->SetPoints(std::vector<Vector3>(15));
    const Vector3 a1{0, 0, 0}, c1{1, 2, 0}, a2{4, 0, 1}, c2{3, 2, 1};
    l->MakeCurve(a1, c1, a2, c2);
    ASSERT_EQ(l->points().size(), 15u);
    ExpectNear(l->points().front(), a1, 0);
    ExpectNear(l->points().back(), a2, 1e-6f);
    // Halfway: (a1 + 3 c1 + 3 c2 + a2) / 8.
    ExpectNear(l->points()[7], (a1 + c1 * 3 + c2 * 3 + a2) / 8, 1e-5f);
}

}  // namespace
