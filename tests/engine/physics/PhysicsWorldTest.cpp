// The physics module: fixed steps, forces as accelerations, drag, contacts
// and triggers by tag, and wheels that stand only on wheel surfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

using engine::Vector3;
using namespace engine::physics;

namespace {

// Keeps a body's reports as "kind tag" strings in the order they arrive, so a test can compare the
// whole sequence at once. Listen stores this object's address in the body's callback, so a Heard
// must stay in place while the world still steps that body.
struct Heard {
    std::vector<std::string> events;
    void Listen(RigidBody& body) {
        body.onContact = [this](const Contact& c) {
            const char* kind = c.kind == Contact::Kind::CollisionEnter ? "hit "
                               : c.kind == Contact::Kind::TriggerEnter ? "in "
                                                                       : "out ";
            events.push_back(kind + std::string(c.tag));
        };
    }
};

// The box is 2 high, so its centre rests 1 above a floor. The floors here are centred at -1 and 2
// thick, which puts their top at 0.
BodySettings Box(Vector3 position) {
    BodySettings s;
    s.boxSize = {2, 2, 2};
    s.position = position;
    s.tag = "box";
    return s;
}

TEST(PhysicsWorldTest, AdvanceRunsTheFixedStepsDueAndKeepsTheRest) {
    PhysicsWorld world(0.02f);
    int steps = 0;
    float total = 0;
    auto count = [&](float dt) {
        ++steps;
        total += dt;
    };
    EXPECT_EQ(world.Advance(0.05f, count), 2);
    EXPECT_EQ(world.Advance(0.011f, count), 1);  // 0.01 left over and 0.011 more
    EXPECT_EQ(world.Advance(0, count), 0);
    EXPECT_EQ(steps, 3);
    // Three steps of 0.02 make 0.06: the callback gets the fixed step, not the time given to
    // Advance.
    EXPECT_FLOAT_EQ(total, 0.06f);
}

TEST(PhysicsWorldTest, AForceOfOneStepAcceleratesByItOverTheMassAndDragSlowsByItsShare) {
    PhysicsWorld world(0.1f);
    world.SetGravity({});
    BodySettings settings = Box({0, 100, 0});
    settings.mass = 2;
    auto& body = world.AddBody(settings);
    // 4 over a mass of 2 is an acceleration of 2, and one step of 0.1 turns it into a speed of
    // 0.2.
    world.Step([&](float) { body.AddForce({4, 0, 0}); });
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-5f);
    world.Step();  // the force acted on its own step only
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-5f);
    body.drag = 5;
    // Drag takes drag x step of the speed: 5 x 0.1 = 0.5, so 0.2 falls to 0.1. An exponential
    // decay would leave about 0.12.
    world.Step();
    EXPECT_NEAR(body.velocity().x, 0.1f, 1e-5f);
}

TEST(PhysicsWorldTest, ABodyHearsEachSolidOnceAndEachTriggerAsItEntersAndLeaves) {
    PhysicsWorld world;
    world.AddStatic({{0, -1, 0}, {100, 2, 100}, {}, "floor"});
    StaticBox mist{{0, 10, 0}, {10, 4, 10}, {}, "mist"};
    // The mist spans heights 8 to 12 and must let the box through, or "hit floor" would never
    // follow.
    mist.trigger = true;
    world.AddStatic(mist);
    auto& body = world.AddBody(Box({0, 20, 0}));
    Heard heard;
    heard.Listen(body);
    world.Advance(4);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"in mist", "out mist", "hit floor"}));
    EXPECT_NEAR(body.position().y, 1, 0.1f);  // resting on the floor, not in it
}

TEST(PhysicsWorldTest, WheelsStandOnAWheelSurfaceAndFindNoGroundOnOtherSolids) {
    for (bool wheelSurface : {true, false}) {
        PhysicsWorld world;
        StaticBox floor{{0, -1, 0}, {100, 2, 100}, {}, "floor"};
        floor.wheelSurface = wheelSurface;
        world.AddStatic(floor);
        auto& body = world.AddBody(Box({0, 3, 0}));
        auto& wheels = world.AddWheels(body);
        WheelSettings wheel;
        for (Vector3 at : {Vector3{-1, -1, 1}, Vector3{1, -1, 1}, Vector3{-1, -1, -1}, Vector3{1, -1, -1}}) {
            wheel.connection = at;
            wheels.Add(wheel);
        }
        Heard heard;
        heard.Listen(body);
        world.Advance(3);
        if (wheelSurface) {
            // On its springs: the box's bottom above the floor by about the wheels' reach.
            EXPECT_TRUE(heard.events.empty());
            // Resting on its own bottom the box would sit near 1, so a height above 1.5 shows that
            // the wheels carry it.
            EXPECT_GT(body.position().y, 1.5f);
            for (int w = 0; w < wheels.count(); ++w) EXPECT_TRUE(wheels.grounded(w));
        } else {
            EXPECT_EQ(heard.events, (std::vector<std::string>{"hit floor"}));
            EXPECT_FALSE(wheels.grounded(0));
        }
    }
}

}  // namespace
