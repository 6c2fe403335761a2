#include "engine/Resources.h"

#include <map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/ObjectStore.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Prefab>, std::less<>>& Prefabs() {
    static std::map<std::string, std::shared_ptr<Prefab>, std::less<>> prefabs;
    return prefabs;
}

std::map<std::string, std::weak_ptr<TextAsset>, std::less<>>& TextCache() {
    static std::map<std::string, std::weak_ptr<TextAsset>, std::less<>> cache;
    return cache;
}

bool SafeName(std::string_view name) {
    // Asset names come from the game's own code, but never let one climb out of the assets folder.
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

}  // namespace

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view name) {
    if (!SafeName(name)) return nullptr;
    auto& cache = TextCache();
    if (auto it = cache.find(name); it != cache.end())
        if (auto asset = it->second.lock()) return asset;
    const std::string base = Application::assetsPath() + "/" + std::string(name);
    for (const char* ext : {"", ".txt", ".xml"}) {
        if (auto text = File::ReadAllText(base + ext); text && File::Exists(base + ext)) {
            auto asset = std::make_shared<TextAsset>(std::string(name), std::move(*text));
            cache[std::string(name)] = asset;
            return asset;
        }
    }
    return nullptr;
}

void Resources::RegisterPrefab(std::string path, Prefab::Builder builder) {
    auto prefab = std::make_shared<Prefab>(path, std::move(builder));
    Prefabs()[std::move(path)] = std::move(prefab);
}

std::shared_ptr<Prefab> Resources::LoadPrefab(std::string_view path) {
    auto& prefabs = Prefabs();
    auto it = prefabs.find(path);
    if (it == prefabs.end()) {
        Debug::LogError(fmt::format("prefab {} is not registered", path));
        return nullptr;
    }
    return it->second;
}

void Resources::UnloadUnusedAssets() {
    auto& cache = TextCache();
    for (auto it = cache.begin(); it != cache.end();) it = it->second.expired() ? cache.erase(it) : std::next(it);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    ObjectStore::BeginBuild();
    GameObject* root = prefab.Build();
    if (root && parent) root->transform().SetParent(parent);
    ObjectStore::EndBuild();
    return root;
}

}  // namespace engine
