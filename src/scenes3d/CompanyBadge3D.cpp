/*
 * Makes a round company badge in code and shows it in the livery of the company being viewed. The
 * mesh is built once, with one submesh per material, and a registered prefab pairs it with its
 * materials. Start places an instance of that prefab under a pivot, gives it to the orbit control
 * if there is one and then paints it. Paint works on the stored instance, so it has an effect only
 * after Start has made one.
 */
#include "scenes3d/CompanyBadge3D.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "scenes3d/AircraftModelView.h"
#include "state/GameManager.h"
#include "ui/GameLayers.h"
#include "ui/Livery.h"
#include "ui/ModelOrbitControl.h"
#include "ui/ModelViewport.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Eight sectors of 6 sides make a circle of 48 sides, 7.5 degrees each.
constexpr int kSidesPerSector = 6;
// Radii are shares of the badge's outer radius 1: the inner disc reaches 0.6, the coloured ring
// 0.94, and metal fills the rest. Front and back lie at z 0.1 and -0.1.
constexpr float kInner = 0.6f, kOuter = 0.94f, kFace = 0.1f, kBack = -0.1f;

// The badge's parts: the eight sectors (part k in livery colour k; the
// emblem's face and the back with the first), the emblem, and the metal rim.
enum Part { Sector0, Emblem = 8, Rim, PartCount };

// Triangles are gathered per part because the loop over the sides adds to several parts in turn,
// while a submesh needs its indices in one unbroken run.
struct Maker {
    engine::Mesh& mesh;
    std::vector<std::vector<std::uint32_t>> parts = std::vector<std::vector<std::uint32_t>>(PartCount);
    std::uint32_t Add(Vector3 p, Vector3 n, Vector2 uv = {}) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
        mesh.uv.push_back(uv);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }
    // The corners go counterclockwise as seen from the side the normal points to. The back
    // therefore takes its two edge points in reverse order, and a new face must keep to the same
    // rule.
    void Tri(int part, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        parts[static_cast<size_t>(part)].insert(parts[static_cast<size_t>(part)].end(), {a, b, c});
    }
};

Vector3 OnCircle(float angle, float r, float z) { return {std::cos(angle) * r, std::sin(angle) * r, z}; }

}  // namespace

std::shared_ptr<engine::Mesh> CompanyBadge3D::BadgeMesh() {
    // Built on the first call and shared from then on, so a change to this mesh would show on
    // every badge.
    static const std::shared_ptr<engine::Mesh> made = [] {
        auto mesh = std::make_shared<engine::Mesh>();
        Maker m{*mesh};
        const Vector3 front{0, 0, 1}, back{0, 0, -1};
        const int sides = 8 * kSidesPerSector;
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2 * kPi * static_cast<float>(i) / sides, a1 = 2 * kPi * static_cast<float>(i + 1) / sides;
            // Whole-number division gives the sector: side 13, from 97.5 to 105 degrees, falls in
            // 13 / 6 = 2.
            const int sector = i / kSidesPerSector;
            // The ring of sectors on the face, slightly raised over the face disc.
            m.Tri(sector, m.Add(OnCircle(a0, kInner, kFace), front), m.Add(OnCircle(a0, kOuter, kFace), front),
                  m.Add(OnCircle(a1, kOuter, kFace), front));
            m.Tri(sector, m.Add(OnCircle(a0, kInner, kFace), front), m.Add(OnCircle(a1, kOuter, kFace), front),
                  m.Add(OnCircle(a1, kInner, kFace), front));
            m.Tri(Sector0, m.Add({0, 0, kFace}, front), m.Add(OnCircle(a0, kInner, kFace), front),
                  m.Add(OnCircle(a1, kInner, kFace), front));
            // The back, in part 0's colour, and the rim between face and back.
            m.Tri(Sector0, m.Add({0, 0, kBack}, back), m.Add(OnCircle(a1, 1, kBack), back), m.Add(OnCircle(a0, 1, kBack), back));
            // The outer wall gets normals that point away from the axis, so neighbouring sides
            // shade as one round surface. The face uses vertices of its own, which keeps the edge
            // between them sharp.
            const Vector3 n0 = OnCircle(a0, 1, 0), n1 = OnCircle(a1, 1, 0);
            const std::uint32_t r0 = m.Add(OnCircle(a0, 1, kBack), n0), r1 = m.Add(OnCircle(a1, 1, kBack), n1);
            const std::uint32_t r2 = m.Add(OnCircle(a1, 1, kFace), n1), r3 = m.Add(OnCircle(a0, 1, kFace), n0);
            m.Tri(Rim, r0, r1, r2);
            m.Tri(Rim, r0, r2, r3);
            m.Tri(Rim, m.Add(OnCircle(a0, kOuter, kFace), front), m.Add(OnCircle(a0, 1, kFace), front),
                  m.Add(OnCircle(a1, 1, kFace), front));
            m.Tri(Rim, m.Add(OnCircle(a0, kOuter, kFace), front), m.Add(OnCircle(a1, 1, kFace), front),
                  m.Add(OnCircle(a1, kOuter, kFace), front));
        }
        // The emblem just in front of the face; seen from the front its u runs towards -x.
        const float h = 0.5f, z = kFace + 0.01f;
        // The 0.01 in front of the face keeps the two surfaces from flickering through each other.
        // The corners lie 0.71 from the centre, so they reach over the inner part of the coloured
        // ring.
        const std::uint32_t e0 = m.Add({h, h, z}, front, {0, 0}), e1 = m.Add({-h, h, z}, front, {1, 0});
        const std::uint32_t e2 = m.Add({-h, -h, z}, front, {1, 1}), e3 = m.Add({h, -h, z}, front, {0, 1});
        m.Tri(Emblem, e0, e1, e2);
        m.Tri(Emblem, e0, e2, e3);
        for (const auto& part : m.parts) {
            // The start is taken before the part's indices are appended. Part 0 has 36 for its
            // sector and 144 each for inner disc and back, so it is {0, 324} and part 1 is {324,
            // 36}.
            mesh->subMeshes.push_back({static_cast<std::uint32_t>(mesh->triangles.size()), static_cast<std::uint32_t>(part.size())});
            mesh->triangles.insert(mesh->triangles.end(), part.begin(), part.end());
        }
        return mesh;
    }();
    return made;
}

