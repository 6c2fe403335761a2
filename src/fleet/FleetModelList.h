#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "fleet/FleetListRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/PooledRows.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One row of the fleet by type: the type's name and its five counts.
class FleetTypeRowView : public engine::Behaviour {
public:
    static constexpr int Counts = 5;
    engine::Text* typeNameText = nullptr;
    std::array<engine::Text*, Counts> countTexts{};
};

// The first fleet screen: a row per aircraft type of the viewed fleet, of
// passenger or freight types by its tabs, with the aircraft delivered, on
// routes, idle, on order and leased. A tap on a row opens the fleet list of
// that type; a button opens it for every type of the kind. Sixteen pooled
// rows show any number of types. Coming back from the fleet list, it is
// scrolled as it was with the row opened marked.
class FleetModelList : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::FleetByType;
    static constexpr std::string_view FleetListPath = ScreenPaths::FleetList;
    static constexpr std::string_view RowNamePrefix = "TypeRow";
    static constexpr std::string_view LayoutRoutine = "LayoutWhenReady";
    // Sent by name by the fleet list that goes back to this list.
    static constexpr std::string_view ReturnMessage = "RequestRestore";
    static constexpr int PoolSize = 16;

    TextTable textTable;
    engine::Text* titleText = nullptr;
    engine::Text* typeHeader = nullptr;
    std::array<engine::Text*, FleetTypeRowView::Counts> columnHeaders{};
    engine::Button* passengerTab = nullptr;
    engine::Button* freightTab = nullptr;
    engine::Button* allTypesButton = nullptr;
    PooledRows list;
    std::vector<FleetListRules::TypeRow> rows;
    bool ready = false;
    bool restoreScroll = false;
    int32_t highlightRow = -1;

    void Start() override;
    void Update() override;
    engine::Coroutine LayoutWhenReady();
    void BuildRanking();
    void UpdateTabs();
    void FillRows();
    void OnPassengerTab();
    void OnFreightTab();
    void OnAllTypesButton();
    void OnCloseButton();
    void OpenFleetListForRow(const engine::GameObject& row);
    void RequestRestore() { restoreScroll = true; }
    void RestoreScroll();
    void SaveScroll();

    int ItemCount() const override { return static_cast<int>(rows.size()); }
    bool IsListed(int) const override { return true; }
    bool SortsAfter(int, int, int) const override { return false; }  // the rows come in type order
    void FillRow(engine::GameObject& row, int item) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void ListRows();
    void ShowKind(int kind);
    void OpenFleetList();
};
