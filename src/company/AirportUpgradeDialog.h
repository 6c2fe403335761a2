#pragma once

#include <cstdint>
#include <string_view>

#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Ordering the next level of the player's airport: the next level's picture,
// number and slot capacity, and the price by the current level. The order
// is paid at once; the month turn raises the level three month ends later.
class AirportUpgradeDialog : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportUpgrade;
    static constexpr std::string_view TablePrefix = "AirportUpgrade";
    static constexpr int UpgradeQuestion = 115;
    static constexpr int OrderedMessage = 116;

    engine::Text* titleText = nullptr;
    engine::GameObject* picture = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* capacityText = nullptr;
    engine::Text* unitText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Button* closeButton = nullptr;
    int32_t price = 0;
    int32_t mode = 0;  // 0 show the price, 1 order
    int32_t airport = -1;
    TextTable table;

    static void RegisterPrefab();

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void LoadTexts();
    void Apply();
    void ShowPrice();
    void OnUpgradeButton();
    void OnMessageYes() override;
    void Close();
};
