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

// Buying the selected airport: its level picture, its price and a buy
// button, greyed while the cash falls short or the airport has an owner.
// Yes on the question makes the player the owner, charges the price, and
// the airport view shows the new state.
class AirportPurchaseDialog : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportPurchase;
    static constexpr std::string_view TablePrefix = "AirportPurchase";
    static constexpr int BuyQuestion = 124;

    engine::Text* titleText = nullptr;
    engine::Text* airportText = nullptr;
    engine::GameObject* picture = nullptr;
    engine::Text* priceLabel = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* closeButton = nullptr;
    int64_t price = 0;
    // Points of the second balance a purchase also takes; none.
    int32_t secondPrice = 0;
    int32_t mode = 0;  // 0 show the price, 1 buy
    int32_t airport = -1;
    TextTable table;

    static void RegisterPrefab();

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void LoadTexts();
    void Run();
    void ShowPrice();
    void OnBuyButton();
    void OnMessageYes() override;
    void Close();
};
