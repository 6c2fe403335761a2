#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace engine::physics {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Who meets whom: bodies meet everything; triggers only bodies; the wheels'
// rays only the surfaces they roll on.
constexpr int kBodyGroup = btBroadphaseProxy::CharacterFilter;
constexpr int kSolidGroup = btBroadphaseProxy::StaticFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kWheelSurfaceGroup = 64;
constexpr int kWheelRayGroup = 128;

// A fixed shape's tag, where the contact pass finds it through the user pointer.
struct Shape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::string tag;
    bool trigger = false;
};

// The wheels' rays see only wheel surfaces, never the body they carry.
class WheelRaycaster : public btVehicleRaycaster {
public:
    explicit WheelRaycaster(btDynamicsWorld& world) : world_(world) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        hit.m_collisionFilterGroup = kWheelRayGroup;
        hit.m_collisionFilterMask = kWheelSurfaceGroup;
        world_.rayTest(from, to, hit);
        if (!hit.hasHit()) return nullptr;
        result.m_hitPointInWorld = hit.m_hitPointWorld;
        result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
        result.m_distFraction = hit.m_closestHitFraction;
        return const_cast<btCollisionObject*>(hit.m_collisionObject);
    }

private:
    btDynamicsWorld& world_;
};

}  // namespace

struct RigidBody::Impl {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btBoxShape> box;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    btVector3 force{0, 0, 0};
    btVector3 torque{0, 0, 0};
};

struct WheelSet::Impl {
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<btRaycastVehicle> vehicle;
    float stepMass = 0;  // the body's mass times the step: a force as the brake's impulse
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    WheelRaycaster raycaster{world};
    std::vector<std::unique_ptr<Shape>> shapes;
    std::vector<std::unique_ptr<RigidBody>> bodies;
    std::vector<std::unique_ptr<WheelSet>> wheels;
    // The pairs (body, other object) that touched after the last step, each
    // object named by the order it was made in so that the news goes out in
    // the same order every run.
    std::set<std::pair<int, int>> touching;

    ~Impl() {
        for (auto& w : wheels) world.removeAction(w->impl_->vehicle.get());
        for (auto& b : bodies) world.removeRigidBody(b->impl_->body.get());
        for (auto& s : shapes) world.removeCollisionObject(s->object.get());
    }

    const std::string* TagOf(int index, bool& trigger) const {
        const int shapeCount = static_cast<int>(shapes.size());
        if (index < shapeCount) {
            trigger = shapes[index]->trigger;
            return &shapes[index]->tag;
        }
        trigger = false;
        return &bodies[index - shapeCount]->tag_;
    }

    // Object numbers: the fixed shapes first, then the bodies.
    static int IndexOf(const btCollisionObject* object) { return object->getUserIndex(); }

    void ReportContacts() {
        std::set<std::pair<int, int>> now;
        const int shapeCount = static_cast<int>(shapes.size());
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            bool touches = false;
            for (int p = 0; p < manifold->getNumContacts() && !touches; ++p)
                touches = manifold->getContactPoint(p).getDistance() <= 0;
            if (!touches) continue;
            const int a = IndexOf(manifold->getBody0());
            const int b = IndexOf(manifold->getBody1());
            if (a >= shapeCount) now.emplace(a - shapeCount, b);
            if (b >= shapeCount) now.emplace(b - shapeCount, a);
        }
        for (const auto& [body, other] : now) {
            if (touching.count({body, other})) continue;
            bool trigger = false;
            const std::string* tag = TagOf(other, trigger);
            Tell(body, {trigger ? Contact::Kind::TriggerEnter : Contact::Kind::CollisionEnter, *tag});
        }
        for (const auto& [body, other] : touching) {
            if (now.count({body, other})) continue;
            bool trigger = false;
            const std::string* tag = TagOf(other, trigger);
            if (trigger) Tell(body, {Contact::Kind::TriggerExit, *tag});
        }
        touching = std::move(now);
    }

    void Tell(int body, const Contact& contact) {
        if (bodies[body]->onContact) bodies[body]->onContact(contact);
    }
};

