#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "state/GameConstants.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

// The viewed company's ground staff in the six world regions: each region's
// service standard, the staff level the player sets there (0 to 7) with a
// minus and a plus, and what the level costs a month for the staff the
// company's routes, slots and owned airports need there (the rule the month's
// accounts charge); below, the total. A region where nothing needs staff is
// dimmed and offers no level. A rival's regions are only shown: its levels
// are its own. Closing tells the screen that opened it (SetOpener) to refresh.
class RegionOverview : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RegionalOverview;
    static constexpr std::string_view TablePrefix = "RegionOverview";
    static constexpr std::string_view OpenerRefreshMessage = "Refresh";
    static constexpr int SortingOrder = 90;  // over the staff screen, under the help notice
    static constexpr int Regions = GameConstants::RegionCount;

    // ---- the prefab's parts ----
    engine::Text* titleLabel = nullptr;
    engine::Text* companyLabel = nullptr;
    std::array<engine::Text*, 4> headingLabels{};
    std::array<engine::GameObject*, Regions> regionGroups{};
    std::array<engine::Text*, Regions> regionNameLabels{};
    std::array<engine::Text*, Regions> regionFigureLabels{};
    std::array<engine::Text*, Regions> staffLevelLabels{};
    std::array<engine::Text*, Regions> staffCostLabels{};
    std::array<engine::Button*, Regions> decreaseButtons{};
    std::array<engine::Button*, Regions> increaseButtons{};
    engine::Text* totalCaptionLabel = nullptr;
    engine::Text* totalCostLabel = nullptr;
    engine::Text* closeLabel = nullptr;

    // ---- what the overview worked out ----
    engine::Handle<engine::GameObject> opener;
    int32_t company = 0;
    std::array<int32_t, Regions> regionWeights{};
    std::array<int64_t, Regions> regionCosts{};
    int64_t totalCost = 0;
    TextTable texts;

    void Start() override;
    void SetOpener(engine::Transform* object);
    // The buttons' looks, the levels and the costs, from the world as it stands.
    void Refresh();
    void DecreaseStaff(int region) { StepStaff(region, -1); }
    void IncreaseStaff(int region) { StepStaff(region, +1); }
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void SetupRows();
    void StepStaff(int region, int direction);
};
