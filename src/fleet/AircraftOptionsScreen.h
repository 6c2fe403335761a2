#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class Graphic;
class Text;
}  // namespace engine

// One option of the options screen: its icon, name, description and cost. A
// row that is chosen and can still be changed is drawn in the chosen look; an
// option the aircraft already has is drawn like one not chosen.
class AircraftOptionRow : public ScreenBase {
public:
    engine::Graphic* iconGraphic = nullptr;
    engine::Button* button = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Text* costText = nullptr;
    int32_t index = 0;
    int32_t selected = 0;
    // The icon's tint and the row's face, [0] not chosen and [1] chosen.
    std::array<engine::Color, 2> colours{};
    std::array<engine::Color, 2> faces{};

    void Awake() override;
    void ShowTexts(const TextTable& texts);
    void ShowState();
    void SetIndex(int32_t i, const TextTable& texts) {
        index = i;
        ShowTexts(texts);
    }
    void SetSelected(int32_t s) {
        selected = s;
        ShowState();
    }
    int32_t GetSelected() const { return selected; }
};

// The performance options of an aircraft being bought (the next button opens
// the order panel over this screen) or of one the player owns (the apply
// button fits what it lacks, paid at once).
class AircraftOptionsScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "fleet/AircraftOptionsScreen";
    static constexpr std::string_view TablePrefix = "AircraftOptions";
    static constexpr std::string_view AircraftDetailPath = "fleet/AircraftDetailScreen";
    static constexpr int HelpTopic = 11;

    TextTable textTable;
    std::array<AircraftOptionRow*, 4> rows{};
    std::array<engine::Text*, 4> captionTexts{};
    engine::Text* totalText = nullptr;
    engine::Text* captionE = nullptr;
    engine::Text* titleText = nullptr;
    engine::Button* nextButton = nullptr;
    std::array<engine::Button*, 2> tutorialLockedButtons{};
    int32_t costUnit = 0;

    void Start() override;
    void Refresh();
    void Recalculate();
    void OnRowClicked(int row);
    void OnNextButton();
    void OnBackButton();
    void OnCloseButton();
    void OnHelpButton();
    void OnMessageYes() override;
    void OnMessageClosed() override;
    void ApplyToAircraft();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    bool Existing();
};
