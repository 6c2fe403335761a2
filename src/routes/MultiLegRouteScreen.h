#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "routes/RouteServiceRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The in-flight service of one leg: 13 free options and the paid one, and six
// catering slots filled from a catalogue of 46 items on two pages, with the
// cost and level they make. Planning a route (GameManager::routePlan.planning set)
// the screen stores the leg in the plan, moves on to the second leg, and on
// the last asks to create the route; for an existing route of the player it
// rewrites the route's service when the player leaves through apply.
class MultiLegRouteScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::MultiLegRoute;
    static constexpr std::string_view TablePrefix = "RouteService";
    static constexpr std::string_view OptionCellPrefix = "OptionCell";
    static constexpr std::string_view ItemRowPrefix = "Item";
    static constexpr int OptionCellCount = RouteServiceRules::OptionCount - 1;
    static constexpr int PageItems = 24;
    static constexpr int HelpTopic = 6;
    static constexpr int SortingOrder = 110;

    // ---- the prefab's parts ----
    engine::Text* titleText = nullptr;
    engine::Text* kindBadge = nullptr;
    engine::Text* headerText = nullptr;
    engine::GameObject* legMarker = nullptr;
    engine::Text* legMarkerText = nullptr;
    engine::Button* paidOptionButton = nullptr;
    std::array<engine::Button*, OptionCellCount> optionCells{};
    std::array<engine::Button*, RouteServiceRules::SlotCount> slotButtons{};
    std::array<engine::Text*, RouteServiceRules::SlotCount> slotNames{};
    std::array<engine::Text*, RouteServiceRules::SlotCount> slotCosts{};
    std::array<engine::GameObject*, 3> sections{};
    engine::GameObject* catalogue = nullptr;
    std::array<engine::GameObject*, 2> pages{};
    std::array<engine::Button*, 2> tabs{};
    std::array<engine::Button*, RouteServiceRules::ItemCount> itemRows{};
    std::array<engine::Text*, 6> labels{};  // options, catering, level, spend, the two figure captions
    engine::Text* optionLevelText = nullptr;
    engine::Text* optionCostText = nullptr;
    engine::Text* cateringLevelText = nullptr;
    engine::Text* cateringTotalText = nullptr;
    engine::Text* summaryText = nullptr;
    engine::Text* spendText = nullptr;
    engine::Text* itemCountText = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* applyButton = nullptr;  // back while planning, apply while editing
    engine::Button* helpButton = nullptr;

    // ---- state ----
    RouteServiceRules::Options optionChosen{};
    RouteServiceRules::Slots slotItems{};
    float legDistance = 0;
    RouteServiceRules::OptionValues optionValues;
    RouteServiceRules::CateringValues cateringValues;
    int32_t commitMode = 0;
    int32_t activeSlot = 0;
    int32_t openPage = 0;
    TextTable table;

    void Start() override;
    void Setup();
    void Refresh();

    bool planning() const;
    // The leg of the plan the screen shows: 0 or 1.
    int step() const;

    void OnOptionCellClick(int option);
    void SelectSlot(int slot);
    void OnItemChosen(int item);
    void OpenPage(int page);
    void TogglePage();
    void ClosePage(int page);
    void OnHelpButton();
    void AskCommit();
    void OnNextButton();
    void OnCancelButton();
    void ApplyChanges();
    void OnMessageYes() override;
    void Commit();

    RouteServiceRules::LegSettings Settings() const;
    void StoreLegSettings();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void Recompute();
    void OpenRouteInfo();
    void CloseScreen();
};
