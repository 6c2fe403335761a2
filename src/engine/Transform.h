#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

// The place of an object in the scene tree. Every GameObject has exactly one.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Moves this object under `newParent` (nullptr: to the root), keeping its order among siblings last.
    void SetParent(Transform* newParent);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // The first descendant of that name, depth first.
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;

private:
    friend class GameObject;
    friend class ObjectStore;
    void DetachFromParent();  // without activation callbacks: the object is being destroyed
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