PhysicsWorld::PhysicsWorld(float fixedStep) : fixedStep_(fixedStep), impl_(std::make_unique<Impl>()) {
    impl_->world.setGravity({0, -9.81f, 0});
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector3 gravity) { impl_->world.setGravity(ToBt(gravity)); }
Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::AddStatic(const StaticBox& box) {
    // A new fixed shape shifts the bodies' numbers; shapes come before bodies.
    auto shape = std::make_unique<Shape>();
    shape->shape = std::make_unique<btBoxShape>(ToBt(box.size * 0.5f));
    shape->tag = box.tag;
    shape->trigger = box.trigger;
    btTransform pose(ToBt(box.rotation), ToBt(box.center));
    if (box.trigger) {
        shape->object = std::make_unique<btCollisionObject>();
        shape->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        // A body of no mass: the wheels' rays take only rigid bodies for ground.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape->shape.get());
        shape->object = std::make_unique<btRigidBody>(info);
    }
    shape->object->setCollisionShape(shape->shape.get());
    shape->object->setWorldTransform(pose);
    const int group = box.trigger ? kTriggerGroup : box.wheelSurface ? (kSolidGroup | kWheelSurfaceGroup) : kSolidGroup;
    const int mask = box.trigger ? kBodyGroup : kBodyGroup | kWheelRayGroup;
    if (auto* rigid = btRigidBody::upcast(shape->object.get()))
        impl_->world.addRigidBody(rigid, group, mask);
    else
        impl_->world.addCollisionObject(shape->object.get(), group, mask);
    impl_->shapes.push_back(std::move(shape));
    const int shapeCount = static_cast<int>(impl_->shapes.size());
    for (int i = 0; i < shapeCount; ++i) impl_->shapes[i]->object->setUserIndex(i);
    for (int i = 0; i < static_cast<int>(impl_->bodies.size()); ++i)
        impl_->bodies[i]->impl_->body->setUserIndex(shapeCount + i);
    impl_->touching.clear();
}

RigidBody& PhysicsWorld::AddBody(const BodySettings& settings) {
    auto owned = std::unique_ptr<RigidBody>(new RigidBody());
    RigidBody& body = *owned;
    body.tag_ = settings.tag;
    auto& b = *body.impl_;
    b.box = std::make_unique<btBoxShape>(ToBt(settings.boxSize * 0.5f));
    b.compound = std::make_unique<btCompoundShape>();
    b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(settings.boxCenter)), b.box.get());
    btVector3 inertia(0, 0, 0);
    // The moments of the box about the centre of mass.
    b.box->calculateLocalInertia(settings.mass, inertia);
    const btVector3 c = ToBt(settings.boxCenter);
    inertia += settings.mass * btVector3(c.y() * c.y() + c.z() * c.z(), c.x() * c.x() + c.z() * c.z(),
                                         c.x() * c.x() + c.y() * c.y());
    b.motion = std::make_unique<btDefaultMotionState>(btTransform(ToBt(settings.rotation), ToBt(settings.position)));
    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, b.motion.get(), b.compound.get(), inertia);
    info.m_friction = 0.5f;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setActivationState(DISABLE_DEACTIVATION);
    // Drag is ours (RigidBody::drag), applied each step.
    b.body->setDamping(0, 0);
    impl_->world.addRigidBody(b.body.get(), kBodyGroup, btBroadphaseProxy::AllFilter);
    b.body->setUserIndex(static_cast<int>(impl_->shapes.size() + impl_->bodies.size()));
    impl_->bodies.push_back(std::move(owned));
    return body;
}

WheelSet& PhysicsWorld::AddWheels(RigidBody& body) {
    auto set = std::unique_ptr<WheelSet>(new WheelSet(*impl_, body));
    set->impl_->stepMass = body.mass() * fixedStep_;
    impl_->world.addAction(set->impl_->vehicle.get());
    impl_->wheels.push_back(std::move(set));
    return *impl_->wheels.back();
}

int PhysicsWorld::Advance(float seconds, const std::function<void(float)>& beforeStep) {
    pending_ += std::max(0.0f, seconds);
    int steps = 0;
    while (pending_ >= fixedStep_) {
        pending_ -= fixedStep_;
        Step(beforeStep);
        ++steps;
    }
    return steps;
}

