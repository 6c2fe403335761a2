#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "company/NewGameOptions.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class RepeatStepper;
class TouchScroller;

// The first page of a new game: the number of rivals, the game setting,
// standard or custom start and, for a custom start, the extra starting money
// and the years the world plays before the player's first month; and the
// period as a start and an end decade on the range picker. The player's cash
// is set live while the money changes (SetStartingCash). Next writes the
// options into the world and hands on (onConfirm); Back returns to the title.
class NewGameSetupPanel : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "company/NewGameSetupPanel";
    static constexpr std::string_view TablePrefix = "NewGameSetup";

    NewGameOptions options;
    TextTable table;
    // The steppers: rivals, setting, start kind, pre-run years, money step.
    enum Stepper { Rivals, Scenario, StartKind, PreRun, Money, StepperCount };
    std::array<RepeatStepper*, StepperCount> steppers{};
    std::array<engine::Text*, StepperCount> values{};
    std::array<engine::Text*, 8> labels{};  // rivals, setting, start, pre-run, money, period, next, back
    engine::Text* heading = nullptr;
    engine::Text* rivalNote = nullptr;
    engine::Text* periodText = nullptr;
    engine::Text* refusalText = nullptr;
    engine::GameObject* customPanel = nullptr;
    TouchScroller* period = nullptr;
    std::function<void()> onConfirm;

    void Start() override;
    void SetDefaults();
    void SetLabels();
    void Refresh();

    void OnRivalsChanged();
    void OnScenarioChanged();
    void OnStartKindChanged();
    void OnMoneyChanged();
    void OnPreRunChanged();
    void OnPeriodChanged();
    // Writes the options into the world; false (and the reason shown) when refused.
    bool ApplyNewGameOptions();
    void OnNext();
    void OnBack();

    static void RegisterPrefab();
};
