/*
 * Keeps the registered scene builders and a queue of requested loads in one shared state.
 * LoadScene and LoadSceneAsync only append to the queue; ApplyPendingLoads empties it, called by
 * Runtime::Step at the end of a frame or by LoadScene itself when no frame is running. Apply then
 * clears the old scene if need be and runs the builder under a fresh scene id.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/Debug.h"
#include "engine/ObjectStore.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    // Passes of ApplyPendingLoads still to sit out; 0 means the next pass takes it.
    int framesToWait;
};

struct LoadedScene {
    std::string name;
    int id;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<LoadedScene> loaded;
    std::vector<PendingLoad> pending;
    int nextId = 0;
    bool applying = false;
};

SceneState& State() {
    static SceneState state;
    return state;
}

void Apply(const PendingLoad& load) {
    SceneState& s = State();
    auto it = s.builders.find(load.name);
    // An unknown name leaves the current scene untouched, yet the caller still marks the operation
    // done, so a waiting coroutine goes on.
    if (it == s.builders.end()) {
        Debug::LogError(fmt::format("scene {} is not registered", load.name));
        return;
    }
    if (load.mode == LoadSceneMode::Single) {
        ObjectStore::DestroySceneObjects();
        // Flushed here so that the old objects are gone before the builder makes new ones.
        ObjectStore::FlushDestroyed();
        s.loaded.clear();
        Time::MarkLevelLoad();
    }
    // Ids start at 1, which leaves 0 to mean that there is no current scene.
    const int id = ++s.nextId;
    s.loaded.push_back({load.name, id});
    const int previous = ObjectStore::currentSceneId();
    ObjectStore::SetCurrentSceneId(id);
    ObjectStore::BeginBuild();
    it->second();
    ObjectStore::EndBuild();
    // An additive scene does not become the active one.
    if (load.mode == LoadSceneMode::Additive && previous != 0) ObjectStore::SetCurrentSceneId(previous);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) { State().builders[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return State().builders.find(name) != State().builders.end(); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    State().pending.push_back({std::string(name), mode, nullptr, 0});
    if (!Runtime::inFrame()) ApplyPendingLoads();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // Done at the end of the next frame, so that a loader gets at least one frame to show itself.
    State().pending.push_back({std::string(name), mode, op, 1});
    return op;
}

std::vector<std::string> SceneManager::loadedScenes() {
    std::vector<std::string> names;
    for (const auto& s : State().loaded) names.push_back(s.name);
    return names;
}

bool SceneManager::IsLoaded(std::string_view name) {
    const auto& l = State().loaded;
    return std::any_of(l.begin(), l.end(), [&](const LoadedScene& s) { return s.name == name; });
}

void SceneManager::ApplyPendingLoads() {
    SceneState& s = State();
    if (s.applying) return;  // a builder that loads another scene: picked up by this loop
    s.applying = true;
    bool progressed = true;
    while (progressed) {
        progressed = false;
        for (size_t i = 0; i < s.pending.size(); ++i) {
            if (s.pending[i].framesToWait > 0) continue;
            // Taken out of the queue before Apply, as the builder may push to `pending` and move
            // its elements; the scan then restarts from the front.
            PendingLoad load = std::move(s.pending[i]);
            s.pending.erase(s.pending.begin() + static_cast<long>(i));
            Apply(load);
            if (load.operation) load.operation->done_ = true;
            progressed = true;
            break;
        }
    }
    // Only entries above 0 are left here, so none goes negative: an async load goes from 1 to 0
    // now and is applied in the next pass.
    for (auto& p : s.pending) --p.framesToWait;
    s.applying = false;
}

// The registered builders and `nextId` are kept.
void SceneManager::Reset() {
    SceneState& s = State();
    s.loaded.clear();
    s.pending.clear();
    s.applying = false;
    ObjectStore::SetCurrentSceneId(0);
}

}  // namespace engine
