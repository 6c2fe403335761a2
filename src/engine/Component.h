#pragma once

#include <memory>

#include "engine/Handle.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

// Base of everything attached to a GameObject. The object owns its components.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The transform as a RectTransform; nullptr outside the UI.
    RectTransform* rectTransform() const;

    template <class T>
    T* GetComponent() const;

    // Engine internal: called once the component belongs to its object.
    virtual void OnAttached() {}
    // Destroy(component) was called; it goes at the end of the frame.
    bool isDestroyRequested() const { return destroyRequested_; }

    template <class T = Component>
    Handle<T> handle() {
        return Handle<T>(weak_from_this(), dynamic_cast<T*>(this));
    }

private:
    friend class GameObject;
    friend class ObjectStore;
    GameObject* owner_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace engine
