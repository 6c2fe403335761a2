#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "company/AirportOwnershipRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The three businesses of the selected airport (A, B, C): one not held shows
// its price and a buy button, a held one this month's income with a profit,
// zero or loss mark and a sell button that returns 90 % of the price. Only
// the answer to this screen's own question trades.
class AirportTradeScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportTrade;
    static constexpr std::string_view TablePrefix = "AirportTrade";
    // The status marks of a panel.
    enum class Status { NotHeld, Profit, Zero, Loss };

    struct Panel {
        engine::Image* face = nullptr;
        engine::Text* caption = nullptr;
        engine::Text* amount = nullptr;
        engine::Text* status = nullptr;
        engine::Button* button = nullptr;
    };

    engine::Text* titleText = nullptr;
    std::array<Panel, AirportOwnershipRules::BusinessCount> panels{};
    engine::Button* closeButton = nullptr;
    std::string itemWord;
    int32_t item = 0;
    bool owned = false;
    // The question open now: -1 none, else the item it asks about.
    int32_t pendingItem = -1;
    int32_t airport = -1;
    TextTable table;

    static void RegisterPrefab();
    static Status StatusOf(bool held, int32_t income);

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void ShowItems();
    void LoadTexts();
    void OnItemButton(int chosen);
    void Confirm();
    void Apply();
    void OnMessageYes() override;
    void Close();
};
