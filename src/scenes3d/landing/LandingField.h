#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::physics {
class PhysicsWorld;
class RigidBody;
class WheelSet;
}  // namespace engine::physics

// The landing game's airfield: flat ground, three parallel runways along z
// with their reference points and trigger boxes, obstacles, a zone over the
// approach and the approach marker. The physics and the scene's meshes are
// both made from these figures.
struct LandingField {
    static constexpr int RunwayCount = 3;
    static constexpr float RunwayLength = 3000;
    static constexpr float RunwayWidth = 60;
    static constexpr float RunwaySpacing = 1500;
    // The runway starts 1200 m before its reference point and ends 1800 m after.
    static constexpr float ThresholdZ = -1200;
    // The top of the runways; the ground around them is 0.2 m lower.
    static constexpr float SurfaceHeight = 0.2f;

    // The reference point of runway 1, 2 or 3, on its centre line.
    static engine::Vector3 RunwayPoint(int runway);
    // The approach marker of a runway: on its line at the threshold.
    static engine::Vector3 ApproachMarker(int runway);

    struct Box {
        engine::Vector3 center;
        engine::Vector3 size;
        std::string tag;
    };
    // The buildings and masts around the runways (tagged as obstacles) and
    // the zones (triggers) over the approaches.
    static std::vector<Box> Obstacles();
    static std::vector<Box> Zones();

    // Puts the ground, the runways (a solid surface the wheels roll on and a
    // trigger tagged with the runway's number), the obstacles and zones into
    // the world.
    static void Build(engine::physics::PhysicsWorld& world);
};

// The landing game's aircraft: one box around wings and fuselage with its
// three wheels, the nose wheel steering.
struct LandingAircraft {
    static constexpr int NoseWheel = 0;
    static constexpr int LeftWheel = 1;
    static constexpr int RightWheel = 2;
    static constexpr float Mass = 1;
    static constexpr float Span = 30;
    static constexpr float Height = 4;
    static constexpr float Length = 36;
    static constexpr float WheelRadius = 0.6f;
    static constexpr float SuspensionRest = 0.6f;
    // How far below the centre the tyres reach with the springs let out.
    static constexpr float WheelBottom = -Height / 2 - WheelRadius - SuspensionRest;

    engine::physics::RigidBody& body;
    engine::physics::WheelSet& wheels;

    static LandingAircraft Build(engine::physics::PhysicsWorld& world, engine::Vector3 position,
                                 engine::Quaternion rotation);
};

// Where the aircraft starts: 1800 m up and 15 km before the runway, level
// towards the runway point, the more landing wins the further to one side
// (`side` +1 or -1), up to 11.2 km from 280 wins on.
struct LandingStart {
    engine::Vector3 position;
    engine::Quaternion rotation;
    static LandingStart For(int landingWins, int side, engine::Vector3 runwayPoint);
};
