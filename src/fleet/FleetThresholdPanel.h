#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The threshold of a fleet refit: aircraft whose condition is at or below it
// (5 % to 60 %, in steps of 5) are refitted. It opens at 60 % over the fleet
// list, which hears of the player's choice by name when OK is pressed.
class FleetThresholdPanel : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "fleet/FleetThresholdPanel";
    static constexpr int32_t Lowest = 5;
    static constexpr int32_t Highest = 60;
    static constexpr int32_t StepSize = 5;

    TextTable texts;
    engine::Text* titleText = nullptr;
    std::array<engine::Text*, 2> infoTexts{};
    std::array<engine::Button*, 2> stepButtons{};  // minus, plus
    engine::Button* okButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Text* valueText = nullptr;
    engine::Handle<engine::GameObject> opener;

    void Start() override;
    void Refresh();
    void OnMinusButton();
    void OnPlusButton();
    void OnOkButton();
    void OnCancelButton();
    void SetOpener(engine::GameObject* screen);

    // Opens the panel over `screen`, which hears of the choice; null when its prefab is not registered.
    static FleetThresholdPanel* OpenOver(engine::GameObject& screen);
    static void RegisterPrefab();

private:
    void Step(int32_t by);
};
