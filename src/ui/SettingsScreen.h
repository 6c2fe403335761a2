#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine
class RepeatStepper;

// The settings of the world scene, opened from the status bar's menu: music
// and sound switches and volumes, the distance unit, the month trends are
// compared against, the route detail of the globe (three levels), the globe's
// surface detail, automatic replacement of the player's overdue aircraft and
// the autosave interval. Switches and sliders act on the running audio at
// once; Apply stores everything and closes. Closed without Apply, the changes
// last for this run of the game only.
class SettingsScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::Settings;
    static constexpr std::string_view TablePrefix = "Settings";
    static constexpr std::string_view TextsAsset = "strings/texts";
    static constexpr std::string_view LanguagePickerPath = "ui/LanguagePicker";
    static constexpr int QualityLevels = 3;
    static constexpr int AutosaveMin = 1;
    static constexpr int AutosaveMax = 12;

    engine::Text* heading = nullptr;
    std::array<engine::Text*, 8> rowLabels{};
    engine::Button* musicSwitch = nullptr;
    engine::Button* soundSwitch = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    std::array<engine::Toggle*, 2> distanceToggles{};
    std::array<engine::Toggle*, 2> secondToggles{};
    std::array<engine::Text*, 2> distanceCaptions{};
    std::array<engine::Text*, 2> secondCaptions{};
    std::array<engine::Button*, QualityLevels> qualityButtons{};
    engine::GameObject* detailCheck = nullptr;
    engine::Text* detailCaption = nullptr;
    engine::GameObject* autoAssignCheck = nullptr;
    engine::Text* autoAssignCaption = nullptr;
    RepeatStepper* autosaveStepper = nullptr;
    engine::Text* autosaveLabel = nullptr;
    engine::Button* applyButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* languageButton = nullptr;

    // Working values until Apply.
    int chosenQuality = 1;
    bool detailChoice = true;
    bool started = false;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void RefreshTexts();
    void RefreshSwitches();
    void ToggleMusic();
    void ToggleSound();
    void OnMusicSlider(float value);
    void OnSoundSlider(float value);
    void OnDistanceUnitToggle();
    void OnSecondOptionToggle();
    void SelectQuality(int level);
    void ToggleGraphicsDetail();
    void ToggleAutoAssign();
    void OnAutosaveStep();
    void Apply();
    // Leaves without storing: what changed lasts for this run only.
    void Close();
    // The language is chosen in its own window, over this one.
    void OpenLanguagePicker();
    void LogPress();

    static void RegisterPrefab();

private:
    void ShowAutosave();
    std::optional<TextTable> texts_;
};
