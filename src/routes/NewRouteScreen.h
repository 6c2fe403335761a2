#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "routes/RouteAssignRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/PooledRows.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The aircraft that fly a route: a list of the aircraft that may (its own
// first, then the idle ones that reach), each with a toggle, the figures of
// the aircraft last tapped, and the route's airports. Planning a new route
// (GameManager::routePlan.planning set) the choice stays in the plan and the next
// button moves on to the route's set-up; for an existing route of the player
// the apply button rewrites its aircraft, fares and weekly flights at once.
class NewRouteScreen : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::NewRoute;
    static constexpr std::string_view TablePrefix = "NewRoute";
    static constexpr std::string_view RowNamePrefix = "CandidateRow";
    static constexpr std::string_view ToggleName = "Toggle";
    static constexpr std::string_view ModelViewName = "ModelView";
    static constexpr std::string_view ModelViewPath = "scenes3d/AircraftModelView";
    static constexpr std::string_view BuildListRoutine = "BuildListAfterFrame";
    static constexpr int PoolSize = 15;
    static constexpr int RowGap = 4;
    static constexpr int HelpTopic = 3;
    static constexpr int SortingOrder = 100;

    // ---- the prefab's parts ----
    engine::Text* titleText = nullptr;
    engine::Text* kindBadge = nullptr;
    engine::Text* airportsText = nullptr;
    engine::Text* typeNameText = nullptr;
    engine::Text* serviceLifeText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* rangeText = nullptr;
    engine::Text* conditionText = nullptr;
    engine::Text* fuelText = nullptr;
    engine::Text* seatsText = nullptr;
    std::array<engine::Text*, 3> classSeatTexts{};
    std::array<engine::Text*, 7> captions{};  // life, speed, range, condition, fuel, seats, classes
    engine::Text* optionLine1 = nullptr;
    engine::Text* optionLine2 = nullptr;
    engine::GameObject* leaseMarker = nullptr;
    engine::Text* leaseText = nullptr;
    engine::GameObject* classRow = nullptr;
    engine::GameObject* modelHolder = nullptr;
    engine::Text* emptyNote = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* backButton = nullptr;  // the second button of a new route: back to planning
    engine::Button* applyButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* helpButton = nullptr;
    engine::Button* detailsButton = nullptr;

    // ---- state ----
    PooledRows list;
    std::vector<int32_t> candidates;  // fleet indexes, in list order
    int32_t selectedCandidate = 0;
    bool holdsPremiumType = false;
    bool choiceMade = false;
    RouteAssignRules::Choice assignmentAtOpen{};
    bool rowsBuilt = false;
    TextTable table;

    void Start() override;
    void Update() override;
    engine::Coroutine BuildListAfterFrame();

    void BuildCandidates();
    bool IsAssigned(int candidate) const;
    void OnRowSelected(engine::GameObject& row);
    void OnAssignToggle(engine::GameObject& row);
    void Toggle(int candidate);
    void Confirm();
    void OnNextButton();
    void OnBackButton();
    void OnCancelButton();
    void OnHelpButton();
    void OnDetailsButton();
    void OnMessageYes() override;

    void ShowCandidateDetail(int candidate);
    void RefreshHeader();
    void RefreshRows();

    bool editMode() const;
    int32_t candidateCount() const { return static_cast<int32_t>(candidates.size()); }

    // ---- the candidates as the pooled list's items ----
    int ItemCount() const override { return candidateCount(); }
    bool IsListed(int) const override { return true; }
    bool SortsAfter(int, int, int) const override { return false; }
    void FillRow(engine::GameObject& row, int item) override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    int CandidateOf(const engine::GameObject& row) const;
    void RememberListPosition();
    void CloseScreen();
    void OpenRouteInfo();
    engine::GameObject* ModelView() const;
};
