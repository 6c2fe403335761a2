#pragma once

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "scenes3d/landing/FlightPhysics.h"
#include "scenes3d/landing/LandingField.h"
#include "scenes3d/landing/LandingGear.h"
#include "scenes3d/landing/WindVector.h"

// The landing game's airfield and aircraft in a physics world, without a
// scene: the flight model, its wind and gear, and every result it raised.
struct LandingRig {
    engine::physics::PhysicsWorld world;
    WindVector wind;
    LandingAircraft aircraft;
    FlightPhysics flight;
    LandingGear gear;
    std::vector<int> results;

    explicit LandingRig(engine::Vector3 position, engine::Quaternion rotation = {})
        : aircraft(Make(world, position, rotation)),
          flight(aircraft.body, aircraft.wheels, LandingAircraft::NoseWheel, LandingAircraft::LeftWheel, wind) {
        aircraft.body.onContact = [this](const engine::physics::Contact& c) { flight.OnContact(c); };
        flight.AddResultHandler([this](int code) { results.push_back(code); });
        world.SetGravity({0, -9.8f, 0});
        flight.Start();
        flight.SetGroundHeight(LandingField::SurfaceHeight);
    }

    // One physics step with these inputs (the gear follows its request).
    void Step(float roll, float pitch, float throttle, float brake, float flaps) {
        world.Step([&](float dt) {
            gear.Update(dt, flight);
            flight.Move(roll, pitch, throttle, brake, flaps, dt);
        });
    }
    void Fly(float seconds, float roll, float pitch, float throttle, float brake = 0, float flaps = 0) {
        for (float t = 0; t < seconds; t += world.fixedStep()) Step(roll, pitch, throttle, brake, flaps);
    }

private:
    static LandingAircraft Make(engine::physics::PhysicsWorld& world, engine::Vector3 position,
                                engine::Quaternion rotation) {
        LandingField::Build(world);
        return LandingAircraft::Build(world, position, rotation);
    }
};