void CompanyBadge3D::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(BadgePrefabPath), [] {
        GameObject* badge = GameObject::Create("CompanyBadge");
        auto* renderer = badge->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(BadgeMesh());
        std::vector<std::shared_ptr<engine::Material>> materials;
        // Materials go with submeshes by position, so the order must be that of Part: the sectors,
        // then the emblem, then the rim. This needs Livery::PartCount to equal the eight sectors.
        for (int k = 0; k < Livery::PartCount; ++k)
            materials.push_back(std::make_shared<engine::Material>(std::string(Livery::MaterialNames[static_cast<size_t>(k)])));
        auto emblem = std::make_shared<engine::Material>(std::string(Livery::MaterialNames[Livery::LogoIndex]));
        emblem->transparent = true;
        // With alpha 0 the emblem starts out invisible, and the colours beneath it show.
        emblem->color = {1, 1, 1, 0};
        materials.push_back(emblem);
        auto rim = std::make_shared<engine::Material>("Metal");
        rim->color = {0.72f, 0.74f, 0.78f, 1};
        materials.push_back(rim);
        renderer->SetSharedMaterials(std::move(materials));
        return badge;
    });
}

void CompanyBadge3D::Start() {
    const auto prefab = engine::Resources::LoadPrefab(BadgePrefabPath);
    if (!prefab) return;  // logged by the loader
    engine::Transform* pivot = badgePivot.get();
    // A pivot set on the component wins; otherwise the badge hangs where the aircraft model view
    // puts its models.
    if (!pivot) pivot = &AircraftModelView::ModelParent(*this);
    GameObject* badge = engine::Instantiate(*prefab, pivot);
    badgeInstance = badge->handle();
    badge->transform().SetLocalPosition({0, 0, 0});
    badge->transform().SetLocalScale({BadgeScale, BadgeScale, BadgeScale});
    const int layer = GameLayers::NameToLayer(BadgeLayerName);
    // A negative number means the layer name is not known; the badge then goes on the default
    // layer.
    badge->SetLayer(layer < 0 ? GameLayers::Default : layer);
    if (auto* orbit = GetComponent<ModelOrbitControl>()) orbit->SetTarget(&badge->transform());
    Paint();
}

// Can be called again whenever the livery or the viewed company changes. It does nothing while
// there is no badge or no manager, and it keeps the matched materials in the component's fields.
void CompanyBadge3D::Paint() {
    GameObject* badge = badgeInstance.get();
    if (!badge || !manager) return;
    Livery::Materials materials = Livery::Match(*badge);
    Livery::Paint(materials, *manager, manager->selection.viewedCompany, Livery::ModelView);
    liveryParts = materials.parts;
    logoMaterial = materials.logo;
}
