#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// A small window that offers to go to the 3D airport scene.
class SceneLinkScreen : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "fleet/SceneLinkScreen";
    static constexpr std::string_view TablePrefix = "SceneLink";

    engine::Text* messageText = nullptr;
    engine::Text* goCaption = nullptr;
    engine::Text* closeCaption = nullptr;

    void Start() override;
    void OnGoButton();
    void OnCloseButton();

    static void RegisterPrefab();
};
