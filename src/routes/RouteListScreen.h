#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/PooledRows.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The routes of the viewed company of one kind (passenger or freight), one row
// per route, narrowed by a filter (all, contested, uncontested, two-leg,
// tagged) and, from the airport view, to the routes at one airport; sorted by
// seven columns either way (RouteListSort). 16 pooled rows show any number of
// routes. A tap opens the route information screen; the player colour-tags his
// own routes. The sort, the filter and the fare display are kept for the next
// opening; coming back from the route information screen the list returns to
// where it was, the tapped row marked.
//
// The list only shows: the one change it makes is a route's tag (SetRouteTag).
class RouteListScreen : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = "routes/RouteListScreen";
    static constexpr std::string_view RouteInfoPath = ScreenPaths::RouteInfo;
    static constexpr std::string_view BatchEditPath = ScreenPaths::RouteBatchEdit;
    static constexpr std::string_view RowNamePrefix = "RouteRow";
    static constexpr std::string_view TablePrefix = "RouteList";
    static constexpr std::string_view SetUpRoutineName = "SetUpRows";
    // Sent by name by the route information screen to the list it opens again.
    static constexpr std::string_view ReturnMessage = "MarkReturning";
    static constexpr int PoolSize = 16;
    static constexpr int RowGap = 6;
    static constexpr int SortButtonCount = 7;  // button i sorts by kind i + 1
    static constexpr int FilterCount = 5;
    static constexpr int TwoLegFilter = 3;
    static constexpr int LegendLineCount = 9;
    static constexpr int SortingOrder = 100;

    // ---- the prefab's parts ----
    engine::Text* titleLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    std::array<engine::Button*, SortButtonCount> sortButtons{};
    std::array<engine::Text*, SortButtonCount> columnHeaders{};
    engine::Text* flightsHeader = nullptr;
    engine::Text* faresHeader = nullptr;
    engine::Text* filterCaption = nullptr;
    engine::Text* countText = nullptr;
    engine::Button* passengerTab = nullptr;
    engine::Button* freightTab = nullptr;
    engine::Button* fareDisplayButton = nullptr;
    engine::Button* batchEditButton = nullptr;
    engine::GameObject* tagPicker = nullptr;
    engine::GameObject* legendPanel = nullptr;
    std::array<engine::Text*, LegendLineCount> legendLabels{};

    // ---- state ----
    PooledRows list;
    std::vector<int32_t> listedRoutes;  // route indexes of the viewed company, in table order
    std::vector<int32_t> listedPairRoutes;  // per entry: routes of its kind on its own airport pair
    int32_t nameFontSize = 0;
    int32_t rememberedRow = -1;  // the row to mark once a row of that number exists
    bool returning = false;
    int32_t fareDisplayMode = 0;  // 0 fares as amounts, 1 as ratios to the standard fare
    int32_t tagEntry = 0;
    bool legendShown = false;
    bool rowsPlaced = false;
    TextTable table;

    void Start() override;
    void Update() override;
    engine::Coroutine SetUpRows();

    void SortBy(int kind);
    void ShowPassengerRoutes();
    void ShowFreightRoutes();
    void PreviousFilter();
    void NextFilter();
    void ToggleDisplayMode();
    void ToggleLegend();
    void OpenBatchEdit();
    void Close();
    void OnTagButton(engine::GameObject& row);
    void SetTag(int value);
    void MarkReturning();
    void SaveScroll();
    void Reload();

    // Collects the viewed company's routes that the kind, the airport and the filter let through.
    void BuildRows();
    // Writes every listed entry's display position into the world state's
    // position table, the order the rows and the route information screen follow.
    void SortRoutes(int kind);
    void RefreshHeader();
    void RefreshRows();
    void OpenRouteInfo(const engine::GameObject& row);

    int32_t listedCount() const { return static_cast<int32_t>(listedRoutes.size()); }
    int32_t viewedCompany() const;

    // ---- the listed entries as the pooled list's items ----
    int ItemCount() const override { return listedCount(); }
    bool IsListed(int) const override { return true; }
    bool SortsAfter(int, int, int) const override { return false; }  // SortRoutes orders the entries
    void FillRow(engine::GameObject& row, int entry) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void StepFilter(int step);
    void LoadTexts();
};
