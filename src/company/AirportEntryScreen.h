#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "company/AirportStepperPanel.h"
#include "state/TextTable.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The player's slots at the selected airport: a held minus or plus, or the
// maximum, sets how many slots to take (up to 20 at once) or give up (never
// those its flights use); the confirm writes them. The first entry at an
// airport also sets up check-in, handling and the cargo terminal as three
// switches say, remembered for the next first entry. In the tutorial the
// entry is preset and only the confirm works. The bounds and the writes are
// AirportSlotRules'.
class AirportEntryScreen : public AirportStepperPanel {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportEntry;
    static constexpr std::string_view TablePrefix = "AirportEntry";

    // ---- the prefab's parts ----
    engine::Text* captionA = nullptr;  // the heading
    engine::Text* captionB = nullptr;
    engine::Text* airportText = nullptr;
    engine::Text* quantityText = nullptr;
    engine::Button* maxButton = nullptr;
    engine::Button* tutorialLockedButton = nullptr;  // the way out, locked in the tutorial
    engine::GameObject* limitMarker = nullptr;
    engine::Text* limitText = nullptr;
    engine::Text* captionC = nullptr;
    engine::GameObject* switchPanel = nullptr;
    std::array<engine::Button*, 3> switchButtons{};
    std::array<engine::GameObject*, 3> switchMarks{};  // shown while the switch is on
    std::array<engine::Text*, 3> switchLabels{};
    engine::Text* captionD = nullptr;
    engine::Text* totalText = nullptr;
    engine::Text* captionE = nullptr;
    engine::Text* feeText = nullptr;
    engine::Button* confirmButton = nullptr;

    // ---- state ----
    int airport = -1;
    int32_t currentSlots = 0;
    int32_t quantity = 0;
    std::array<bool, 3> switches{};
    // The confirm does nothing while this is not 0; the confirm button clears it.
    int32_t confirmLock = 0;
    TextTable strings;

    void Start() override;
    void OnMaxButton();
    void ToggleSwitch(int position);
    void OnConfirmButton();
    void Confirm();
    void Close();
    bool AnySwitchOn() const;
    void RefreshStepper();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

protected:
    bool StepBy(int direction) override;
    bool HoldAllowed() const override;

private:
    bool TutorialAtEntry() const;
    void FillTexts();
    void ShowSwitch(int position);
};
