/*
 * Builds the models of the service apron from simple solids and registers the sized ones as prefab
 * families. Register gives Family a path prefix and a maker; when a path is resolved, Group turns
 * its ending into a size group and the builder runs the maker with it. Every maker fills a local
 * MeshMaker round its own origin, apron side towards +z, and ends in Model, which puts the object
 * on the airport scene's layer. Nothing is kept between calls.
 */
#include "scenes3d/AirportProps.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "scenes3d/AirportSceneDresser.h"
#include "scenes3d/MeshMaker.h"
#include "scenes3d/SceneLooks.h"
#include "ui/GameLayers.h"

using engine::GameObject;
using engine::Vector3;
using namespace SceneLooks;

namespace {

// A box standing on the ground at (x, z), its half sizes across, up and deep.
void Block(MeshMaker& mm, Look look, float x, float z, float hx, float height, float hz, float base = 0) {
    // The height is a full measure while hx and hz are halves: base 46 and height 1.2 give a slab
    // from 46 to 47.2.
    mm.Box(look, {x, base + height / 2, z}, {hx, 0, 0}, {0, height / 2, 0}, {0, 0, hz});
}

// A gabled roof along x over a block.
void GableRoof(MeshMaker& mm, Look look, float x, float z, float hx, float hz, float eaves, float rise) {
    const Vector3 a{x - hx, eaves, z - hz}, b{x + hx, eaves, z - hz}, c{x + hx, eaves, z + hz}, d{x - hx, eaves, z + hz};
    const Vector3 ridgeA{x - hx, eaves + rise, z}, ridgeB{x + hx, eaves + rise, z};
    // A point within the roof, given to each face to tell its inner side: the two slopes list
    // their corners in mirrored order, so that order alone does not say which way is out.
    const Vector3 inside{x, eaves + rise * 0.3f, z};
    mm.Face(look, {a, b, ridgeB, ridgeA}, inside);
    mm.Face(look, {d, c, ridgeB, ridgeA}, inside);
    mm.Face(look, {a, ridgeA, d}, inside);
    mm.Face(look, {b, ridgeB, c}, inside);
}

// Gives 0 for whatever is not wholly a number from 1 to 3. "2" gives 2, but "", "4" and "2x" give
// 0; from_chars reads "2x" without an error, so only the end check turns it down.
int Group(std::string_view variant) {
    int g = 0;
    const auto [end, error] = std::from_chars(variant.data(), variant.data() + variant.size(), g);
    return error == std::errc() && end == variant.data() + variant.size() && g >= 1 && g <= 3 ? g : 0;
}

void Family(std::string_view prefix, GameObject* (*make)(int)) {
    engine::Resources::RegisterPrefabFamily(std::string(prefix), [make](std::string_view variant) -> engine::Prefab::Builder {
        const int g = Group(variant);
        if (g == 0) return {};
        return [make, g] { return make(g); };
    });
}

GameObject* Model(const char* name, const MeshMaker& mm) { return MakeModel(name, mm, GameLayers::AirportScene); }

}  // namespace

GameObject* AirportProps::MakeFuelTank(int group) {
    MeshMaker mm;
    // Group 1 gives radius 9 and height 12, group 3 gives 15 and 20. The bund then reaches r + 4.6
    // = 19.6 from the centre, within the 22 of the FuelTanks places.
    const float r = 6 + 3.0f * static_cast<float>(group), h = 8 + 4.0f * static_cast<float>(group);
    mm.Cylinder(TankWhite, {0, 0, 0}, {0, h, 0}, r, 20);
    mm.Cylinder(Red, {0, h * 0.62f, 0}, {0, h * 0.72f, 0}, r + 0.15f, 20);
    mm.Cone(Metal, {0, h, 0}, {0, h + r * 0.25f, 0}, r, 20);
    // A ladder up its side and a bund wall round it.
    mm.Box(Steel, {r + 0.6f, h / 2, 0}, {0.4f, 0, 0}, {0, h / 2, 0}, {0, 0, 1.2f});
    for (float side : {-1.0f, 1.0f}) {
        Block(mm, Concrete, 0, side * (r + 4), r + 4, 1.2f, 0.6f);
        Block(mm, Concrete, side * (r + 4), 0, 0.6f, 1.2f, r + 4);
    }
    return Model("FuelTank", mm);
}

GameObject* AirportProps::MakeCargoTerminal(int group) {
    MeshMaker mm;
    const float g = static_cast<float>(group);
    const float hx = 30 + 12 * g, hz = 20 + 6 * g, h = 9 + 3 * g;
    Block(mm, WallWarm, 0, 0, hx, h, hz);
    Block(mm, Roof, 0, 0, hx + 1, 1, hz + 1, h);
    // Loading doors along the apron side, a band of windows above them.
    const int doors = 2 + group * 2;
    // Each door is centred in an equal share of the front and fills 55% of it: in group 1, hx = 42
    // and four doors give centres at -31.5, -10.5, 10.5 and 31.5. They end at 0.64 h, below the
    // windows, which begin at 0.74 h.
    for (int i = 0; i < doors; ++i) {
        const float x = -hx + (2 * hx) * (static_cast<float>(i) + 0.5f) / static_cast<float>(doors);
        mm.Box(WallDark, {x, h * 0.32f, hz + 0.1f}, {hx / static_cast<float>(doors) * 0.55f, 0, 0}, {0, h * 0.32f, 0},
               {0, 0, 0.2f});
    }
    mm.Box(Glass, {0, h * 0.8f, hz + 0.1f}, {hx * 0.9f, 0, 0}, {0, h * 0.06f, 0}, {0, 0, 0.2f});
    // Containers waiting on the apron.
    for (int i = 0; i < group + 1; ++i)
        Block(mm, i % 2 ? Blue : Red, -hx + 8 + 9 * static_cast<float>(i), hz + 10, 3.5f, 3, 1.6f);
    return Model("CargoTerminal", mm);
}

