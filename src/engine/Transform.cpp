/*
 * Converts positions, rotations and points between an object's local space and the world, and
 * reorders siblings. No world value is stored: a read climbs the chain of spaceParent(), and a
 * write is turned into a local value first. A transform that ignores its parent's space ends that
 * chain early, though parent_ may still be set.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (!worldPositionStays) {
        SetParent(newParent);
        return;
    }
    // Read before the move, since the same local values mean another place under a new parent.
    // Scale is not restored.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    SetParent(newParent);
    SetPosition(worldPos);
    SetRotation(worldRot);
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Taken out first, so the index counts among the other siblings: with 3 children, index 9 is
    // clamped to 2, the last place.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    // The stored angles no longer describe this rotation, so localEulerAngles() must work them out
    // from the quaternion.
    eulerHintValid_ = false;
}

Vector3 Transform::localEulerAngles() const {
    if (!eulerHintValid_) return localRotation_.eulerAngles();
    return {math::Wrap360(eulerHint_.x), math::Wrap360(eulerHint_.y), math::Wrap360(eulerHint_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    eulerHint_ = degrees;
    eulerHintValid_ = true;
}

Vector3 Transform::position() const {
    const Transform* p = spaceParent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = spaceParent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    const Transform* p = spaceParent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = spaceParent();
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = spaceParent();
    return p ? Vector3::Scale(p->lossyScale(), localScale()) : localScale();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 inParent = localPosition() + localRotation_ * Vector3::Scale(localScale(), point);
    const Transform* p = spaceParent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = spaceParent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 s = localScale();
    const Vector3 r = Quaternion::Inverse(localRotation_) * (inParent - localPosition());
    // Undoes TransformPoint: with local x = 10, scale 2, no parent and no turn, 1 goes to 12 and
    // comes back as (12 - 10) / 2. An axis of scale 0 cannot be undone and gives 0.
    return {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, s.z != 0 ? r.z / s.z : 0};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale());
    const Transform* p = spaceParent();
    return p ? p->localToWorldMatrix() * local : local;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - position();
    // Closer than 1e-10 units there is no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-20f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

}  // namespace engine
