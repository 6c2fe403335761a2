#include "state/SceneNames.h"

#include "engine/SceneManager.h"

std::string SceneNames::Active() {
    const auto scenes = engine::SceneManager::loadedScenes();
    if (scenes.empty()) return {};
    if (scenes.front() == Loader && scenes.size() > 1) return scenes[1];
    return scenes.front();
}
