#pragma once

#include <array>
#include <string_view>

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

// One row of the company routes panel: the leg mark and the eight columns
// (company, aircraft, weekly flights, fares, quality, load factor,
// passengers or freight, result).
class MarkerBehaviourI : public engine::Behaviour {
public:
    engine::GameObject* legIcon = nullptr;
    engine::Text* legText = nullptr;
    engine::Text *companyLabel = nullptr, *aircraftLabel = nullptr, *flightsLabel = nullptr, *faresLabel = nullptr,
                 *qualityLabel = nullptr, *loadFactorLabel = nullptr, *passengersLabel = nullptr,
                 *resultLabel = nullptr;
};

// The routes the companies fly between the two airports of one route, to
// compare before fixing fares and frequency: a leg of the route being
// planned (opened from a planner, which Back reopens), or the route the
// route information screen shows, listed first (Back reopens that screen).
// Building the list fills the leg's competitor table, which the route set-up
// reads as well. Fares show as amounts or as ratios to the standard fares;
// twelve pooled rows serve the list.
class CompanyRoutesPanel : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::CompanyRoutes;
    static constexpr std::string_view TablePrefix = "CompanyRoutes";
    static constexpr std::string_view RowNamePrefix = "PairRoute";
    static constexpr std::string_view BuildRoutineName = "BuildListLater";
    static constexpr int SortingOrder = 100;
    static constexpr int PoolSize = 12;
    static constexpr int RowGap = 4;
    static constexpr int Columns = 8;
    // The company text of the route viewed: opened this month, or earlier.
    static constexpr engine::Color NewRouteColour{0.0f, 114.0f / 255.0f, 54.0f / 255.0f, 1.0f};
    static constexpr engine::Color OldRouteColour{242.0f / 255.0f, 101.0f / 255.0f, 34.0f / 255.0f, 1.0f};
    static constexpr std::string_view AircraftSeparator = " +";
    static constexpr std::string_view FareSeparator = " / ";

    engine::Text* titleLabel = nullptr;
    std::array<engine::Text*, Columns> columnLabels{};
    engine::Text* kindIcon = nullptr;  // the kind of route compared, drawn as a word
    engine::GameObject* infoOverlay = nullptr;
    engine::Text* infoText = nullptr;
    engine::Button* fareModeButton = nullptr;
    engine::Text *backLabel = nullptr, *mapLabel = nullptr;
    PooledRows list;
    bool rowsReady = false;
    int fareMode = 0;  // 0 amounts, 1 ratios to the standard fare
    TextTable table;

    void Start() override;
    void Update() override;
    void ToggleFareMode();
    void ToggleInfo();
    // Builds the table and the list again.
    void Rebuild();
    void Back();
    void CloseToMap();
    void OnMessageYes() override;

    // ---- the table's rows as the pool's items ----
    int ItemCount() const override;
    void FillRow(engine::GameObject& row, int index) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine BuildListLater();
    void BuildRows();
    void SetCaptions();
    void ShowFareMode();
};
