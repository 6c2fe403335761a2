/*
 * Finds game assets by name and keeps them so that repeated loads share one object. Prefabs come
 * from registered builders or from families that answer for a path prefix; sprites come from
 * builders or PNG files, textures and texts from files, and audio clips from builders alone. The
 * caches are process-wide maps behind small accessor functions. Sprites, textures and clips are
 * held until UnloadUnusedAssets finds no other owner, while texts are held weakly. Instantiate
 * turns a prefab into live objects.
 */
#include "engine/Resources.h"

#include <map>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Render.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/ObjectStore.h"

namespace engine {

namespace {

// The transparent comparator std::less<> lets a string_view be looked up without building a
// std::string; the other maps here use it too.
std::map<std::string, std::shared_ptr<Prefab>, std::less<>>& Prefabs() {
    static std::map<std::string, std::shared_ptr<Prefab>, std::less<>> prefabs;
    return prefabs;
}

std::map<std::string, Resources::PrefabResolver, std::less<>>& PrefabFamilies() {
    static std::map<std::string, Resources::PrefabResolver, std::less<>> families;
    return families;
}

// The prefabs the families gave, by path.
std::map<std::string, std::shared_ptr<Prefab>, std::less<>>& ResolvedPrefabs() {
    static std::map<std::string, std::shared_ptr<Prefab>, std::less<>> resolved;
    return resolved;
}

// Weak entries: a text is shared while a caller holds it and freed with its last owner.
std::map<std::string, std::weak_ptr<TextAsset>, std::less<>>& TextCache() {
    static std::map<std::string, std::weak_ptr<TextAsset>, std::less<>> cache;
    return cache;
}

template <class T>
struct Registry {
    // How to make an asset, by path; kept when the asset itself is dropped.
    std::map<std::string, std::function<std::shared_ptr<T>()>, std::less<>> builders;
    // The assets made so far, each kept alive by this map.
    std::map<std::string, std::shared_ptr<T>, std::less<>> made;
};

Registry<Sprite>& Sprites() {
    static Registry<Sprite> r;
    return r;
}

Registry<Texture2D>& Textures() {
    static Registry<Texture2D> r;
    return r;
}

Registry<AudioClip>& Clips() {
    static Registry<AudioClip> r;
    return r;
}

// Refuses the empty name, absolute paths and two dots in a row anywhere, so "a..b" is turned down
// as well.
bool SafeName(std::string_view name) {
    // Asset names come from the game's own code, but never let one climb out of the assets folder.
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

}  // namespace

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view name) {
    if (!SafeName(name)) return nullptr;
    auto& cache = TextCache();
    // An entry can outlast its text. Then lock() gives null, the file is read again and the entry
    // is replaced.
    if (auto it = cache.find(name); it != cache.end())
        if (auto asset = it->second.lock()) return asset;
    const std::string base = Application::assetsPath() + "/" + std::string(name);
    // The name as given is tried first, then with each extension. The cache key is the name asked
    // for, so "a" and "a.txt" get separate entries even for one file.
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
    // The path is copied here because the next line moves it into the map key. Registering a path
    // again replaces its prefab for later loads; present holders keep the old one.
    auto prefab = std::make_shared<Prefab>(path, std::move(builder));
    Prefabs()[std::move(path)] = std::move(prefab);
}

void Resources::RegisterPrefabFamily(std::string prefix, PrefabResolver resolve) {
    // Must happen before the prefix is moved away. It also covers paths a shorter prefix answered:
    // once "ui/panel/" is registered, a prefab that "ui/" gave for "ui/panel/main" is dropped, and
    // the longer prefix is asked.
    auto& resolved = ResolvedPrefabs();
    for (auto it = resolved.begin(); it != resolved.end();)  // what a family gave before is asked again
        it = it->first.starts_with(prefix) ? resolved.erase(it) : std::next(it);
    PrefabFamilies()[std::move(prefix)] = std::move(resolve);
}

namespace {

// The prefab registered under the path or made by its family, else nullptr.
std::shared_ptr<Prefab> FindPrefab(std::string_view path) {
    // A prefab registered by its exact path wins over whatever a family gave or would give.
    if (auto it = Prefabs().find(path); it != Prefabs().end()) return it->second;
    auto& resolved = ResolvedPrefabs();
    if (auto it = resolved.find(path); it != resolved.end()) return it->second;
    // The family of the longest prefix that begins the path.
    const Resources::PrefabResolver* resolve = nullptr;
    std::size_t matched = 0;
    // The test is >= and not >, so that an empty prefix, of length 0, can match as a fallback for
    // all paths.
    for (const auto& [prefix, resolver] : PrefabFamilies())
        if (path.starts_with(prefix) && prefix.size() >= matched) {
            resolve = &resolver;
            matched = prefix.size();
        }
    // The resolver sees only the rest of the path: for "ui/panel/main" under "ui/panel/", matched
    // is 9 and it gets "main". If it returns no builder, shorter prefixes are not tried and
    // nothing is remembered, so the next lookup asks again.
    if (resolve)
        if (Prefab::Builder builder = (*resolve)(path.substr(matched))) {
            auto prefab = std::make_shared<Prefab>(std::string(path), std::move(builder));
            resolved[std::string(path)] = prefab;
            return prefab;
        }
    return nullptr;
}

}  // namespace

std::shared_ptr<Prefab> Resources::LoadPrefab(std::string_view path) {
    auto prefab = FindPrefab(path);
    if (!prefab) Debug::LogError(fmt::format("prefab {} is not registered", path));
    return prefab;
}

// Logs nothing when the path is unknown, unlike LoadPrefab. It may ask a family, and a prefab
// found that way is kept for the next load.
bool Resources::HasPrefab(std::string_view path) { return FindPrefab(path) != nullptr; }

// Removes only an exact registration; a family can still answer for the path afterwards.
void Resources::UnregisterPrefab(std::string_view path) {
    auto& prefabs = Prefabs();
    if (auto it = prefabs.find(path); it != prefabs.end()) prefabs.erase(it);
}

// In sorted order, as the map keeps them. Prefabs that families gave are not listed.
std::vector<std::string> Resources::RegisteredPrefabPaths() {
    std::vector<std::string> paths;
    paths.reserve(Prefabs().size());
    for (const auto& entry : Prefabs()) paths.push_back(entry.first);
    return paths;
}

void Resources::RegisterSprite(std::string path, std::function<std::shared_ptr<Sprite>()> builder) {
    // Drops the sprite made by an earlier builder, so the next load uses the new one. It comes
    // first because the path is moved in the next line.
    Sprites().made.erase(path);
    Sprites().builders[std::move(path)] = std::move(builder);
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    auto& r = Sprites();
    if (auto it = r.made.find(path); it != r.made.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    // A registered builder decides alone: if it returns null, no file is tried.
    if (auto it = r.builders.find(path); it != r.builders.end()) {
        sprite = it->second();
    } else if (SafeName(path)) {
        const std::string base = Application::assetsPath() + "/" + std::string(path);
        for (const char* ext : {"", ".png"})
            if (File::Exists(base + ext))
                if (auto tex = Texture2D::LoadPng(base + ext)) {
                    sprite = Sprite::FromTexture(std::string(path), std::move(tex));
                    break;
                }
    }
    // Failures are not remembered, so a later load tries again.
    if (sprite) r.made[std::string(path)] = sprite;
    return sprite;
}

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
    auto& r = Textures();
    if (auto it = r.made.find(path); it != r.made.end()) return it->second;
    if (!SafeName(path)) return nullptr;
    const std::string base = Application::assetsPath() + "/" + std::string(path);
    for (const char* ext : {"", ".png"})
        if (File::Exists(base + ext))
            if (auto texture = Texture2D::LoadPngDeferred(base + ext)) {
                r.made[std::string(path)] = texture;
                return texture;
            }
    return nullptr;
}

void Resources::RegisterAudioClip(std::string path, std::function<std::shared_ptr<AudioClip>()> builder) {
    Clips().made.erase(path);
    Clips().builders[std::move(path)] = std::move(builder);
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    auto& r = Clips();
    if (auto it = r.made.find(path); it != r.made.end()) return it->second;
    auto it = r.builders.find(path);
    // Clips have no file fallback; without a builder the result is null.
    if (it == r.builders.end()) return nullptr;
    auto clip = it->second();
    if (clip) r.made[std::string(path)] = clip;
    return clip;
}

namespace {
// A use count of 1 means the registry is the only owner.
template <class T>
void DropUnused(Registry<T>& r) {
    // Builders stay registered; what nothing holds any more is made again when next loaded.
    for (auto it = r.made.begin(); it != r.made.end();) it = it->second.use_count() == 1 ? r.made.erase(it) : std::next(it);
}
}  // namespace

void Resources::UnloadUnusedAssets() {
    // Sprites go before textures because a sprite owns its texture: one held only by a dropped
    // sprite is then down to the registry's reference and can go in the same pass.
    DropUnused(Sprites());
    DropUnused(Textures());
    DropUnused(Clips());
    auto& cache = TextCache();
    for (auto it = cache.begin(); it != cache.end();) it = it->second.expired() ? cache.erase(it) : std::next(it);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    ObjectStore::BeginBuild();
    GameObject* root = prefab.Build();
    // The parent is set before EndBuild, so attaching the new root is still part of the build.
    // EndBuild is reached for a null root too, keeping the two calls paired.
    if (root && parent) root->transform().SetParent(parent);
    ObjectStore::EndBuild();
    return root;
}

}  // namespace engine
