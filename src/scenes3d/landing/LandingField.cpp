/*
 * Works out the airfield's layout as boxes and puts it, and the aircraft with its wheels, into the
 * physics world. The runways, markers, obstacles and zones take their x from RunwayX, so they move
 * together when the spacing changes. The starting pose is plain arithmetic on the landing wins and
 * a runway's reference point and doesn't touch the world.
 */
#include "scenes3d/landing/LandingField.h"

#include <algorithm>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "scenes3d/landing/FlightPhysics.h"

using engine::Quaternion;
using engine::Vector3;
using engine::physics::StaticBox;

namespace {

constexpr float kRunwayMidZ = LandingField::ThresholdZ + LandingField::RunwayLength / 2;
// The trigger reaches a little below the surface and as high as the
// aircraft's belly stands when its wheels touch.
constexpr float kTriggerBelow = 0.5f;
// With the springs let out the tyres reach 0.6 + 0.6 = 1.2 below the belly, so 1.25 leaves 0.05 to
// spare. It has to grow with the wheels.
constexpr float kTriggerAbove = 1.25f;
constexpr float kGroundSize = 80000;

// Runway 2 lies on x = 0, runway 1 at -1500 and runway 3 at 1500.
float RunwayX(int runway) { return (runway - 2) * LandingField::RunwaySpacing; }

}  // namespace

Vector3 LandingField::RunwayPoint(int runway) { return {RunwayX(runway), SurfaceHeight, 0}; }

Vector3 LandingField::ApproachMarker(int runway) { return {RunwayX(runway), SurfaceHeight, ThresholdZ}; }

std::vector<LandingField::Box> LandingField::Obstacles() {
    const std::string tag = "obstacle";
    std::vector<Box> boxes;
    for (int runway = 1; runway <= RunwayCount; ++runway) {
        const float x = RunwayX(runway);
        // A hangar and a mast beside each runway, well off its line.
        boxes.push_back({{x + 400, 15, 600}, {120, 30, 80}, tag});
        boxes.push_back({{x - 350, 40, -300}, {8, 80, 8}, tag});
    }
    // The tower between the runways.
    boxes.push_back({{RunwayX(1) + RunwaySpacing / 2, 30, 1200}, {20, 60, 20}, tag});
    return boxes;
}

std::vector<LandingField::Box> LandingField::Zones() {
    std::vector<Box> boxes;
    // A zone ends at the threshold: z runs from -6200 to -1200, 150 to either side of the runway's
    // line.
    for (int runway = 1; runway <= RunwayCount; ++runway)
        boxes.push_back({{RunwayX(runway), 150, ThresholdZ - 2500}, {300, 300, 5000}, std::string(FlightPhysics::ZoneTag)});
    return boxes;
}

void LandingField::Build(engine::physics::PhysicsWorld& world) {
    world.AddStatic(StaticBox{{0, -5, 0}, {kGroundSize, 10, kGroundSize}, {}, std::string(FlightPhysics::CrashTag)});
    for (int runway = 1; runway <= RunwayCount; ++runway) {
        const float x = RunwayX(runway);
        StaticBox surface{{x, SurfaceHeight / 2, kRunwayMidZ}, {RunwayWidth, SurfaceHeight, RunwayLength}, {},
                          std::string(FlightPhysics::ZoneTag)};
        surface.wheelSurface = true;
        world.AddStatic(surface);
        // The trigger spans -0.3 to 1.45, which gives a centre at 0.575 and a height of 1.75.
        const float bottom = SurfaceHeight - kTriggerBelow;
        const float top = SurfaceHeight + kTriggerAbove;
        StaticBox trigger{{x, (bottom + top) / 2, kRunwayMidZ}, {RunwayWidth, top - bottom, RunwayLength}, {},
                          std::to_string(runway)};
        trigger.trigger = true;
        world.AddStatic(trigger);
    }
    for (const Box& box : Obstacles()) world.AddStatic(StaticBox{box.center, box.size, {}, box.tag});
    for (const Box& box : Zones()) {
        StaticBox zone{box.center, box.size, {}, box.tag};
        zone.trigger = true;
        world.AddStatic(zone);
    }
}

LandingAircraft LandingAircraft::Build(engine::physics::PhysicsWorld& world, Vector3 position, Quaternion rotation) {
    engine::physics::BodySettings settings;
    settings.mass = Mass;
    settings.boxSize = {Span, Height, Length};
    settings.position = position;
    settings.rotation = rotation;
    settings.tag = "aircraft";
    auto& body = world.AddBody(settings);
    auto& wheels = world.AddWheels(body);
    const float belly = -Height / 2;
    engine::physics::WheelSettings wheel;
    wheel.radius = WheelRadius;
    wheel.suspensionRest = SuspensionRest;
    // The order nose, left, right must match the indices NoseWheel, LeftWheel and RightWheel.
    wheel.connection = {0, belly, 12};
    wheels.Add(wheel);
    wheel.connection = {-3.5f, belly, -1.5f};
    wheels.Add(wheel);
    wheel.connection = {3.5f, belly, -1.5f};
    wheels.Add(wheel);
    // The result only refers to the body and wheels, so it must not be used after they are gone.
    return {body, wheels};
}

LandingStart LandingStart::For(int landingWins, int side, Vector3 runwayPoint) {
    // One step for every 20 wins: 45 wins give level 2, which is 1600 to the side. Negative wins
    // count as none.
    const int level = std::min(14, std::max(0, landingWins) / 20);
    const Vector3 position{runwayPoint.x + side * level * 800.0f, 1800, -15000};
    const Vector3 target{runwayPoint.x, 1800, runwayPoint.z};
    return {position, Quaternion::LookRotation(target - position)};
}
