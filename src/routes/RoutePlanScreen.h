#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "routes/RouteSetupRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The check of a new route the player picked on the globe, before any
// aircraft is assigned: per airport its name, the company's free slots and
// the two facilities the route's kind needs there; the distance and the
// flight time; the idle aircraft that can fly it; how many routes already
// serve the pair. Every failed condition is red and keeps the confirm button
// off. From here the player opens an airport's view, the aircraft purchase,
// the pair's routes or, when all is ready, the aircraft assignment.
// RoutePlanScreen plans a direct route, RoutePlanScreenB a route with a stop.
class RoutePlanScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RoutePlan;
    static constexpr std::string_view TablePrefix = "RoutePlan";
    static constexpr int SortingOrder = 110;
    static constexpr int NoticeKind = 2;

    struct Row {
        engine::Text* nameLabel = nullptr;
        engine::Text* areaLabel = nullptr;
        engine::Text* slotCaption = nullptr;
        engine::Text* slotLabel = nullptr;
        engine::Text* facilityACaption = nullptr;
        engine::Text* facilityALabel = nullptr;
        engine::Text* facilityBCaption = nullptr;
        engine::Text* facilityBLabel = nullptr;
        engine::Button* airportButton = nullptr;
        engine::Button* facilityAButton = nullptr;
        engine::Button* facilityBButton = nullptr;
    };

    // ---- the prefab's parts ----
    engine::Text* titleLabel = nullptr;
    engine::Text* titleMark = nullptr;
    std::array<engine::Text*, 2> distanceLabels{};
    std::array<engine::Text*, 2> flightTimeLabels{};
    engine::Text* aircraftCaption = nullptr;
    engine::Text* aircraftListLabel = nullptr;
    engine::Text* rangeWarningLabel = nullptr;
    // Beside the greyed assign button, why it is greyed.
    engine::Text* blockedLabel = nullptr;
    engine::Text* pairCountLabelA = nullptr;
    engine::Text* pairCountLabelB = nullptr;
    std::array<Row, 3> rows{};
    engine::Button* aircraftButton = nullptr;
    std::array<engine::Button*, 2> pairButtons{};
    engine::Button* confirmButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* noticeButton = nullptr;

    // ---- state ----
    PlanCheck check;
    std::string aircraftList;
    bool ready = false;
    TextTable strings;

    void Start() override;
    void BuildAircraftList();
    void Refresh();
    void OpenAirport(int row);
    void ShowPairRoutes(int leg);
    void OpenAircraftShop();
    void AssignAircraft();
    void ShowNotice();
    virtual void Close();
    virtual bool WithStop() const { return false; }

    // Why the aircraft cannot be assigned yet, as a key of the screen's
    // texts: no idle aircraft to fly it, an airport without a free slot, or
    // one without the facilities; empty once the plan is ready.
    static std::string_view BlockedKey(const PlanCheck& check);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

protected:
    int RowCount() const { return WithStop() ? 3 : 2; }
};

// The planner of a route with a stop: three airports, a leg each way of the
// stop, which needs two free slots.
class RoutePlanScreenB : public RoutePlanScreen {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RoutePlanB;

    void Close() override;
    bool WithStop() const override { return true; }
};
