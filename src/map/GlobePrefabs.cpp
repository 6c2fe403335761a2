#include "map/GlobePrefabs.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/WorldText.h"
#include "map/AirportLabel.h"
#include "map/EarthLines.h"
#include "map/GlobeMap.h"
#include "map/WorldMapCamera.h"
#include "ui/Theme.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979323846f;

// The globe's pole axis, its local z, points up in the world.
const Quaternion kGlobeRotation = Quaternion::Euler(-90, 0, 0);

// A marker's size in its own space: with the markers' scale and the globe's,
// at the widest view the plain one is about 0.015 across in the world (some
// 7 canvas units on the screen, at every zoom) and stands 0.002 proud of the
// surface (it sits 0.0025 deep).
constexpr float kMarkerRadius = 0.0034f;
constexpr float kMarkerHeight = 0.00143f;

struct Looks {
    std::array<std::shared_ptr<Material>, 4> materials;
    std::array<std::shared_ptr<Mesh>, 4> meshes;
};

std::shared_ptr<Material> LitColour(Color c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}

// Made once: every marker shares them, and swapping a look swaps the pair.
const Looks& MarkerLooks() {
    static const Looks looks = [] {
        Looks l;
        l.materials[GlobeMap::HomeLook] = LitColour(Theme::SkyBlue);
        l.materials[GlobeMap::PlainLook] = LitColour({0.96f, 0.96f, 0.93f, 1});
        l.materials[GlobeMap::OwnedLook] = LitColour(Theme::Orange);
        l.materials[GlobeMap::SelectedLook] = LitColour(Theme::Yellow);
        // A marker is convex: its faces turned away are always behind its
        // others, and would only cost the renderer their triangles. Its foot
        // stands inside the globe, so it needs no bottom.
        for (const auto& m : l.materials) m->cullBackFaces = true;
        constexpr auto caps = Mesh::Caps::TopOnly;
        l.meshes[GlobeMap::HomeLook] = Mesh::Cylinder(kMarkerRadius * 1.5f, kMarkerHeight * 2.4f, 12, caps);
        l.meshes[GlobeMap::PlainLook] = Mesh::Cylinder(kMarkerRadius, kMarkerHeight, 10, caps);
        l.meshes[GlobeMap::OwnedLook] = Mesh::Cylinder(kMarkerRadius * 1.25f, kMarkerHeight * 1.8f, 6, caps);
        l.meshes[GlobeMap::SelectedLook] = Mesh::Cylinder(kMarkerRadius * 1.6f, kMarkerHeight * 2.0f, 12, caps);
        return l;
    }();
    return looks;
}

std::shared_ptr<Material> EarthMaterial(const char* texture, bool lit) {
    auto m = std::make_shared<Material>();
    m->lit = lit;
    m->mainTexture = engine::Resources::LoadTexture(texture);
    m->cullBackFaces = true;  // the far side of the Earth never shows
    if (m->mainTexture)
        m->mainTexture->mipmaps = true;  // the whole Earth in a few hundred pixels when zoomed out
    else {
        engine::Debug::LogWarning(std::string("globe: the texture ") + texture + " is missing; the sea is drawn plain");
        m->color = {0.09f, 0.25f, 0.44f, 1};
    }
    return m;
}

GameObject* Child(GameObject& parent, const std::string& name) { return GameObject::Create(name, &parent.transform()); }

engine::Handle<GameObject> Container(GameObject& parent, const std::string& name) {
    GameObject* o = Child(parent, name);
    o->AddComponent<engine::CanvasGroup>();
    return o->handle();
}

