#pragma once

#include <memory>

#include "engine/Handle.h"

namespace engine {

class GameObject;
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

    template <class T>
    T* GetComponent() const;

    template <class T = Component>
    Handle<T> handle() {
        return Handle<T>(weak_from_this(), dynamic_cast<T*>(this));
    }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace engine
