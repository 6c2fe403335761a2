#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The detail of one route of the viewed company: its two airports, distance
// and flight time, this month's result, passengers and load factor against an
// earlier month, quality, the aircraft flying it, weekly flights against what
// they can fly, fares against the standard fare, service level, competition
// on the airport pair and the route's colour tag. The player steps to the
// previous or next route in the route list's order, and acts on his own
// routes: set-up, aircraft, options, close (after asking), reverse, tag. The
// chart, the routes on the same pair and either airport on the map open from
// here. A rival's route is shown read-only.
//
// Showing a route writes nothing of the world: fares are held to their bands
// where the player commits a set-up and at the month end.
class RouteInfoScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RouteInfo;
    static constexpr std::string_view TablePrefix = "RouteInfo";
    // Sent by name by the screens this one opens when they come back to it.
    static constexpr std::string_view RefreshMessageName = "Refresh";
    static constexpr int SortingOrder = 100;
    static constexpr int SlotCount = 5;
    static constexpr int ClassCount = 3;
    static constexpr int ComparedCount = 3;  // result, passengers, load factor
    static constexpr int HelpTopic = 4;

    // ---- the prefab's parts ----
    engine::Text* titleLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    engine::Text* noRouteNotice = nullptr;
    engine::GameObject* body = nullptr;  // everything of a route, hidden when there is none
    std::array<engine::Text*, 2> airportNames{};
    std::array<engine::Text*, 2> airportPlaces{};
    std::array<engine::Button*, 2> airportButtons{};
    engine::GameObject* legMarker = nullptr;
    engine::Text* legText = nullptr;
    engine::Text* kindText = nullptr;
    engine::Text* distanceText = nullptr;
    engine::Text* flightTimeText = nullptr;
    engine::GameObject* flightTimeRow = nullptr;
    // This month against an earlier one: result, passengers, load factor.
    engine::Text* comparisonCaption = nullptr;
    engine::Text* newRouteNotice = nullptr;
    std::array<engine::GameObject*, ComparedCount> comparedRows{};
    std::array<engine::Text*, ComparedCount> comparedValues{};
    std::array<engine::Text*, ComparedCount> comparedArrows{};
    std::array<engine::Text*, ComparedCount> comparedChanges{};
    engine::Text* qualityText = nullptr;
    engine::Text* classCaption = nullptr;
    std::array<engine::GameObject*, ClassCount> classRows{};
    std::array<engine::Text*, ClassCount> classLoadTexts{};
    std::array<engine::Text*, ClassCount> fareTexts{};
    std::array<engine::Text*, ClassCount> ratioTexts{};
    std::array<engine::Text*, ClassCount> fareArrows{};
    std::array<engine::Text*, ClassCount> fareChanges{};
    engine::Text* aircraftCountText = nullptr;
    std::array<engine::Text*, SlotCount> slotLabels{};
    engine::Text* flightsText = nullptr;
    engine::Text* flightsArrow = nullptr;
    engine::Text* flightsChange = nullptr;
    engine::Text* serviceText = nullptr;
    engine::Text* competitionText = nullptr;
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* chartButton = nullptr;
    engine::Button* assignButton = nullptr;
    engine::Button* setupButton = nullptr;
    engine::Button* optionsButton = nullptr;
    engine::Button* competitorButton = nullptr;
    engine::Button* reverseButton = nullptr;
    engine::Button* deleteButton = nullptr;
    engine::Button* tagButton = nullptr;
    engine::Image* tagFace = nullptr;
    engine::Button* mapCloseButton = nullptr;
    engine::GameObject* tagPicker = nullptr;

    // ---- state ----
    std::vector<int32_t> routeList;   // route indexes the route list lists, in table order
    std::vector<int32_t> assignList;  // fleet indexes offered for assignment
    int32_t assignedCount = 0;
    int32_t deleteMode = 0;  // 0 DeleteRoute closes the route, 1 reverses it
    TextTable table;

    void Start() override;
    // Lists the routes, sets the captions and every figure, and, for the
    // player, prepares the aircraft assignment.
    void Refresh();

    void ShowPreviousRoute();
    void ShowNextRoute();
    void ShowAirportOnMap() { ShowEndOnMap(0); }
    void ShowDestinationOnMap() { ShowEndOnMap(1); }
    void OpenChart();
    void AssignAircraft();
    void OpenSetup();
    void OpenOptions();
    void OpenPairRoutes();
    void ToggleTagPicker();
    void ChooseTag(int value);
    void AskDelete();
    void ReverseRoute();
    void DeleteRoute();
    void Close();
    void CloseToMap();
    void OpenHelp();
    void OnMessageYes() override;
    void OnMessageClosed() override;

    void BuildRouteList();
    void LoadLabels();
    void FillFigures();
    void ApplyButtonStates();
    void BuildAssignList();

    // The viewed company, held to the company table.
    int32_t viewedCompany() const;
    // True while a route of the viewed company is selected.
    bool HasRoute() const;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void ShowEndOnMap(int end);
    void Leave(bool byClose);
    // Opens a screen that takes this one's place; false when it is not built yet.
    bool Replace(std::string_view path);
};
