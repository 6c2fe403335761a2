#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "simulation/StaffCosts.h"
#include "state/GameConstants.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// What the viewed company needs and pays for people, and its fuel stock. Its
// routes, slots and owned airports call for ground staff in each world region
// and for flight crews; the screen shows each region's service standard (a
// region without staff to employ is dimmed), what the regional staff and the
// crews cost a month at the company's levels, and the crew level with a minus
// and a plus. It opens the regional staff (the levels region by region), the
// fuel trade and the cost items. A rival's screen only shows: every button
// that would change something is greyed. Showing it changes nothing in the world.
class StaffCostScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::Staff;
    static constexpr std::string_view TablePrefix = "StaffCost";
    static constexpr int HelpTopic = 14;
    static constexpr int SortingOrder = 80;
    // What the regional staff and the fuel trade send back when they close.
    static constexpr std::string_view RefreshMessage = "Refresh";
    // What the screen sends the regional staff and the fuel trade as they open.
    static constexpr std::string_view OpenerMessage = "SetOpener";
    static constexpr int Regions = GameConstants::RegionCount;

    // ---- the prefab's parts ----
    engine::Text* titleText = nullptr;
    engine::Text* companyText = nullptr;
    std::array<engine::Text*, Regions> regionNameTexts{};
    std::array<engine::Image*, Regions> regionIcons{};
    std::array<engine::Text*, Regions> regionValueTexts{};
    engine::Text* staffCostText = nullptr;
    engine::Button* regionDialogButton = nullptr;
    engine::Text* overallValueText = nullptr;
    engine::Text* staffLevelText = nullptr;
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Text* crewCostText = nullptr;
    engine::GameObject* fuelPanel = nullptr;
    engine::GameObject* noFuelPanel = nullptr;
    engine::Button* fuelButton = nullptr;
    engine::Text* tankCountText = nullptr;
    engine::Image* fuelFill = nullptr;
    engine::Text* fuelPercentText = nullptr;
    engine::Text* fuelStockText = nullptr;
    engine::Text* fuelCapacityText = nullptr;
    engine::Text* fuelStockPriceText = nullptr;
    engine::Text* fuelBuyPriceText = nullptr;
    engine::Button* costsButton = nullptr;
    engine::Button* helpButton = nullptr;
    engine::Button* closeButton = nullptr;
    // Every fixed caption with its key.
    std::array<std::pair<engine::Text*, std::string_view>, 20> captions{};

    // ---- what the screen worked out last ----
    int32_t company = 0;
    StaffCosts::Needs needs;
    int64_t regionalCost = 0;
    int64_t crewCost = 0;
    int64_t totalTanks = 0;
    TextTable table;

    void Start() override;
    // Works everything out again from the world and shows it.
    void Refresh();
    void OnStaffMinus() { StepStaffLevel(-1); }
    void OnStaffPlus() { StepStaffLevel(+1); }
    void OpenRegionDialog();
    void OpenFuelDialog();
    void OpenCostItems();
    void OnHelpButton();
    void Close();

    // The colours of a region row's texts and of its icon, shown or dimmed.
    static engine::Color RowInk(bool dimmed);
    static engine::Color IconColour(int region, bool dimmed);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void StepStaffLevel(int direction);
    void OpenWithOpener(std::string_view path);
    void ShowFuel();
};