GameObject* BuildMarker() {
    GameObject* marker = GameObject::Create("Marker");
    marker->SetTag(std::string(GlobeMap::MarkerTag));
    auto* renderer = marker->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(MarkerLooks().meshes[GlobeMap::PlainLook]);
    renderer->SetSharedMaterial(MarkerLooks().materials[GlobeMap::PlainLook]);
    // A tap target well larger than the plain marker: a finger's width on the screen.
    auto* box = marker->AddComponent<engine::BoxCollider>();
    box->size = {kMarkerRadius * 5, kMarkerRadius * 5, kMarkerHeight * 3};
    box->center = {0, 0, kMarkerHeight};
    return marker;
}

GameObject* BuildLabel() {
    GameObject* root = GameObject::Create(std::string(GlobeMap::IdleLabelName));
    auto* label = root->AddComponent<AirportLabel>();
    auto text = [&](const char* name, engine::TextAnchor anchor, Color colour, engine::FontStyle style) {
        GameObject* o = Child(*root, name);
        auto* t = o->AddComponent<engine::WorldText>();
        t->SetAlignment(anchor);
        t->SetColor(colour);
        t->SetFontStyle(style);
        t->SetFontSize(AirportLabel::DesktopFontSize);
        if (GlobePrefabs::labelShadows) o->AddComponent<engine::Shadow>();
        return t;
    };
    label->nameText = text("Name", engine::TextAnchor::MiddleCenter, Theme::White, engine::FontStyle::Bold);
    label->extraTexts[0] = text("Extra0", engine::TextAnchor::UpperLeft, Theme::Yellow, engine::FontStyle::Normal);
    label->extraTexts[1] = text("Extra1", engine::TextAnchor::UpperLeft, Theme::Yellow, engine::FontStyle::Normal);
    return root;
}

GameObject* BuildGlobeMap() {
    GameObject* root = GameObject::Create("GlobeMap");

    // The camera rig: the pivot turns, the camera looks at the centre from its distance.
    GameObject* pivot = Child(*root, "CameraPivot");
    GameObject* eye = Child(*pivot, "Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform().SetLocalPosition({0, 0, -GlobePrefabs::CameraDistance});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(GlobePrefabs::FieldOfView);
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 20;
    camera->backgroundColor = {0.02f, 0.04f, 0.09f, 1};
    // The light comes from over the viewer's left shoulder and turns with the view.
    GameObject* sun = Child(*pivot, "Sun");
    sun->transform().SetLocalRotation(Quaternion::LookRotation({0.45f, -0.35f, 1}));
    sun->AddComponent<engine::Light>()->intensity = 0.8f;

    GameObject* globe = Child(*root, "Globe");
    globe->SetTag(std::string(GlobeMap::GlobeTag));
    globe->transform().SetLocalRotation(kGlobeRotation);
    globe->transform().SetLocalScale({GlobePrefabs::GlobeScale, GlobePrefabs::GlobeScale, GlobePrefabs::GlobeScale});
    auto* sphere = globe->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.5f;
    auto* renderer = globe->AddComponent<engine::MeshRenderer>();
    // Four degrees a cell: its outline stays within a third of a pixel of the
    // sphere's on a full-HD window, and a software renderer sets up a few
    // thousand vertices for it a frame.
    renderer->SetMesh(GlobePrefabs::EarthMesh(sphere->radius, kGlobeRotation, 90, 45));
    // The far side's arcs and markers are left out rather than drawn under the
    // Earth; a little inside its mesh, whose flat faces cut below the true sphere.
    camera->occluder = {globe->transform().position(), sphere->radius * GlobePrefabs::GlobeScale * 0.99f};

    // The coastlines and borders, sharp over the textures once zoomed in.
    GameObject* coasts = Child(*root, "EarthLines");
    coasts->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* earthLines = coasts->AddComponent<EarthLines>();

    GameObject* labels = Child(*root, "Labels");
    labels->AddComponent<engine::CanvasGroup>()->SetAlpha(0);  // shown by the camera once zoomed in

    GameObject* arcs = Child(*root, "Arcs");
    auto* map = globe->AddComponent<GlobeMap>();
    map->routeContainers = {Container(*arcs, "Routes0"), Container(*arcs, "Routes1")};
    for (int i = 0; i < 4; ++i) map->networkContainers.push_back(Container(*arcs, "Network" + std::to_string(i)));
    map->focusRouteContainer = Container(*arcs, "FocusRoutes");
    map->focusNetworkContainer = Container(*arcs, "FocusNetwork");

    GameObject* cursors = Child(*root, "Cursors");
    const Color cursorColours[3] = {Theme::Yellow, Theme::SkyBlue, Theme::Lime};
    const auto ring = Mesh::Ring(0.0085f, 0.011f, 40);
    for (int i = 0; i < 3; ++i) {
        GameObject* cursor = Child(*cursors, "Cursor" + std::to_string(i));
        auto* look = cursor->AddComponent<engine::MeshRenderer>();
        look->SetMesh(ring);
        auto glass = LitColour(cursorColours[i].WithAlpha(0.9f));
        glass->lit = false;
        glass->transparent = true;
        look->SetSharedMaterial(glass);
        cursor->SetActive(false);
        map->cursors[static_cast<size_t>(i)] = cursor->handle();
    }

    map->markerMaterials = MarkerLooks().materials;
    map->markerMeshes = MarkerLooks().meshes;
    map->globeMaterials = {EarthMaterial("textures/earth_plain", false), EarthMaterial("textures/earth_detail", true)};
    // The plain texture's sea and land colours, between which it blends along the coasts.
    map->coastEdge = map->globeMaterials[0]->mainTexture;
    for (const auto& material : map->globeMaterials) {
        material->SetColor(engine::EdgeShading::From, {24 / 255.0f, 64 / 255.0f, 112 / 255.0f, 1});
        material->SetColor(engine::EdgeShading::To, {92 / 255.0f, 138 / 255.0f, 76 / 255.0f, 1});
    }
    map->labelParent = labels->handle();
    map->earthLines = earthLines->handle<engine::Behaviour>();
    map->cameraPivot = pivot->handle();

    auto* control = pivot->AddComponent<WorldMapCamera>();
    control->labelGroups = {labels->GetComponent<engine::CanvasGroup>()->handle<engine::CanvasGroup>()};
    control->globe = map->handle<GlobeMap>();
    return root;
}

}  // namespace

