#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PooledRows.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The airports where the viewed company is present, one row per airport,
// sorted by one of six columns either way, with one of two icon sets per row.
// However many airports are listed, 14 pooled rows show them (PooledRows).
// A tap on a row opens the airport view of that airport for the player.
// The sort, its direction, the icon set and the top row are kept in the world
// state, so a list opened again looks as it was left.
//
// Sort kinds: 1 name (NameCollation in the game's language), 2 slots, 3 free
// slots, 4 further slots, 5 check-in use, 6 ground-handling use.
class PooledListView : public ScreenBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = "ui/CompanyAirportList";
    static constexpr std::string_view RowNamePrefix = "AirportRow";
    static constexpr std::string_view TablePrefix = "AirportList";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view Dash = "\xe2\x80\x93";  // an en dash
    static constexpr std::string_view UseSeparator = "% (";
    static constexpr std::string_view UseSuffix = ")";
    static constexpr std::string_view OpenRoutineName = "OpenRoutine";
    // Sent, with 1, to the map view (registry slot 1) to show the airport view.
    static constexpr std::string_view MapViewShowMessage = "SetVisible";
    static constexpr int TabCount = 7;  // six sort tabs and the icon-set toggle
    static constexpr int RowGap = 6;
    static constexpr int SortingOrder = 100;

    // The HUD switcher's HideForPopup: registers the list as the popup that
    // covers the HUD and hides the HUD. The HUD scene sets it; without a HUD
    // the list stays as it is.
    static inline std::function<void(engine::GameObject& popup)> hideHudForPopup;

    engine::Text* titleLabel = nullptr;
    std::array<engine::Button*, TabCount> tabButtons{};
    std::array<engine::Text*, TabCount> headerLabels{};
    engine::GameObject* panel = nullptr;  // the icon legend, shown and hidden by TogglePanel
    engine::GameObject* window = nullptr;
    engine::Text* closeLabel = nullptr;
    PooledRows list;
    TextTable table;
    bool ready = false;

    void Start() override;
    void Update() override;
    engine::Coroutine OpenRoutine();
    void Refresh();
    void Sort(int kind);
    void OnTabClicked(engine::GameObject& tab);
    void ToggleIconSet();
    void TogglePanel();
    void Close();
    void RememberFirstRow();
    void OpenTappedAirport(const engine::GameObject& row);
    // Covers the HUD with the list that asks (popup), shows the airport view
    // of GameManager::selectedAirport on the map and stops the list's window
    // from animating.
    static void ShowAirportView(engine::GameObject& popup, engine::GameObject* window);
    void TabLooks();
    void LoadTexts();

    // ---- the airports as the list's items ----
    int ItemCount() const override;
    bool IsListed(int airport) const override;
    bool SortsAfter(int kind, int a, int b) const override;
    void FillRow(engine::GameObject& row, int airport) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
