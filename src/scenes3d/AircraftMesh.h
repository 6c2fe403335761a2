#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "scenes3d/AircraftShape.h"

namespace engine {
class Mesh;
}

// The meshes of a low-poly aircraft model, made from its shape: a fuselage with
// nose and tail cones, swept (or delta) wings, stabilisers, a fin with the
// emblem on both sides, engine nacelles (with propellers on slow types) and
// three landing-gear parts of their own, which turn about their hinges.
//
// Model units: metres times UnitsPerMetre, the nose along +z, up +y, the right
// wing along +x. The origin lies midway along the length, and the wheels stand
// WheelDepth below it: at the airport scene's scale of 1.2 that is
// 0.8 + height / 1.765 scene units, so the scene's ground height for a type
// (which grows by the same 1 / 1.765 of each metre of height) puts every type's
// wheels on the ground, and a type's length offset of a third of the
// difference in length keeps the noses in line.
struct AircraftMesh {
    static constexpr float UnitsPerMetre = 5.0f / 9.0f;
    static constexpr float SceneScale = 1.2f;

    // What each part of the body is painted as: the nine livery names first
    // (in Livery::MaterialNames order), then the surfaces no livery paints.
    enum Surface {
        Body, Belly, Stripe, Tail, Engines, Wings, Tailplane, Windows, Logo,
        Cockpit, Intake, Metal, Tyre,
        SurfaceCount
    };
    // The material name of a surface: the livery's names, then our own.
    static std::string_view SurfaceName(Surface surface);

    // The nose gear (part 1), the left main gear (part 2) and the right one (part 3).
    static constexpr std::array<std::string_view, 3> GearNames = {"GearNose", "GearLeft", "GearRight"};

    struct Part {
        std::shared_ptr<engine::Mesh> mesh;
        std::vector<Surface> surfaces;  // the surface of each part of the mesh, in order
    };
    struct Gear {
        Part part;
        engine::Vector3 hinge;  // where it hangs from the body, in model units
    };

    Part body;
    std::array<Gear, 3> gear;
    engine::Vector3 boundsMin, boundsMax;  // of the body and the gear, in model units

    // The wheels' depth below the origin for a height figure, in model units.
    static float WheelDepth(float heightFigure) { return (0.8f + heightFigure / 1.765f) / SceneScale; }

    static AircraftMesh Build(const AircraftShape& shape);
};