Vector3 GlobePrefabs::SurfacePoint(float lon, float lat, float r, Quaternion globeRotation) {
    const Vector3 onSphere{-r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat)};
    const Quaternion turn = Quaternion::AngleAxis(MarkerTurn, Vector3::up());
    return Quaternion::Inverse(globeRotation) * (turn * (globeRotation * onSphere));
}

std::shared_ptr<Mesh> GlobePrefabs::EarthMesh(float radius, Quaternion globeRotation, int columns, int rows) {
    auto mesh = std::make_shared<Mesh>();
    for (int c = 0; c <= columns; ++c) {
        const float u = static_cast<float>(c) / static_cast<float>(columns);
        for (int r = 0; r <= rows; ++r) {
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            const Vector3 p = SurfacePoint(-kPi + 2 * kPi * u, kPi / 2 - kPi * v, radius, globeRotation);
            mesh->vertices.push_back(p);
            mesh->normals.push_back(p.normalized());
            mesh->uv.push_back({u, v});
        }
    }
    const auto at = [rows](int c, int r) { return static_cast<std::uint32_t>(c * (rows + 1) + r); };
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            mesh->triangles.insert(mesh->triangles.end(),
                                   {at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r), at(c + 1, r + 1), at(c, r + 1)});
    return mesh;
}

void GlobePrefabs::Register() {
    engine::Resources::RegisterPrefab(std::string(GlobeMap::PrefabPath), BuildGlobeMap);
    engine::Resources::RegisterPrefab(std::string(GlobeMap::MarkerPrefabPath), BuildMarker);
    engine::Resources::RegisterPrefab(std::string(GlobeMap::LabelPrefabPath), BuildLabel);
}
