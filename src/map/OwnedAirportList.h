#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/SortedAirportList.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The airports the viewed company owns, one row each: name, second name,
// level (green while an upgrade is under way), slot capacity, slots in use
// (amber from 70 %, red from 90 % full) and income. Sorted by name, level or
// income; every press of a sort button turns the direction round. 14 pooled
// rows show any number of airports. A tap on a row of the player's own list
// opens that airport's view on the map. The sort and the top row are kept for
// the next opening.
//
// Sort keys: 1 name (NameCollation in the game's language), A first; 2 level,
// lowest first; 3 income, highest first. Equal airports keep index order.
class OwnedAirportList : public SortedAirportList {
public:
    static constexpr std::string_view PrefabPath = "map/OwnedAirportList";
    static constexpr std::string_view RowNamePrefix = "OwnedRow";
    static constexpr std::string_view TablePrefix = "OwnedAirports";
    static constexpr std::string_view Placeholder = "\xe2\x80\x93";  // an en dash
    static constexpr std::string_view UpgradeSuffix = " \xe2\x86\x91";  // an arrow up
    static constexpr int SortButtonCount = 3;

    std::array<engine::Button*, SortButtonCount> sortButtons{};
    std::array<engine::Text*, 6> headerTexts{};  // column order
    engine::Text* helpText = nullptr;

    OwnedAirportList();
    void OnDestroy() override;
    void ShowSortLooks() override;
    void LoadTexts() override;
    void OpenTappedAirport(const engine::GameObject& row) override;

    // The income shown for an airport: its owner's eight income lines for the
    // player, the figure kept for rivals' airports otherwise.
    int64_t IncomeOf(int airport) const;

    // ---- the owned airports as the list's items ----
    bool IsListed(int airport) const override;
    bool SortsAfter(int key, int a, int b) const override;
    void FillRow(engine::GameObject& row, int airport) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

protected:
    Memory Remembered() override;
};
