#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/TextTable.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The short form of the settings for the title scenes: the globe's route
// detail (three levels) and its surface detail. The choice stays in the
// panel until Apply stores it.
class OptionsPanel : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/OptionsPanel";

    std::array<engine::Button*, 3> qualityButtons{};
    engine::GameObject* detailCheck = nullptr;
    engine::Text* detailCaption = nullptr;
    engine::Text* heading = nullptr;
    engine::Text* qualityLabel = nullptr;
    engine::Button* applyButton = nullptr;

    int chosenQuality = 0;
    bool detailChoice = true;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void RefreshButtons();
    void RefreshTexts();
    void SelectQuality(int level);
    void ToggleGraphicsDetail();
    void Apply();

    static void RegisterPrefab();
};
