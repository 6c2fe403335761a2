#pragma once

#include <array>
#include <cstdint>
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
class OwnedAirportList : public ScreenBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = "map/OwnedAirportList";
    static constexpr std::string_view RowNamePrefix = "OwnedRow";
    static constexpr std::string_view TablePrefix = "OwnedAirports";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view StartRoutineName = "StartRoutine";
    static constexpr std::string_view Placeholder = "\xe2\x80\x93";  // an en dash
    static constexpr std::string_view IncomePrefix = "$";
    static constexpr std::string_view IncomeSuffix = "";
    static constexpr std::string_view UpgradeSuffix = " \xe2\x86\x91";  // an arrow up
    static constexpr int SortButtonCount = 3;
    static constexpr int RowGap = 6;
    static constexpr int SortingOrder = 100;

    engine::Text* titleText = nullptr;
    engine::Text* closeLabel = nullptr;
    std::array<engine::Button*, SortButtonCount> sortButtons{};
    std::array<engine::Text*, 6> headerTexts{};  // column order
    engine::GameObject* helpPanel = nullptr;
    engine::Text* helpText = nullptr;
    engine::GameObject* window = nullptr;
    PooledRows list;
    TextTable table;
    bool ready = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Coroutine StartRoutine();
    void Refresh();
    void SortRows(int key);
    void OnSortButton(const engine::GameObject& button);
    void HighlightSortButton();
    void LoadTexts();
    void FillRows();
    void OpenSelectedAirport(const engine::GameObject& row);
    void ToggleHelp();
    void Close();

    // The income shown for an airport: its owner's eight income lines for the
    // player, the figure kept for rivals' airports otherwise.
    int64_t IncomeOf(int airport) const;

    // ---- the owned airports as the list's items ----
    int ItemCount() const override;
    bool IsListed(int airport) const override;
    bool SortsAfter(int key, int a, int b) const override;
    void FillRow(engine::GameObject& row, int airport) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
