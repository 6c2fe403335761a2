#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class GameObject;
class Texture2D;
class Transform;
struct Sprite;

// A text file of the game's assets.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

// A prefab: the builder that makes its object tree, registered under a path.
class Prefab {
public:
    using Builder = std::function<GameObject*()>;
    Prefab(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}
    const std::string& path() const { return path_; }
    GameObject* Build() const { return builder_(); }

private:
    std::string path_;
    Builder builder_;
};

// Loads assets by name. Text assets come from the assets folder: the name as
// given, or with ".txt" or ".xml" added.
class Resources {
public:
    static std::shared_ptr<TextAsset> LoadText(std::string_view name);
    static void RegisterPrefab(std::string path, Prefab::Builder builder);
    // A family of prefabs made from a variant (a type name, a level): a path
    // that starts with `prefix` and names no registered prefab is asked of
    // `resolve` with the rest of the path; an empty builder means there is no
    // such prefab. A prefab it gives is kept under its path.
    using PrefabResolver = std::function<Prefab::Builder(std::string_view variant)>;
    static void RegisterPrefabFamily(std::string prefix, PrefabResolver resolve);
    // The prefab registered under the path, or nullptr (with a log line).
    static std::shared_ptr<Prefab> LoadPrefab(std::string_view path);
    // Whether a prefab is registered under the path (LoadPrefab logs an error when not).
    static bool HasPrefab(std::string_view path);
    // Forgets a prefab: a test's stand-in for a screen not built yet.
    static void UnregisterPrefab(std::string_view path);
    // The paths of the prefabs registered one by one, in path order (not the
    // variants a family makes).
    static std::vector<std::string> RegisteredPrefabPaths();

    // Sprites: a registered builder (drawn in code), else a PNG file of the assets ("name" or "name.png").
    static void RegisterSprite(std::string path, std::function<std::shared_ptr<Sprite>()> builder);
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Textures: a PNG file of the assets ("name" or "name.png"), made once and
    // decoded only when a renderer first draws it; nullptr when there is none.
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
    // Audio clips: registered builders (the game synthesises its sounds), made once.
    static void RegisterAudioClip(std::string path, std::function<std::shared_ptr<AudioClip>()> builder);
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view name);

    // Clears the text cache (assets no longer referenced are dropped).
    static void UnloadUnusedAssets();
};

template <>
inline std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view name) {
    return LoadText(name);
}
template <>
inline std::shared_ptr<Prefab> Resources::Load<Prefab>(std::string_view name) {
    return LoadPrefab(name);
}

template <>
inline std::shared_ptr<Sprite> Resources::Load<Sprite>(std::string_view name) {
    return LoadSprite(name);
}
template <>
inline std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view name) {
    return LoadAudioClip(name);
}

// Makes a new object tree from a prefab; Awake runs once the whole tree is built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