GameObject* AirportProps::MakeHangar(int group) {
    MeshMaker mm;
    const float g = static_cast<float>(group);
    const float hx = 38 + 16 * g, hz = 30 + 8 * g, h = 14 + 5 * g;
    Block(mm, Steel, 0, 0, hx, h, hz);
    GableRoof(mm, RoofDark, 0, 0, hx + 1, hz + 1, h, h * 0.35f);
    // The door across its apron side, open a little.
    mm.Box(WallDark, {0, h * 0.45f, hz + 0.15f}, {hx * 0.82f, 0, 0}, {0, h * 0.45f, 0}, {0, 0, 0.2f});
    // This leaf spans -0.82 hx to -0.18 hx, in line with the door's left edge, and lies 0.25
    // further out so that it shows in front.
    mm.Box(Metal, {-hx * 0.5f, h * 0.45f, hz + 0.4f}, {hx * 0.32f, 0, 0}, {0, h * 0.45f, 0}, {0, 0, 0.2f});
    Block(mm, WallWarm, hx + 8, -hz + 10, 8, h * 0.5f, 10);  // its workshop
    return Model("Hangar", mm);
}

GameObject* AirportProps::MakeBusiness(int business) {
    MeshMaker mm;
    switch (business) {
        case 0: {  // a hotel: a slab of rooms with bands of windows
            Block(mm, Wall, 0, 0, 28, 46, 12);
            for (int floor = 0; floor < 11; ++floor)
                mm.Box(Glass, {0, 5.5f + 3.8f * static_cast<float>(floor), 12.1f}, {26, 0, 0}, {0, 1.1f, 0}, {0, 0, 0.2f});
            Block(mm, WallWarm, 0, 18, 18, 6, 6);
            Block(mm, Roof, 0, 0, 29, 1.2f, 13, 46);
            break;
        }
        case 1: {  // a car park of three open decks, cars on them
            // Slabs at 0, 7, 14 and 21 make three covered decks and a roof deck; the 21-high
            // columns end under the top slab.
            for (int deck = 0; deck < 4; ++deck)
                Block(mm, Concrete, 0, 0, 40, 1, 32, 7.0f * static_cast<float>(deck));
            for (float x : {-38.0f, 0.0f, 38.0f})
                for (float z : {-30.0f, 30.0f}) Block(mm, Concrete, x, z, 1.2f, 21, 1.2f);
            for (int deck = 0; deck < 4; ++deck)
                for (int i = 0; i < 8; ++i)
                    Block(mm, i % 3 == 0 ? Red : i % 3 == 1 ? Blue : Metal, -33 + 9.0f * static_cast<float>(i),
                          -20 + 13.0f * static_cast<float>(deck % 2), 2, 1.6f, 3.8f, 1 + 7.0f * static_cast<float>(deck));
            break;
        }
        default: {  // a catering house: low, with vents and a loading dock
            Block(mm, WallWarm, 0, 0, 42, 11, 28);
            Block(mm, Roof, 0, 0, 43, 1, 29, 11);
            for (float x : {-24.0f, -8.0f, 8.0f, 24.0f}) mm.Cylinder(Metal, {x, 12, -10}, {x, 17, -10}, 2, 8);
            mm.Box(Green, {0, 9, 28.1f}, {40, 0, 0}, {0, 1.2f, 0}, {0, 0, 0.2f});
            Block(mm, Concrete, 0, 34, 30, 1.2f, 6);
            break;
        }
    }
    return Model("Business", mm);
}

GameObject* AirportProps::MakeLot(float hx, float hz) {
    MeshMaker mm;
    mm.uvScale = GroundTiling;
    mm.Face(Lot, {{-hx, 0.2f, -hz}, {hx, 0.2f, -hz}, {hx, 0.2f, hz}, {-hx, 0.2f, hz}}, {0, -1, 0});
    mm.uvScale = 0;
    // A low fence round it: posts and a rail on three sides, the apron side open.
    for (float x = -hx; x <= hx + 0.01f; x += hx / 4) {
        // The step of hx / 4 gives nine posts, and the 0.01 in the loop's bound keeps the last one
        // when the sum is rounded. hx has to be above zero, or x would not advance.
        Block(mm, Steel, x, -hz, 0.4f, 3, 0.4f);
        if (x == -hx || x > hx - 0.01f) Block(mm, Steel, x, hz, 0.4f, 3, 0.4f);
    }
    mm.Box(Steel, {0, 2.6f, -hz}, {hx, 0, 0}, {0, 0.2f, 0}, {0, 0, 0.2f});
    for (float side : {-1.0f, 1.0f}) mm.Box(Steel, {side * hx, 2.6f, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}, {0, 0, hz});
    return Model("Lot", mm);
}

void AirportProps::Register() {
    // The prefixes are the dresser's own constants, to which it adds the SizeGroup digit when
    // loading, so both sides use the same paths.
    Family(AirportSceneDresser::FacilityDPrefabPrefix, MakeFuelTank);
    Family(AirportSceneDresser::FacilityEPrefabPrefix, MakeCargoTerminal);
    Family(AirportSceneDresser::MaintenancePrefabPrefix, MakeHangar);
}
