#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The progress of an asynchronous scene load; a coroutine can co_await it.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }

private:
    friend class SceneManager;
    bool done_ = false;
};

// A scene is a builder function registered under its name. Loads take effect
// at the end of the frame (at once when no frame is running); a single load
// destroys every object that is not persistent first.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    // Names of the scenes loaded now, in load order.
    static std::vector<std::string> loadedScenes();
    static bool IsLoaded(std::string_view name);

    // Engine internals.
    static void ApplyPendingLoads();
    static void Reset();
};

}  // namespace engine
