/*
 * Makes five landscapes out of code, one for each scenery name, and registers them as a prefab
 * family whose builders run on demand. Each landscape collects its ground, plants and buildings in
 * one mesh maker, which becomes a single model called "Ground" at the end; water sheets are
 * objects of their own. Whatever adds to the mesh maker, the beds under the water included, has to
 * come before that last step. Positions come from a generator with a fixed seed per landscape,
 * whose state runs on from one group of things to the next, so an extra draw early on moves
 * everything placed after it.
 */
#include "scenes3d/AirportScenery.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "scenes3d/AirportSceneDresser.h"
#include "scenes3d/MaterialColorPulse.h"
#include "scenes3d/MeshMaker.h"
#include "scenes3d/ReflectionCameraRenderer.h"
#include "scenes3d/RotationTint.h"
#include "scenes3d/SceneLooks.h"
#include "scenes3d/ShaderKeywordToggle.h"
#include "scenes3d/WaterQuality.h"
#include "scenes3d/WaterSurface.h"
#include "scenes3d/WaterTile.h"
#include "ui/GameLayers.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vector3;
using engine::WaterShading;
using namespace SceneLooks;

namespace {

// Half the side of the country, which spans 14000 units each way about the origin.
constexpr float kExtent = 7000;
constexpr float kPi = 3.14159265358979323846f;

// The same country every time: a small generator of our own, so that a
// scene's trees never take a draw of the game's random numbers.
class Scatter {
public:
    // The multiplication spreads the small seeds 1 to 5 over the whole 32-bit range. Unsigned
    // overflow wraps by the rules of the language, here and in Next.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // Drops the low eight bits, the least random ones of such a generator. The 24 bits left fit a
    // float exactly, so the result runs from 0 up to but never reaching 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};

// The margin widens the bounds on all four sides: with 40, x counts as on the airport between
// -1440 and 1340.
bool OnAirport(float x, float z, float margin = 0) {
    return x > AirportScenery::AirportWest - margin && x < AirportScenery::AirportEast + margin &&
           z > AirportScenery::AirportSouth - margin && z < AirportScenery::AirportNorth + margin;
}

// Sheets that overlap need different heights, or they would flicker in the same plane; hence the
// small y such as 0.05 for fields over the ground at 0. The tiling is set back to 0 because the
// same mesh maker goes on to make trees and buildings.
void Ground(MeshMaker& mm, Look look, float x0, float x1, float z0, float z1, float y = 0) {
    mm.uvScale = GroundTiling;
    mm.Face(look, {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {(x0 + x1) / 2, y - 1, (z0 + z1) / 2});
    mm.uvScale = 0;
}

// A broadleaf tree: a trunk and a crown of two cones, base to base.
void Broadleaf(MeshMaker& mm, Vector3 at, float size, Look leaves) {
    // The trunk ends inside the crown. For size 20 it reaches 9 with a radius of 1.6, while the
    // crown starts at 7 and is already 2.25 wide in radius at that height.
    mm.Cylinder(Trunk, at, at + Vector3{0, size * 0.45f, 0}, size * 0.08f, 5);
    const Vector3 mid = at + Vector3{0, size * 0.75f, 0};
    mm.Cone(leaves, mid, at + Vector3{0, size * 1.25f, 0}, size * 0.45f, 7);
    mm.Cone(leaves, mid, at + Vector3{0, size * 0.35f, 0}, size * 0.45f, 7);
}

// A pine: a trunk and two stacked cones, their tips white with snow when `snowy`.
void Pine(MeshMaker& mm, Vector3 at, float size, bool snowy) {
    mm.Cylinder(Trunk, at, at + Vector3{0, size * 0.3f, 0}, size * 0.06f, 5);
    // The cones overlap: the upper one starts at 0.6 of the size, below the lower one's tip at
    // 0.85, so no gap shows between them.
    mm.Cone(Look::Pine, at + Vector3{0, size * 0.2f, 0}, at + Vector3{0, size * 0.85f, 0}, size * 0.32f, 7);
    mm.Cone(snowy ? PineSnow : Look::Pine, at + Vector3{0, size * 0.6f, 0}, at + Vector3{0, size * 1.2f, 0}, size * 0.22f, 7);
}

// A palm: a leaning trunk and a star of fronds.
void PalmTree(MeshMaker& mm, Vector3 at, float size, float lean) {
    // The lean is a direction in radians, not an amount: the top always stands 0.2 of the size to
    // the side. At size 20 that is 4 units, with the top 20 up.
    const Vector3 top = at + Vector3{std::cos(lean) * size * 0.2f, size, std::sin(lean) * size * 0.2f};
    mm.Cylinder(Trunk, at, top, size * 0.05f, 5);
    for (int i = 0; i < 6; ++i) {
        // Six fronds, 60 degrees apart, turned with the lean so that neighbouring palms don't look
        // alike.
        const float a = lean + static_cast<float>(i) * kPi / 3;
        const Vector3 tip = top + Vector3{std::cos(a) * size * 0.45f, -size * 0.18f, std::sin(a) * size * 0.45f};
        // Level and at right angles to the frond, giving it its width at the outer end; at the
        // trunk it narrows to a point.
        const Vector3 side = Vector3{-std::sin(a), 0, std::cos(a)} * (size * 0.08f);
        mm.Face(Palm, {top, tip + side, tip, tip - side}, top + Vector3{0, -size, 0});
    }
}

// A hill or a mountain: a low cone, its top white when it is high.
void Hill(MeshMaker& mm, Vector3 at, float radius, float height, Look look, bool snowCap) {
    mm.Cone(look, at, at + Vector3{0, height, 0}, radius, 9);
    // The cap must lie just outside the rock, or the two surfaces would flicker. At 0.62 of the
    // height the rock's radius is 0.38 of its base, so the cap takes 0.385 and a tip slightly
    // higher. For a radius of 1500 and a height of 1000, that is 577.5 over 570 and 1003 over
    // 1000.
    if (snowCap) mm.Cone(Snow, at + Vector3{0, height * 0.62f, 0}, at + Vector3{0, height * 1.003f, 0}, radius * 0.385f, 9);
}

// Places `count` things on the country round the airport within `reach`.
template <class F>
void Scattered(Scatter& s, int count, float reach, float margin, F put) {
    // The limit on tries ends the loop even if the margin leaves hardly any room: 22 things get at
    // most 440 tries, and fewer may then be placed. Only the centre is tested against the airport,
    // so the margin has to allow for the size of what stands there.
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        const float x = s.Between(-reach, reach), z = s.Between(-reach, reach);
        if (OnAirport(x, z, margin)) continue;
        put(x, z);
        ++placed;
    }
}

std::shared_ptr<Material> WaterMaterial(Color colour, float waveScale, std::string_view modeTag) {
    auto m = std::make_shared<Material>("Water");
    m->shading = Material::Shading::Water;
    m->color = colour;
    m->SetTexture(WaterShading::WaveTexture, WavePattern());
    m->SetColor(WaterShading::WaveSpeed, {19, 9, -16, -7});
    m->SetFloat(WaterShading::WaveScale, waveScale);
    // The second pair is smaller than the first and uneven, so the two sets of waves don't repeat
    // in step. A scale of 0.02 gives 0.02, 0.02, 0.008 and 0.009.
    m->SetColor(WaterShading::WaveScaleVector, {waveScale, waveScale, waveScale * 0.4f, waveScale * 0.45f});
    // An empty tag leaves the material without a mode, as plain water wants it.
    if (!modeTag.empty()) m->SetTag(WaterShading::ModeTag, std::string(modeTag));
    return m;
}

// A flat sheet of water on the water layer.
GameObject* WaterSheet(GameObject& parent, const char* name, float x0, float x1, float z0, float z1, float y,
                       const std::shared_ptr<Material>& material) {
    MeshMaker mm;
    // The corners are taken relative to the sheet's middle, and the object is moved there instead,
    // so its position is the centre of the water. A pond from x 400 to 900 has corners at -250 and
    // 250 and stands at 650.
    mm.Face(0, {{x0 - (x0 + x1) / 2, 0, z0 - (z0 + z1) / 2}, {x1 - (x0 + x1) / 2, 0, z0 - (z0 + z1) / 2},
                {x1 - (x0 + x1) / 2, 0, z1 - (z0 + z1) / 2}, {x0 - (x0 + x1) / 2, 0, z1 - (z0 + z1) / 2}},
            {0, -1, 0});
    GameObject* o = GameObject::Create(name, &parent.transform());
    o->SetLayer(GameLayers::Water);
    o->transform().SetLocalPosition({(x0 + x1) / 2, y, (z0 + z1) / 2});
    std::vector<int> parts;
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetMesh(mm.Finish(1, parts));
    r->SetSharedMaterial(material);
    return o;
}

// The water's own layer is left out, so water is not drawn into its own reflection.
constexpr std::uint32_t kSeenInWater = (1u << GameLayers::SceneAircraft) | (1u << GameLayers::AirportScene);

// A pond that mirrors the sky and the airport, its bed seen through it.
void Pond(GameObject& root, MeshMaker& mm, float x0, float x1, float z0, float z1) {
    Ground(mm, Seabed, x0 - 10, x1 + 10, z0 - 10, z1 + 10, -4);
    GameObject* water = WaterSheet(root, "Pond", x0, x1, z0, z1, 0.3f, WaterMaterial({0.20f, 0.36f, 0.42f, 1}, 0.02f,
                                                                                        WaterShading::RefractionModeValue));
    auto* surface = water->AddComponent<WaterSurface>();
    surface->reflectionMask = kSeenInWater;
    // Aircraft are in the reflection's mask but not in this one: they are mirrored, yet not seen
    // through the water.
    surface->refractionMask = 1u << GameLayers::AirportScene;
}

// Plain water whose waves move by the game's time.
void PlainWater(GameObject& root, MeshMaker& mm, const char* name, float x0, float x1, float z0, float z1) {
    Ground(mm, Seabed, x0 - 20, x1 + 20, z0 - 20, z1 + 20, -0.1f);
    GameObject* water = WaterSheet(root, name, x0, x1, z0, z1, 0.3f, WaterMaterial({0.22f, 0.42f, 0.50f, 1}, 0.02f, {}));
    water->AddComponent<MaterialColorPulse>();
}

// The sea in tiles that share one reflection, its glint following the sun.
void Sea(GameObject& root, MeshMaker& mm, float shoreZ) {
    // The bed runs 60 units past the shoreline, so the water's edge has ground beneath it.
    Ground(mm, Seabed, -kExtent, kExtent, -kExtent, shoreZ + 60, -8);
    GameObject* sea = GameObject::Create("Sea", &root.transform());
    sea->SetLayer(GameLayers::Water);
    auto material = WaterMaterial({0.10f, 0.36f, 0.50f, 1}, 0.012f, WaterShading::ReflectionModeValue);
    material->SetTexture(WaterShading::ReflectionTexture, nullptr);  // the renderer's, once it has drawn
    auto* quality = sea->AddComponent<WaterQuality>();
    // The quality component and the four tiles hold the same material, so a change to it shows on
    // the whole sea.
    quality->waterMaterial = material;
    auto* reflection = sea->AddComponent<ReflectionCameraRenderer>();
    reflection->reflectionMask = kSeenInWater;
    reflection->clearColour = Get(Sky)->color;
    auto* tint = sea->AddComponent<RotationTint>();
    // The sun is looked up by name, so it must exist before the sea is made; without it the tint
    // is left with no source set here.
    if (GameObject* sun = GameObject::Find(AirportScenery::SunName)) tint->source = sun->transform().handle<engine::Transform>();
    sea->AddComponent<ShaderKeywordToggle>();
    // Four tiles of 3500 units, the first from -7000 to -3500, meet edge to edge across the whole
    // country.
    const float step = 2 * kExtent / 4;
    for (int i = 0; i < 4; ++i) {
        const float x0 = -kExtent + step * static_cast<float>(i);
        WaterSheet(*sea, "Tile", x0, x0 + step, -kExtent, shoreZ, 0.3f, material)->AddComponent<WaterTile>();
    }
}

GameObject* Temperate() {
    GameObject* root = GameObject::Create(std::string(AirportSceneDresser::SceneryChildName));
    MeshMaker mm;
    Ground(mm, Grass, -kExtent, kExtent, -kExtent, kExtent);
    Scatter s(1);
    Scattered(s, 22, 4500, 150, [&](float x, float z) {
        const float w = s.Between(150, 420), d = s.Between(120, 320);
        Ground(mm, s.Next() < 0.5f ? Field : GrassDark, x - w, x + w, z - d, z + d, 0.05f);
    });
    Scattered(s, 320, 3800, 40, [&](float x, float z) {
        Broadleaf(mm, {x, 0, z}, s.Between(14, 26), s.Next() < 0.5f ? Leaves : LeavesLight);
    });
    for (int i = 0; i < 9; ++i) {
        // The angle runs from 0.3 to 5.9, nearly a full turn, but the absolute sine folds the far
        // half back, so all hills stand south of z -600, the way the stage's camera looks. The
        // first one is at about x 5350, z -2137.
        const float a = static_cast<float>(i) * 0.7f + 0.3f;
        Hill(mm, {std::cos(a) * 5600, 0, -std::fabs(std::sin(a)) * 5200 - 600}, s.Between(900, 1500), s.Between(220, 480),
             GrassDark, false);
    }
    // Begins 200 units south of the airport's southern bound. It also adds its bed to the mesh
    // maker, so it must come before the model is made.
    Pond(*root, mm, 400, 900, -1350, -1000);
    MakeModel("Ground", mm, GameLayers::AirportScene)->transform().SetParent(&root->transform(), false);
    return root;
}

GameObject* Dry() {
    GameObject* root = GameObject::Create(std::string(AirportSceneDresser::SceneryChildName));
    MeshMaker mm;
    Ground(mm, Sand, -kExtent, kExtent, -kExtent, kExtent);
    Scatter s(2);
    Scattered(s, 30, 4500, 100, [&](float x, float z) {
        const float w = s.Between(200, 600), d = s.Between(100, 300);
        Ground(mm, SandDark, x - w, x + w, z - d, z + d, 0.05f);
    });
    Scattered(s, 260, 3800, 30, [&](float x, float z) {
        const float size = s.Between(3, 7);
        // A single low cone serves as a shrub, nearly as wide in radius as it is high.
        mm.Cone(Shrub, {x, 0, z}, {x, size, z}, size * 0.9f, 6);
    });
    for (int i = 0; i < 7; ++i) {  // mesas: flat-topped rocks on the horizon
        const float x = -4800 + 1600 * static_cast<float>(i), z = -3500 - s.Between(0, 1800);
        const float w = s.Between(250, 600), h = s.Between(150, 320);
        // Boxes are given by centre and half sizes, so a centre at h / 2 puts the foot on the
        // ground. With h at 200, the rock fills 0 to 200 and the paler slab on top 200 to 216.
        mm.Box(Rock, {x, h / 2, z}, {w, 0, 0}, {0, h / 2, 0}, {0, 0, w * 0.6f});
        mm.Box(RockLight, {x, h + 8, z}, {w * 0.92f, 0, 0}, {0, 8, 0}, {0, 0, w * 0.55f});
    }
    PlainWater(*root, mm, "Oasis", 300, 560, -1150, -980);
    // Ten palms in a zigzag along the pool's north side, 12 or 28 units from the water. The index
    // doubles as the lean, so each one tips another way.
    for (int i = 0; i < 10; ++i)
        PalmTree(mm, {280 + 30 * static_cast<float>(i), 0, -960 + (i % 2 ? 8.0f : -8.0f)}, 20, static_cast<float>(i));
    MakeModel("Ground", mm, GameLayers::AirportScene)->transform().SetParent(&root->transform(), false);
    return root;
}

GameObject* Tropical() {
    GameObject* root = GameObject::Create(std::string(AirportSceneDresser::SceneryChildName));
    MeshMaker mm;
    // The strips from south to north follow from this line: water up to -1250, beach from -1310 to
    // -1130, then grass. The first 60 units of beach lie under the water, which hides the sand's
    // outer edge.
    constexpr float shore = -1250;
    Ground(mm, GrassDark, -kExtent, kExtent, shore + 120, kExtent);
    Ground(mm, Beach, -kExtent, kExtent, shore - 60, shore + 120, 0.04f);
    Scatter s(3);
    Scattered(s, 26, 4500, 150, [&](float x, float z) {
        // Returning here still uses up one of the 26 places, so fewer fields may appear. A field
        // reaches at most 300 from its centre, so none crosses the shoreline.
        if (z < shore + 300) return;
        const float w = s.Between(150, 400), d = s.Between(120, 300);
        Ground(mm, Grass, x - w, x + w, z - d, z + d, 0.05f);
    });
    Scattered(s, 260, 3800, 40, [&](float x, float z) {
        // Keeps the woods 20 units behind the beach, which ends 120 from the shore.
        if (z < shore + 140) return;
        if (s.Next() < 0.6f)
            PalmTree(mm, {x, 0, z}, s.Between(18, 28), s.Between(0, 6.28f));
        else
            Broadleaf(mm, {x, 0, z}, s.Between(14, 24), Leaves);
    });
    // They stand 20 to 80 units inland of the shoreline, on the dry part of the sand.
    for (int i = 0; i < 40; ++i)  // palms along the beach
        PalmTree(mm, {-2400 + 120 * static_cast<float>(i), 0, shore + 40 + s.Between(-20, 40)}, s.Between(18, 26),
                 s.Between(0, 6.28f));
    Sea(*root, mm, shore);
    MakeModel("Ground", mm, GameLayers::AirportScene)->transform().SetParent(&root->transform(), false);
    return root;
}

GameObject* Cold() {
    GameObject* root = GameObject::Create(std::string(AirportSceneDresser::SceneryChildName));
    MeshMaker mm;
    Ground(mm, Snow, -kExtent, kExtent, -kExtent, kExtent);
    Scatter s(4);
    Scattered(s, 340, 3800, 40, [&](float x, float z) { Pine(mm, {x, 0, z}, s.Between(16, 30), s.Next() < 0.7f); });
    for (int i = 0; i < 8; ++i) {
        // The last angle is 3.35, just past half a turn, where the sine is negative. Its absolute
        // value keeps that mountain at about z -1976; without it, it would stand at about 176,
        // north of the others.
        const float a = static_cast<float>(i) * 0.45f + 0.2f;
        Hill(mm, {std::cos(a) * 6000, 0, -std::fabs(std::sin(a)) * 5200 - 900}, s.Between(1100, 1700),
             s.Between(900, 1500), Rock, true);
    }
    MakeModel("Ground", mm, GameLayers::AirportScene)->transform().SetParent(&root->transform(), false);
    return root;
}

GameObject* City() {
    GameObject* root = GameObject::Create(std::string(AirportSceneDresser::SceneryChildName));
    MeshMaker mm;
    Ground(mm, Grass, -kExtent, kExtent, -kExtent, kExtent);
    Scatter s(5);
    // The middle of the river; its banks are 40 to either side, and the street and tree limits
    // below are measured from it.
    constexpr float river = -1000;
    PlainWater(*root, mm, "River", -kExtent, kExtent, river - 40, river + 40);
    // Blocks of streets south of the river, taller towards the middle.
    Ground(mm, Concrete, -3000, 3000, -4200, river - 90, 0.04f);
    // Half sizes of at most 55 on a grid of 140 leave streets at least 30 wide between the walls.
    // The last row stands at z -1300, since -1160 itself is excluded.
    for (float x = -2900; x < 2900; x += 140)
        for (float z = -4100; z < river - 160; z += 140) {
            // About one plot in seven stays empty.
            if (s.Next() < 0.15f) continue;
            // A bell shape, 1 at x 0, z -2400 and falling off outwards. There a tower can come
            // near 252 high; in the corner at x -2900, z -4100 the factor is about 0.04 and the
            // limit about 61.
            const float centre = std::exp(-(x * x) / (2 * 1400.0f * 1400.0f) - ((z + 2400) * (z + 2400)) / (2 * 1200.0f * 1200.0f));
            const float h = 12 + s.Between(0, 40) + 200 * centre * s.Next();
            const float w = s.Between(30, 55), d = s.Between(30, 55);
            // The second draw is made only when the first did not choose glass, which gives 40
            // percent glass and 30 percent of each wall.
            const Look look = s.Next() < 0.4f ? Glass : s.Next() < 0.5f ? Wall : WallDark;
            mm.Box(look, {x, h / 2, z}, {w, 0, 0}, {0, h / 2, 0}, {0, 0, d});
            mm.Box(Roof, {x, h + 0.5f, z}, {w + 1, 0, 0}, {0, 0.5f, 0}, {0, 0, d + 1});
        }
    Scattered(s, 140, 3800, 40, [&](float x, float z) {
        // Trees grow on the airport's side only, at least 60 units from the bank; the places
        // skipped are not filled again.
        if (z < river + 100) return;
        Broadleaf(mm, {x, 0, z}, s.Between(14, 24), Leaves);
    });
    MakeModel("Ground", mm, GameLayers::AirportScene)->transform().SetParent(&root->transform(), false);
    return root;
}

}  // namespace

// The builders are matched to the names by position, so reordering the dresser's list would change
// which landscape a name gives. The object returned has no parent yet.
GameObject* AirportScenery::Make(std::string_view kind) {
    using Names = AirportSceneDresser;
    if (kind == Names::SceneryKindNames[0]) return Temperate();
    if (kind == Names::SceneryKindNames[1]) return Dry();
    if (kind == Names::SceneryKindNames[2]) return Tropical();
    if (kind == Names::SceneryKindNames[3]) return Cold();
    if (kind == Names::SceneryKindNames[4]) return City();
    return nullptr;
}

void AirportScenery::Register() {
    engine::Resources::RegisterPrefabFamily(std::string(AirportSceneDresser::SceneryPrefabPrefix),
                                            [](std::string_view kind) -> engine::Prefab::Builder {
                                                // The name is copied into the builder, since the
                                                // characters behind the view may be gone by the time
                                                // it runs. An unknown name gives an empty builder.
                                                for (std::string_view name : AirportSceneDresser::SceneryKindNames)
                                                    if (name == kind)
                                                        return [k = std::string(kind)] { return Make(k); };
                                                return {};
                                            });
}
