#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The place of an object in the scene tree and in space. Every GameObject has
// exactly one (a RectTransform for objects of a UI canvas).
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Moves this object under `newParent` (nullptr: to the root), keeping its order among siblings last.
    void SetParent(Transform* newParent);
    // As SetParent; with worldPositionStays the object keeps its place in the world.
    void SetParent(Transform* newParent, bool worldPositionStays);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // The first descendant of that name, depth first.
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;
    Transform& root();

    // Local space: relative to the parent.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    // Degrees in [0, 360): what was set, brought into that range, as long as
    // the rotation was set through Euler angles (-10 reads back as 350), else
    // the rotation's own angles. A heading turned past 0 therefore reads just
    // below 360, as a turn that tests its heading against a window expects.
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    virtual Vector3 localScale() const { return localScale_; }
    virtual void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World space. On a screen canvas the world unit is one window pixel, origin at the lower left.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions: rotated only, not scaled or moved.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    // The object's own axes in the world.
    Vector3 forward() const { return TransformDirection({0, 0, 1}); }
    Vector3 up() const { return TransformDirection({0, 1, 0}); }
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    // Local space to world space: each parent's translation, rotation and scale in turn.
    Matrix4x4 localToWorldMatrix() const;

    // Moves in the parent's space (unscaled by this object's own scale).
    void Translate(Vector3 delta) { SetLocalPosition(localPosition() + delta); }
    // Moves along the object's own axes by world units.
    void TranslateSelf(Vector3 delta) { SetPosition(position() + TransformDirection(delta)); }
    // Turns the object about one of its own axes.
    void RotateSelf(Vector3 axis, float degrees) { SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis)); }
    // Turns the object's forward axis towards a world point, keeping `worldUp` upwards.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    // Turns position and orientation about the axis through a world point.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

protected:
    // True for the rectangle of a root canvas, which is placed on the screen whatever its parent.
    virtual bool ignoresParentSpace() const { return false; }
    const Transform* spaceParent() const { return ignoresParentSpace() ? nullptr : parent_; }

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Vector3 eulerHint_;
    bool eulerHintValid_ = true;

private:
    friend class GameObject;
    friend class ObjectStore;
    void DetachFromParent();  // without activation callbacks: the object is being destroyed
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
