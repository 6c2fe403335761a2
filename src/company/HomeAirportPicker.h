#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "company/HomeAirportLists.h"
#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

// Chooses the player's home airport over the globe of the new-game setup:
// three lists (the world regions, the countries of the chosen region, the
// airports of the chosen country, each by name) that open and close, and a
// tap on an airport's marker, which selects through the same lists. Every
// selection is written at once as company 0's home, highlighted on the globe
// and flown to. With a game server configured, the current airport states can
// be fetched and applied first.
//
// Opening the picker clears the player's slots and weekly flights at every
// airport: it belongs to the setup of a new game only, and refuses to open in
// any other scene.
//
// Rows are named by their code: level x 100 + position (level 0 regions,
// 1 countries, 2 airports).
class HomeAirportPicker : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "company/HomeAirportPicker";
    static constexpr std::string_view TablePrefix = "HomeAirport";
    static constexpr int Levels = 3;
    static constexpr float FocusFieldOfView = 6;

    std::array<int, Levels> selection{};
    std::array<bool, Levels> expanded{true, true, true};
    HomeAirportLists lists;
    float rowHeight = 40;
    std::array<std::vector<engine::Handle<engine::GameObject>>, Levels> rows;
    std::array<engine::RectTransform*, Levels> contents{};
    std::array<engine::GameObject*, Levels> listPanels{};
    std::array<engine::Text*, Levels> headers{};
    std::array<engine::Text*, Levels> headerMarks{};
    engine::Text* figureText = nullptr;
    engine::Text* demandText = nullptr;
    engine::Text* title = nullptr;
    engine::Button* fetchButton = nullptr;
    engine::Button* nextButton = nullptr;
    TextTable table;
    int requestMode = 0;
    std::function<void()> onConfirm;

    void Start() override;
    void Recount();
    void BuildList(int level);
    void RefreshLevel(int level);
    void OnRowClick(int code);
    void Confirm();
    void FocusMap();
    void ToggleLevel(int level);
    void ApplyExpanded();
    void SelectFromGlobe(int airport);
    void RequestAirportState();
    void OnReply(const ServerReply& reply) override;
    void DestroyRows();
    void OnNext();

    // The picker's position in a list of the level's selected row.
    int SelectedPosition(int level) const;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void AddRow(int level, int position, int index);
    void ScrollTo(int level, int position);
};