void PhysicsWorld::Step(const std::function<void(float)>& beforeStep) {
    const float dt = fixedStep_;
    if (beforeStep) beforeStep(dt);
    for (auto& owned : impl_->bodies) {
        RigidBody& body = *owned;
        btRigidBody& b = *body.impl_->body;
        b.setLinearVelocity(b.getLinearVelocity() * std::clamp(1.0f - dt * body.drag, 0.0f, 1.0f));
        b.setAngularVelocity(b.getAngularVelocity() * std::clamp(1.0f - dt * body.angularDrag, 0.0f, 1.0f));
        b.applyCentralForce(body.impl_->force);
        b.applyTorque(body.impl_->torque);
        body.impl_->force.setZero();
        body.impl_->torque.setZero();
    }
    // One step of exactly dt: the fixed rate is ours.
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->ReportContacts();
}

RigidBody::RigidBody() : impl_(std::make_unique<Impl>()) {}
RigidBody::~RigidBody() = default;

float RigidBody::mass() const {
    const float inverse = impl_->body->getInvMass();
    return inverse > 0 ? 1.0f / inverse : 0.0f;
}

Vector3 RigidBody::position() const { return FromBt(impl_->body->getWorldTransform().getOrigin()); }
Quaternion RigidBody::rotation() const { return FromBt(impl_->body->getWorldTransform().getRotation()); }

void RigidBody::SetPose(Vector3 position, Quaternion rotation) {
    btTransform pose(ToBt(rotation).normalized(), ToBt(position));
    impl_->body->setWorldTransform(pose);
    impl_->body->setInterpolationWorldTransform(pose);
    impl_->motion->setWorldTransform(pose);
    impl_->body->updateInertiaTensor();
}

Vector3 RigidBody::velocity() const { return FromBt(impl_->body->getLinearVelocity()); }
void RigidBody::SetVelocity(Vector3 velocity) { impl_->body->setLinearVelocity(ToBt(velocity)); }
Vector3 RigidBody::angularVelocity() const { return FromBt(impl_->body->getAngularVelocity()); }
void RigidBody::SetAngularVelocity(Vector3 velocity) { impl_->body->setAngularVelocity(ToBt(velocity)); }

Vector3 RigidBody::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

void RigidBody::AddForce(Vector3 force) { impl_->force += ToBt(force); }
void RigidBody::AddTorque(Vector3 torque) { impl_->torque += ToBt(torque); }

Vector3 RigidBody::inertiaTensor() const {
    const btVector3& inverse = impl_->body->getInvInertiaDiagLocal();
    auto invert = [](float v) { return v > 0 ? 1.0f / v : 0.0f; };
    return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

void RigidBody::SetInertiaTensor(Vector3 diagonal) {
    impl_->body->setMassProps(mass(), ToBt(diagonal));
    impl_->body->updateInertiaTensor();
}

WheelSet::WheelSet(PhysicsWorld::Impl& world, RigidBody& body) : impl_(std::make_unique<Impl>()) {
    impl_->vehicle = std::make_unique<btRaycastVehicle>(impl_->tuning, body.impl_->body.get(), &world.raycaster);
    impl_->vehicle->setCoordinateSystem(0, 1, 2);
}

WheelSet::~WheelSet() = default;

int WheelSet::Add(const WheelSettings& s) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = s.stiffness;
    tuning.m_suspensionCompression = s.dampingCompression;
    tuning.m_suspensionDamping = s.dampingRelaxation;
    tuning.m_frictionSlip = s.friction;
    tuning.m_maxSuspensionTravelCm = s.suspensionRest * 100;
    tuning.m_maxSuspensionForce = 1e6f;
    // The axle points left so that the rolling direction is forward (z) and a
    // positive steer angle turns to the right.
    impl_->vehicle->addWheel(ToBt(s.connection), {0, -1, 0}, {-1, 0, 0}, s.suspensionRest, s.radius, tuning, false);
    settings_.push_back(s);
    return count() - 1;
}

void WheelSet::SetSteerAngle(int wheel, float degrees) {
    impl_->vehicle->setSteeringValue(degrees * 3.14159265f / 180.0f, wheel);
}

float WheelSet::steerAngle(int wheel) const {
    return impl_->vehicle->getSteeringValue(wheel) * 180.0f / 3.14159265f;
}

void WheelSet::SetBrake(int wheel, float force) { impl_->vehicle->setBrake(force * impl_->stepMass, wheel); }

bool WheelSet::grounded(int wheel) const {
    return impl_->vehicle->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

}  // namespace engine::physics
