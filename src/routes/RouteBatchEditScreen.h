#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Coroutine.h"
#include "routes/RouteBatchRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Changes the fares and weekly flights of many of the player's routes at
// once: those of the route list's kind and filter whose load factor lies in a
// window. The player sets a change per seat class (money, percent, or a fare
// level), a change of weekly flights and the window with twelve press-and-hold
// steppers; after a confirmation every matching route is re-evaluated. The
// back button returns to the route list.
class RouteBatchEditScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RouteBatchEdit;
    static constexpr std::string_view TablePrefix = "RouteBatchEdit";
    static constexpr std::string_view HoldRoutine = "HoldRepeat";
    static constexpr int StepperCount = 12;
    static constexpr float HoldWait = 0.025f;
    static constexpr float HoldDelay = 0.5f;
    static constexpr float HoldDelayStep = 0.05f;
    static constexpr int SortingOrder = 110;

    // ---- the prefab's parts ----
    engine::Text* titleText = nullptr;
    engine::Text* faresLabel = nullptr;
    engine::Text* kindLabel = nullptr;
    engine::Text* flightsLabel = nullptr;
    engine::Text* loadLabel = nullptr;
    std::array<engine::GameObject*, 3> classRows{};
    std::array<engine::Text*, 3> classIcons{};
    std::array<engine::Text*, 3> classValues{};
    std::array<std::array<engine::Button*, 3>, 3> levelButtons{};
    engine::Text* flightsValue = nullptr;
    engine::Text* lowText = nullptr;
    engine::Text* highText = nullptr;
    std::array<engine::Button*, 4> basisTabs{};
    std::array<engine::Button*, StepperCount> steppers{};
    engine::Button* fareUnitButton = nullptr;
    engine::Button* flightsUnitButton = nullptr;
    engine::Button* applyButton = nullptr;
    engine::Button* backButton = nullptr;

    // ---- state ----
    BatchEditSettings settings;
    int32_t routeKind = 0;
    bool holding = false;
    float holdTime = 0;
    int32_t heldButton = -1;
    TextTable table;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Coroutine HoldRepeat(int button);

    void SelectBasis(int basis);
    void ChooseFareLevel(int value);
    void ToggleFareUnit();
    void ToggleFlightsUnit();
    void OnApplyButton();
    void OnBackButton();
    void OnMessageYes() override;
    void OnMessageClosed() override;

    void Refresh();
    void Step(int button);
    void StopHold();
    void ApplyToRoutes();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    std::string ClassValueText(int seatClass) const;
};
