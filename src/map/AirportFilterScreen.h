#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "actions/airports/SetAirportsInPlay.h"
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PooledRows.h"

class GameManager;

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Chooses the airports a new game is played on: all or none, the 100, 200 or
// 300 largest, whole world regions added or taken out, and single airports in
// a list sorted by name (16 pooled rows). Each choice sets the airports in
// play (SetAirportsInPlay: each airport's flag and the number in play, which
// the rivals' destination search reads). It starts with no airport in play;
// the confirm button shows from 100 airports on.
//
// Only the 486 airports take part: the spare last slot is never put in play.
class AirportFilterScreen : public engine::Behaviour, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = "map/AirportFilterScreen";
    static constexpr std::string_view RowNamePrefix = "FilterRow";
    static constexpr std::string_view TablePrefix = "AirportFilter";
    static constexpr std::string_view IndicatorName = "Check";
    static constexpr std::string_view SetupRoutineName = "SetupRoutine";
    static constexpr int PoolSize = 16;
    static constexpr int RowGap = 6;
    static constexpr int KindCount = 3;
    static constexpr int MinimumInPlay = 100;  // the confirm button shows from here on
    static constexpr int SizeOrder = 1;
    static constexpr int NameOrder = 2;
    static constexpr int SortingOrder = 100;

    GameManager* manager = nullptr;
    std::array<engine::GameObject*, KindCount> kindToggles{};
    std::array<engine::GameObject*, 6> regionToggles{};
    engine::GameObject* allToggle = nullptr;
    std::array<bool, KindCount> kindFlags{};
    std::array<bool, 6> regionFlags{};
    bool allFlag = false;
    engine::GameObject* confirmObject = nullptr;
    engine::Text* countText = nullptr;
    std::array<engine::Text*, 13> labels{};
    std::array<engine::Text*, 6> regionLabels{};
    PooledRows list;
    bool ready = false;
    TextTable table;
    // What the confirm button does; the new-game setup sets it. Without it the
    // screen closes.
    std::function<void()> onConfirm;

    void Awake() override;
    void Start() override;
    void Update() override;
    engine::Coroutine SetupRoutine();

    void ClearFlags();
    void ToggleAll();
    void SelectKind(int kind);
    void SelectRegion(int region);
    void OnRowClick(const engine::GameObject& row);
    void RankAirports(int order);
    void Refresh();
    void Confirm();
    void LoadTexts();

    // The airport list position p shows; -1 when none.
    int AirportAt(int position) const { return list.ItemAt(position); }

    // ---- the airports as the list's items ----
    int ItemCount() const override;
    bool IsListed(int) const override { return true; }
    bool SortsAfter(int order, int a, int b) const override;
    void FillRow(engine::GameObject& row, int airport) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    using Flags = decltype(SetAirportsInPlay::flags);
    void SetAllFlags(int32_t value);
    // Puts the airports of these flags in play.
    void PutInPlay(const Flags& flags);
    int RegionOf(int airport) const;
};
