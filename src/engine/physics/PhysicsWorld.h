#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::physics {

// What a body met in a step: a solid shape it hit (once, when the touching
// starts), or a trigger volume it entered or left. `tag` is the other shape's.
struct Contact {
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
    Kind kind = Kind::CollisionEnter;
    std::string_view tag;
};

// A fixed box of the world.
struct StaticBox {
    Vector3 center;
    Vector3 size = Vector3::one();
    Quaternion rotation;
    std::string tag;
    // A trigger is entered and left but stops nothing.
    bool trigger = false;
    // Wheels roll on it; on any other solid they find no ground.
    bool wheelSurface = false;
};

// A moving body: one box around its centre of mass (shifted by `boxCenter`).
struct BodySettings {
    float mass = 1;
    Vector3 boxSize = Vector3::one();
    Vector3 boxCenter;
    Vector3 position;
    Quaternion rotation;
    std::string tag;
};

class RigidBody;
class WheelSet;
struct WheelSettings;

// The rigid bodies, fixed shapes and wheels of one scene, stepped at a fixed
// rate. Every step runs the hook given to Advance first (where the forces of
// that step are added), then integrates, then tells each body what it met.
class PhysicsWorld {
public:
    explicit PhysicsWorld(float fixedStep = 1.0f / 60.0f);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(Vector3 gravity);
    Vector3 gravity() const;
    float fixedStep() const { return fixedStep_; }

    void AddStatic(const StaticBox& box);
    RigidBody& AddBody(const BodySettings& settings);
    // Ray-cast wheels under a body (one set per body).
    WheelSet& AddWheels(RigidBody& body);

    // Runs the fixed steps that fall due in `seconds` more of (scaled) time;
    // the rest is kept for the next call. `beforeStep` gets the step's length.
    // Returns the steps run.
    int Advance(float seconds, const std::function<void(float)>& beforeStep = {});
    // One fixed step now.
    void Step(const std::function<void(float)>& beforeStep = {});

    struct Impl;

private:
    float fixedStep_;
    float pending_ = 0;
    std::unique_ptr<Impl> impl_;
};

// A body of the world. Forces and torques added between steps act through the
// next step only, as accelerations of mass × force; drag and angular drag
// slow the body by that fraction a second.
class RigidBody {
public:
    ~RigidBody();
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    const std::string& tag() const { return tag_; }
    float mass() const;

    Vector3 position() const;
    Quaternion rotation() const;
    void SetPose(Vector3 position, Quaternion rotation);
    void SetRotation(Quaternion rotation) { SetPose(position(), rotation); }

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    // A world direction in the body's own axes, and back.
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }

    void AddForce(Vector3 force);
    void AddTorque(Vector3 torque);

    float drag = 0;
    float angularDrag = 0.05f;

    // The principal moments of inertia in the body's own axes.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(Vector3 diagonal);

    // Told after each step of every shape the body began or stopped meeting.
    std::function<void(const Contact&)> onContact;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend class WheelSet;
    struct Impl;
    RigidBody();
    std::string tag_;
    std::unique_ptr<Impl> impl_;
};

struct WheelSettings {
    // Where the suspension hangs from, in the body's axes; it reaches straight down.
    Vector3 connection;
    float radius = 0.5f;
    float suspensionRest = 0.5f;
    // Spring and damper per unit of the body's mass.
    float stiffness = 20;
    float dampingCompression = 2.3f;
    float dampingRelaxation = 4.4f;
    // How hard the tyre grips sideways.
    float friction = 10;
};

// The wheels under one body: each casts a ray down from its connection and
// pushes the body up through its spring where the ray meets a wheel surface.
class WheelSet {
public:
    ~WheelSet();
    WheelSet(const WheelSet&) = delete;
    WheelSet& operator=(const WheelSet&) = delete;

    int Add(const WheelSettings& settings);
    int count() const { return static_cast<int>(settings_.size()); }
    const WheelSettings& settings(int wheel) const { return settings_[wheel]; }

    // The steer angle in degrees, positive to the right.
    void SetSteerAngle(int wheel, float degrees);
    float steerAngle(int wheel) const;
    // A brake of that much force (per unit of the body's mass) on the wheel.
    void SetBrake(int wheel, float force);
    bool grounded(int wheel) const;

private:
    friend class PhysicsWorld;
    struct Impl;
    explicit WheelSet(PhysicsWorld::Impl& world, RigidBody& body);
    std::vector<WheelSettings> settings_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
