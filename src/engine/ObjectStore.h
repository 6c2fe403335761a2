#pragma once

#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// Internal to the engine: owns every live GameObject in creation order, runs
// the deferred Awake of objects being built, and the deferred destruction.
class ObjectStore {
public:
    static std::vector<std::shared_ptr<GameObject>>& objects();
    static void Add(std::shared_ptr<GameObject> object);

    // While a build is open (a prefab or scene builder runs), Awake waits until
    // the whole tree is made, so that components can find their siblings.
    static void BeginBuild();
    static void EndBuild();
    static void ComponentAdded(GameObject& object, Component& component);
    static void Activate(Behaviour& behaviour);    // Awake if needed, then OnEnable
    static void Deactivate(Behaviour& behaviour);  // OnDisable if enabled

    static void RequestDestroy(GameObject& object);
    static void RequestDestroy(Component& component);
    static void FlushDestroyed();
    static void DestroyAllNow();
    // Destroys at the end of the frame every root object of the loaded scenes that is not persistent.
    static void DestroySceneObjects();

    static int currentSceneId();
    static void SetCurrentSceneId(int id);
};

}  // namespace engine
