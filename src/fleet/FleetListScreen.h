#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/PooledRows.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the fleet list: an aircraft's type, where it stands (on order,
// waiting, idle, or the route it flies, marked when that is one leg of a
// service with a stop), seats, range, service life left, book value and
// condition.
class FleetRowView : public engine::Behaviour {
public:
    engine::Image* legMarker = nullptr;
    engine::Text* typeNameText = nullptr;
    engine::Text* statusText = nullptr;
    engine::Text* seatsText = nullptr;
    engine::Text* rangeText = nullptr;
    engine::Text* serviceLifeText = nullptr;
    engine::Text* valueText = nullptr;
    engine::Text* conditionText = nullptr;
};

// The aircraft of the viewed fleet of one type, or of every type of the kind
// (FleetListRules says which and in what order), sorted by six column heads
// either way; the sort is kept for the next opening. Sixteen pooled rows show
// any number of aircraft. A tap on a row opens the aircraft's detail (the
// player's own fleet only, while the period runs); coming back from it the
// list is scrolled as it was with that row marked. The refit button renews
// the worn cabins of the list's passenger aircraft: of every type at once,
// or of its type through the cabin editor.
class FleetListScreen : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::FleetList;
    static constexpr std::string_view RowNamePrefix = "AircraftRow";
    static constexpr std::string_view LayoutRoutine = "LayoutWhenReady";
    // Sent by name by the aircraft detail screen that goes back to this list.
    static constexpr std::string_view ReturnMessage = "RequestRestore";
    // Sent by name by the threshold panel when the player chose.
    static constexpr std::string_view ThresholdMessage = "OnThresholdChosen";
    static constexpr int PoolSize = 16;
    static constexpr int SortButtonCount = 6;  // button i sorts by kind i + 1
    static constexpr int LegendLines = 6;

    TextTable texts;
    engine::Text* titleText = nullptr;
    engine::Text* subtitleText = nullptr;
    engine::Text* kindText = nullptr;
    engine::Text* seatsHeader = nullptr;
    std::array<engine::Button*, SortButtonCount> sortButtons{};
    std::array<engine::Text*, SortButtonCount> headerLabels{};
    engine::Button* refitButton = nullptr;
    engine::Button* typeListButton = nullptr;
    engine::GameObject* extraPanel = nullptr;
    std::array<engine::Text*, LegendLines> legendLabels{};
    PooledRows list;
    std::vector<int32_t> order;  // fleet indexes, by list position
    bool rowsReady = false;
    bool restorePending = false;
    int32_t highlightRow = -1;

    int32_t count() const { return static_cast<int32_t>(order.size()); }

    void Start() override;
    void Update() override;
    engine::Coroutine LayoutWhenReady();
    void Sort();
    void RefreshHeaders();
    void FillRows();
    void OnSortButton(int kind);
    void OpenDetailForRow(const engine::GameObject& row);
    void RequestRestore() { restorePending = true; }
    void RestoreScroll();
    void OnTypeListButton();
    void OnCloseButton();
    void ToggleExtraPanel();

    // ---- the refit ----
    void OnRefitButton();
    void OnMessageYes() override;
    void OnThresholdChosen();
    void ApplyRefit();

    int ItemCount() const override;
    bool IsListed(int) const override { return true; }
    bool SortsAfter(int, int, int) const override { return false; }  // FleetListRules orders them
    void FillRow(engine::GameObject& row, int fleetIndex) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void LoadTexts();
};
