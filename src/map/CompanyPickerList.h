#pragma once

#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "ui/ScreenPaths.h"

class GameManager;

// One row of the company picker: the company's emblem, name, the routes it
// opened last month and its route count. Named RowNamePrefix + the company.
class CompanyPickerRow : public engine::Behaviour {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> logo;
    engine::Handle<engine::Text> nameLabel, newRoutesLabel, routeCountLabel;
};

// A grid of the airlines still in play, five to a row: a tap shows that
// airline's routes on the globe; the mode button steps the globe's route
// display through passenger routes, freight routes and none. The HUD shows it
// over the lower map, while a rival is viewed.
class CompanyPickerList : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::CompanyPicker;
    static constexpr std::string_view RowPrefabPath = "map/CompanyPickerRow";
    static constexpr std::string_view RowNamePrefix = "Company";
    static constexpr int Columns = 5;
    static constexpr float ColumnStep = 205;
    static constexpr float FirstColumnX = -410;
    static constexpr float RowStep = 42;
    static constexpr float FirstRowY = -23;
    static constexpr float BuildDelay = 0.1f;
    // The grid's bottom edge, above the menu bar and the date, clear of the
    // map's buttons at the sides.
    static constexpr float Bottom = 122;
    static constexpr int CountSlots = 30;

    GameManager* manager = nullptr;
    int activeCount = 0;
    std::array<int, CountSlots> newRouteCounts{};
    engine::Handle<engine::RectTransform> container;
    engine::Handle<engine::Button> modeButton;
    engine::Handle<engine::Text> modeCaption;

    void Start() override;
    void OnRowClicked(const engine::GameObject& row);
    void CycleDisplayMode();

    // Where the k-th row in play stands in the container.
    static engine::Vector2 RowPosition(int k);
    static float ContainerHeight(int activeCount);
    // The routes each company opened in the month before the current one.
    static std::array<int, CountSlots> CountNewRoutes(const GameManager& gm);
    static void RegisterPrefabs();

private:
    engine::Coroutine BuildRows();
    void ShowMode();
};
