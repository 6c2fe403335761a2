#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "simulation/CostItems.h"
#include "state/GameConstants.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The five cost items behind the viewed company's monthly item cost: each
// item's quantity, unit price and month's amount, and their total, at the
// company's two levels, which the player steps from 0 to 4: the price level
// (a tenth of each base price more a step) and the quantity level (0.85 of
// each quantity, 0.15 more a step). A status line says whether the price
// level is below the company's grade; raising it beyond the grade asks first.
// The figures are worked out for the routes and fleet as they are now, and
// nothing of them is written: the month end prices the items again. A rival's
// items are only shown.
class CostItemPanel : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::CostItems;
    static constexpr std::string_view TablePrefix = "CostItems";
    static constexpr int HelpTopic = 15;
    static constexpr int SortingOrder = 90;
    static constexpr int Items = GameConstants::CostItemCount;
    static constexpr int Steps = 5;
    // The colours of the status line: below the grade, and not.
    static constexpr engine::Color BelowGradeColour{1, 40 / 255.0f, 0, 1};
    static constexpr engine::Color AtGradeColour{160 / 255.0f, 1, 10 / 255.0f, 1};

    // ---- the prefab's parts ----
    engine::Text* titleLabel = nullptr;
    engine::Text* companyLabel = nullptr;
    std::array<engine::Text*, 4> headingLabels{};
    std::array<engine::Text*, Items> itemLabels{};
    std::array<engine::Text*, Items> quantityLabels{};
    std::array<engine::Text*, Items> priceLabels{};
    std::array<engine::Text*, Items> amountLabels{};
    engine::Text* totalCaption = nullptr;
    engine::Text* totalLabel = nullptr;
    std::array<engine::Text*, 2> levelCaptions{};  // price, quantity
    std::array<engine::Image*, Steps> priceLevelImages{};
    std::array<engine::Image*, Steps> quantityLevelImages{};
    std::array<engine::Button*, 2> priceLevelButtons{};     // 0 down, 1 up
    std::array<engine::Button*, 2> quantityLevelButtons{};  // 0 down, 1 up
    engine::Image* statusIcon = nullptr;
    engine::Text* statusLabel = nullptr;
    engine::Text* helpLabel = nullptr;
    engine::Text* closeLabel = nullptr;

    // ---- what the panel worked out last ----
    int32_t company = 0;
    CostItems::Figures figures;
    int64_t total = 0;
    TextTable captionTable;

    void Start() override;
    void Refresh();
    void StepQuantityLevel(int index);
    void StepPriceLevel(int index);
    void OnMessageYes() override;
    void ShowNotice();
    void Close();

    // A step of a level as its image shows it: reached, or above the level.
    static engine::Color StepColour(bool reached);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void SetCaptions();
    void SetLevel(int which, int32_t level);
};
