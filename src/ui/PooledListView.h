#pragma once

#include <array>
#include <string_view>

#include "ui/SortedAirportList.h"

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
// state, so a list opened again looks as it was left; the "?" button shows the
// icons' legend.
//
// Sort kinds: 1 name (NameCollation in the game's language), 2 slots, 3 free
// slots, 4 further slots, 5 check-in use, 6 ground-handling use.
class PooledListView : public SortedAirportList {
public:
    static constexpr std::string_view PrefabPath = "ui/CompanyAirportList";
    static constexpr std::string_view RowNamePrefix = "AirportRow";
    static constexpr std::string_view TablePrefix = "AirportList";
    static constexpr std::string_view Dash = "\xe2\x80\x93";  // an en dash
    static constexpr std::string_view UseSeparator = "% (";
    static constexpr std::string_view UseSuffix = ")";
    static constexpr int TabCount = 7;  // six sort tabs and the icon-set toggle

    std::array<engine::Button*, TabCount> tabButtons{};
    std::array<engine::Text*, TabCount> headerLabels{};

    PooledListView();
    void ToggleIconSet();
    void TabLooks();
    void ShowSortLooks() override { TabLooks(); }
    void LoadTexts() override;
    void OpenTappedAirport(const engine::GameObject& row) override;

    // ---- the airports as the list's items ----
    bool IsListed(int airport) const override;
    bool SortsAfter(int kind, int a, int b) const override;
    void FillRow(engine::GameObject& row, int airport) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

protected:
    Memory Remembered() override;
};
