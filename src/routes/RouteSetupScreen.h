#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Coroutine.h"
#include "routes/RouteSetupRules.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The flights and fares of one leg of a route: a slider and two step buttons
// for the fare of each seat class an assigned aircraft offers, the weekly
// frequency between 1 and what the free slots and the aircraft allow, the
// standard fare of each class a press away. Opened in plan mode for a new
// route (leg 0 from the aircraft assignment, leg 1 from the service options)
// and for the player's existing route from its information screen.
//
// A held step button steps at once, then after 0.55 s every 0.05 s until it
// is released. Leaving a plan keeps the leg's fares in the plan; a freight
// route is opened from here after its confirmation; an existing route takes
// its changed values when accepted. The figures and the writes are
// RouteSetupRules'.
class RouteSetupScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RouteSetup;
    static constexpr std::string_view TablePrefix = "RouteSetup";
    static constexpr int StepButtonCount = 8;  // minus and plus of the three fares, then of the frequency
    static constexpr int FrequencyMinus = 6, FrequencyPlus = 7;
    static constexpr float RepeatInterval = 0.05f;
    static constexpr float HoldBeforeRepeat = 0.5f;
    static constexpr int SortingOrder = 110;
    static constexpr int RefreshCreate = 0, RefreshCommit = 1, RefreshShow = 2;

    // ---- the prefab's parts ----
    std::array<engine::Text*, 6> captionLabels{};
    std::array<engine::GameObject*, 3> classRows{};
    engine::Text* legLabel = nullptr;
    engine::Text* routeLabel = nullptr;
    engine::Text* freeSlotsLabel = nullptr;
    engine::Text* aircraftFlightsLabel = nullptr;
    engine::Text* frequencyLabel = nullptr;
    std::array<engine::Text*, 3> classNameLabels{};
    std::array<engine::Text*, 3> fareLabels{};
    std::array<engine::Text*, 3> fareRatioLabels{};
    engine::Text* routeIcon = nullptr;  // the route's kind, or the mark of a route with a stop
    engine::GameObject* legIcon = nullptr;
    engine::Text* legIconGlyph = nullptr;
    engine::GameObject* legBadge = nullptr;
    std::array<engine::Button*, StepButtonCount> stepButtons{};
    std::array<engine::Button*, 3> standardFareButtons{};
    std::array<engine::Slider*, 3> fareSliders{};
    engine::Button* nextButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* helpButton = nullptr;

    // ---- state ----
    SetupFigures figures;
    bool holding = false;
    float holdTime = 0;
    int32_t refreshMode = RefreshShow;
    TextTable strings;

    void Start() override;
    void Update() override;

    void Refresh();
    void CheckPress();
    void SyncSliders();
    void StopRepeat();
    void Step(int button);
    void RefreshSliders();
    void FillHeader();
    void ResetFare(int seatClass);
    void Back();
    void Next();
    void Cancel();
    void ShowHelp();
    void OnMessageYes() override;
    void OnMessageClosed() override;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine RepeatStep(int button);
    void LoadTexts();
    void Commit();
    void CreateRoute();
    // The plan goes on past the free-slot notice: a freight route asks to be
    // opened, a passenger route moves on to its service options.
    void GoOn(bool afterNotice);
    engine::CoroutineId repeat_{};
};
