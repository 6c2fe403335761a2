#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Behaviour;
class RectTransform;
struct MessageArg;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A named node of the scene tree carrying components. Objects are created with
// Create, destroyed with Destroy (which takes effect at the end of the frame)
// and referred to across frames through handles.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // An object of a UI canvas: its transform is a RectTransform.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    static GameObject* Find(std::string_view name);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static void Destroy(GameObject* object);
    // Removes one component at the end of the frame (never the transform).
    static void Destroy(Component* component);
    static void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The layer (0 to 31) that cameras' culling masks and ray casts' layer masks select by.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // The transform as a RectTransform, or nullptr for objects outside the UI.
    RectTransform* rectTransform() const;
    bool isDestroyed() const { return destroyRequested_; }
    bool isPersistent() const { return persistent_; }
    int sceneId() const { return sceneId_; }

    Handle<GameObject> handle() { return Handle<GameObject>(weak_from_this(), this); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }

    template <class T>
    T* GetComponentInChildren() const;

    // Calls the method of that name on every behaviour of this object that
    // declares it in its message table.
    bool SendMessage(std::string_view method, const MessageArg& arg,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    bool SendMessage(std::string_view method,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // How many of the components are behaviours: the frame's passes over
    // thousands of objects skip those with none (lines, markers) on this
    // alone, without reading their components.
    int behaviourCount() const { return behaviourCount_; }

private:
    friend class ObjectStore;
    friend class Transform;
    void Attach(std::shared_ptr<Component> component);
    static GameObject* CreateWith(std::string name, Transform* parent, bool ui);
    void OnHierarchyActiveChanged(bool nowActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    int sceneId_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    int behaviourCount_ = 0;
};

inline Transform& Component::transform() const { return owner_->transform(); }
inline RectTransform* Component::rectTransform() const { return owner_->rectTransform(); }

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (auto* t = transform_->GetChild(i)->gameObject().GetComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace engine
