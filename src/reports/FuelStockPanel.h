#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/LineGraph.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

// Where the player buys fuel into the company's stock and sells it again, at
// today's price: the tanks held and what they store, the stock and its
// average price, how full the tanks are, today's unit price, and the fuel
// price of the last sixty months. On the buy page the quantity goes up to what
// the tanks have room for and the cash pays; on the sell page to the stock's
// whole units. The month's flights draw their fuel from the stock first. It
// always trades for the player; the screen that opened it (SetOpener) hears
// "Refresh" when it closes.
class FuelStockPanel : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::FuelStock;
    static constexpr std::string_view TablePrefix = "FuelStock";
    static constexpr std::string_view NotifyMessage = "Refresh";
    static constexpr int SortingOrder = 90;
    static constexpr int HistoryMonths = 60;
    enum Mode { Buy = 0, Sell = 1 };

    // One page: the quantity chosen and what it costs or fetches, minus and
    // confirm (usable while the quantity is not 0), plus and max (usable while
    // one more unit may be added).
    struct Page {
        engine::GameObject* root = nullptr;
        engine::Text* quantityLabel = nullptr;
        engine::Text* amountLabel = nullptr;
        engine::Button* minusButton = nullptr;
        engine::Button* plusButton = nullptr;
        engine::Button* maxButton = nullptr;
        engine::Button* confirmButton = nullptr;
    };

    // ---- the prefab's parts ----
    engine::Text* titleLabel = nullptr;
    std::array<engine::Text*, 6> headerCaptions{};
    engine::Text* tankCountLabel = nullptr;
    engine::Text* stockLabel = nullptr;
    engine::Text* capacityLabel = nullptr;
    engine::Image* gauge = nullptr;
    engine::Text* gaugeLabel = nullptr;
    engine::Text* averagePriceLabel = nullptr;
    engine::Text* unitPriceLabel = nullptr;
    engine::Text* chartCaption = nullptr;
    engine::Image* chartArea = nullptr;
    std::array<engine::Button*, 2> tabButtons{};
    std::array<Page, 2> pages{};
    std::array<engine::Text*, 2> quantityCaptions{};
    engine::Text* closeLabel = nullptr;

    // ---- state ----
    engine::Handle<engine::GameObject> notifyTarget;
    int mode = Buy;
    int64_t quantity = 0;
    // What the quantity costs (buy) or fetches (sell) as shown.
    int64_t tradeAmount = 0;
    TextTable table;
    std::unique_ptr<LineGraph> graph;
    int chartMonths = 0;

    void Start() override;
    void SetOpener(engine::Transform* object);
    void SelectTab(int tab);
    void DecreaseQuantity();
    void IncreaseQuantity();
    void MaxQuantity();
    void ConfirmBuy() { ExecuteTrade(Buy); }
    void ConfirmSell() { ExecuteTrade(Sell); }
    void Close();

    void RefreshHeader();
    void RefreshPage();
    // The most the open page allows now.
    int64_t Most() const;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void InitTexts();
    void ExecuteTrade(int kind);
    engine::Coroutine DrawPriceChartLater();
};
