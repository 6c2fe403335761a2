#pragma once

#include <cstdint>
#include <memory>

#include "engine/Handle.h"

namespace engine {

class Behaviour;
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

    // Engine internal: the passes of every frame over thousands of components
    // (the behaviours' messages, the scene's drawing) find the kinds they
    // want by these, where a dynamic_cast that fails on each would cost most
    // of the pass.
    enum class Kind : std::uint8_t { Other, MeshRenderer, Line3D, WorldText, Light, CanvasGroup, ParticleEmitter };
    Kind kind() const { return kind_; }
    // This component as a behaviour; nullptr when it is not one.
    Behaviour* asBehaviour() const { return behaviour_; }

    template <class T = Component>
    Handle<T> handle() {
        return Handle<T>(weak_from_this(), dynamic_cast<T*>(this));
    }

protected:
    explicit Component(Kind kind) : kind_(kind) {}
    explicit Component(Behaviour* self) : behaviour_(self) {}
    Component(Behaviour* self, Kind kind) : behaviour_(self), kind_(kind) {}

private:
    friend class GameObject;
    friend class ObjectStore;
    GameObject* owner_ = nullptr;
    Behaviour* behaviour_ = nullptr;
    Kind kind_ = Kind::Other;
    bool destroyRequested_ = false;
};

}  // namespace engine
