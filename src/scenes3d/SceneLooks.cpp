#include "scenes3d/SceneLooks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "scenes3d/MeshMaker.h"

using engine::Color;
using engine::Material;
using engine::Texture2D;

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// A hash of a lattice point to [0, 1).
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.0f;
}

// Smooth value noise that tiles over `period` lattice cells.
float Noise(float x, float y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const auto at = [&](int i, int j) { return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed); };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// A grey picture, near white, that tiles: grain of three sizes, and for
// pavements the joints of slabs.
std::shared_ptr<Texture2D> Grain(int seed, float depth, bool slabs) {
    constexpr int size = 128;
    auto t = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
            float n = 0.5f * Noise(u * 4, v * 4, 4, seed) + 0.3f * Noise(u * 16, v * 16, 16, seed + 1) +
                      0.2f * Noise(u * 64, v * 64, 64, seed + 2);
            float g = 1 - depth * n;
            if (slabs && (x % 32 == 0 || y % 32 == 0)) g *= 0.82f;
            t->SetPixel(x, y, {g, g, g, 1});
        }
    t->repeat = true;
    t->mipmaps = true;
    // The grain is faint and fine: the step from one mipmap to the next does
    // not show on it, and the ground covers most of the window.
    t->nearestMipmap = true;
    t->Apply();
    return t;
}

struct LookDef {
    Color colour;
    int texture;  // 0 none, 1 soft grain, 2 strong grain, 3 slabs
};

}  // namespace

namespace SceneLooks {

const std::shared_ptr<engine::Material>& Get(Look look) {
    static const auto materials = [] {
        const std::array<std::shared_ptr<Texture2D>, 4> textures{nullptr, Grain(11, 0.22f, false), Grain(23, 0.4f, false),
                                                                 Grain(37, 0.16f, true)};
        const LookDef defs[LookCount] = {
            {{0.36f, 0.55f, 0.25f, 1}, 2},  // Grass
            {{0.25f, 0.43f, 0.19f, 1}, 2},  // GrassDark
            {{0.62f, 0.60f, 0.30f, 1}, 2},  // Field
            {{0.86f, 0.76f, 0.55f, 1}, 2},  // Sand
            {{0.72f, 0.58f, 0.40f, 1}, 2},  // SandDark
            {{0.93f, 0.95f, 0.98f, 1}, 1},  // Snow
            {{0.48f, 0.45f, 0.42f, 1}, 2},  // Rock
            {{0.68f, 0.64f, 0.58f, 1}, 2},  // RockLight
            {{0.74f, 0.74f, 0.72f, 1}, 3},  // Concrete
            {{0.30f, 0.31f, 0.33f, 1}, 1},  // Asphalt
            {{0.22f, 0.23f, 0.25f, 1}, 1},  // AsphaltDark
            {{0.55f, 0.53f, 0.50f, 1}, 2},  // Gravel
            {{0.96f, 0.96f, 0.96f, 1}, 0},  // MarkingWhite
            {{0.98f, 0.80f, 0.15f, 1}, 0},  // MarkingYellow
            {{0.88f, 0.89f, 0.90f, 1}, 0},  // Wall
            {{0.90f, 0.84f, 0.72f, 1}, 0},  // WallWarm
            {{0.45f, 0.49f, 0.55f, 1}, 0},  // WallDark
            {{0.28f, 0.45f, 0.62f, 1}, 0},  // Glass
            {{0.58f, 0.60f, 0.63f, 1}, 0},  // Roof
            {{0.36f, 0.38f, 0.42f, 1}, 0},  // RoofDark
            {{0.70f, 0.72f, 0.75f, 1}, 0},  // Metal
            {{0.52f, 0.56f, 0.62f, 1}, 0},  // Steel
            {{0.78f, 0.20f, 0.16f, 1}, 0},  // Red
            {{0.18f, 0.38f, 0.70f, 1}, 0},  // Blue
            {{0.20f, 0.58f, 0.35f, 1}, 0},  // Green
            {{0.95f, 0.95f, 0.93f, 1}, 0},  // TankWhite
            {{0.42f, 0.30f, 0.20f, 1}, 0},  // Trunk
            {{0.24f, 0.47f, 0.20f, 1}, 0},  // Leaves
            {{0.44f, 0.60f, 0.24f, 1}, 0},  // LeavesLight
            {{0.14f, 0.33f, 0.22f, 1}, 0},  // Pine
            {{0.86f, 0.90f, 0.94f, 1}, 0},  // PineSnow
            {{0.22f, 0.55f, 0.25f, 1}, 0},  // Palm
            {{0.50f, 0.52f, 0.30f, 1}, 0},  // Shrub
            {{0.52f, 0.47f, 0.36f, 1}, 2},  // Seabed
            {{0.93f, 0.86f, 0.66f, 1}, 2},  // Beach
            {{0.55f, 0.72f, 0.90f, 1}, 0},  // Sky
            {{0.62f, 0.62f, 0.60f, 1}, 3},  // Lot
        };
        std::array<std::shared_ptr<Material>, LookCount> m;
        for (int i = 0; i < LookCount; ++i) {
            auto material = std::make_shared<Material>("Scene" + std::to_string(i));
            material->color = defs[i].colour;
            material->mainTexture = textures[static_cast<size_t>(defs[i].texture)];
            m[static_cast<size_t>(i)] = std::move(material);
        }
        // The sky: deep blue overhead, pale at the horizon (v runs from the zenith down).
        auto sky = std::make_shared<Texture2D>(1, 64);
        for (int y = 0; y < 64; ++y) {
            const float t = std::pow(static_cast<float>(y) / 63.0f, 1.6f);
            sky->SetPixel(0, y, {0.24f + 0.58f * t, 0.46f + 0.42f * t, 0.78f + 0.18f * t, 1});
        }
        sky->Apply();
        m[Sky]->lit = false;
        m[Sky]->background = true;
        m[Sky]->color = Color::white();
        m[Sky]->mainTexture = sky;
        return m;
    }();
    return materials[static_cast<size_t>(look)];
}

const std::shared_ptr<Texture2D>& WavePattern() {
    static const auto pattern = [] {
        constexpr int size = 128;
        auto t = std::make_shared<Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
                // Two slopes of one height field of a few crossing swells and a little noise.
                const auto height = [](float a, float b) {
                    return 0.5f + 0.22f * std::sin(kTwoPi * (3 * a + 2 * b)) + 0.16f * std::sin(kTwoPi * (5 * a - 3 * b)) +
                           0.12f * (Noise(a * 8, b * 8, 8, 5) - 0.5f);
                };
                const float e = 1.0f / size;
                const float dx = (height(u + e, v) - height(u - e, v)) * 6, dy = (height(u, v + e) - height(u, v - e)) * 6;
                t->SetPixel(x, y, {0.5f + 0.5f * std::tanh(dx), 0.5f + 0.5f * std::tanh(dy), 0.5f, 1});
            }
        t->repeat = true;
        t->Apply();
        return t;
    }();
    return pattern;
}

}  // namespace SceneLooks

engine::GameObject* SceneLooks::MakeModel(std::string name, const MeshMaker& mm, int layer) {
    engine::GameObject* o = engine::GameObject::Create(std::move(name));
    o->SetLayer(layer);
    if (mm.empty()) return o;
    std::vector<int> parts;
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetMesh(mm.Finish(1, parts));
    std::vector<std::shared_ptr<Material>> materials;
    for (int part : parts) materials.push_back(Get(static_cast<Look>(part < LookCount ? part : Concrete)));
    r->SetSharedMaterials(std::move(materials));
    return o;
}
