/*
 * Builds the settings window in code, fills it from the GameManager and carries the player's
 * changes back. The builder connects each control to a handler of the SettingsScreen component;
 * Start loads the values and then sets started, which Update and the slider and toggle handlers
 * wait for. Most handlers change the manager at once, while the quality and detail choices wait in
 * the component until Apply. RefreshTexts loads the controls from the stored state and
 * RefreshSwitches repaints them after an edit. Apply writes the preferences, notifies the globe
 * and HUD and destroys the window; Close only destroys it.
 */
#include "ui/SettingsScreen.h"

#include <fmt/format.h>

#include <string>

#include "actions/company/SetAutoReplacement.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/DistanceLabel.h"
#include "ui/RepeatStepper.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Row tops run from 84 for row 0 to 84 + 7 * 58 = 490 for row 7, which must stay above the buttons
// at the foot of the 640 high sheet.
constexpr float RowTop = 84;
constexpr float RowStep = 58;
constexpr engine::Vector2 SheetSize{900, 640};

float RowY(int row) { return RowTop + RowStep * static_cast<float>(row); }

// The two choices of a row, in one toggle group.
std::array<engine::Toggle*, 2> TwoChoices(GameObject& sheet, const char* name, int row, std::array<engine::Text*, 2>& captions) {
    // Each row gets a group object of its own, so choosing a distance unit leaves the trend row
    // alone.
    auto* group = UiKit::Node(sheet, std::string(name) + "Group")->AddComponent<engine::ToggleGroup>();
    std::array<engine::Toggle*, 2> toggles{};
    // The position in the array is also the option's stored value: RefreshTexts compares it with
    // the manager's value and OnIndex returns it. Swapping the two would change the meaning of
    // settings already saved.
    for (int i = 0; i < 2; ++i)
        toggles[static_cast<size_t>(i)] = DialogFrame::GroupToggle(
            sheet, fmt::format("{}{}", name, i),
            {DialogFrame::ControlX + static_cast<float>(i) * (DialogFrame::ChoiceWidth + Theme::Gap), RowY(row)}, *group,
            &captions[static_cast<size_t>(i)]);
    return toggles;
}

// Creates the window and fills the component's pointers, but leaves the texts and values to Start.
// The handlers are connected at the end, when all the controls they belong to exist.
GameObject* BuildSettingsScreen() {
    DialogFrame::Frame f = DialogFrame::Window("SettingsScreen", SheetSize);
    GameObject& sheet = *f.sheet;
    auto* screen = f.root->AddComponent<SettingsScreen>();
    screen->heading = f.heading;
    // The order here fixes both a row's height on the sheet and its text, since RefreshTexts gives
    // label n the entry "row_n". The controls below name their rows by the same numbers, 0 to 7,
    // so moving a row means changing all three.
    static constexpr const char* rowNames[] = {"MusicRow",   "SoundRow",  "DistanceRow", "TrendRow",
                                               "QualityRow", "DetailRow", "AutoAssignRow", "AutosaveRow"};
    for (int row = 0; row < 8; ++row)
        screen->rowLabels[static_cast<size_t>(row)] =
            DialogFrame::Label(sheet, rowNames[row], {Theme::Margin, RowY(row)},
                               {DialogFrame::ControlX - Theme::Margin - Theme::Gap, Theme::RowHeight}, Theme::BodySize,
                               Theme::Ink);

    // The slider starts after the 120 wide switch and two gaps, and takes the width that is left
    // up to two margins from the sheet's edge.
    const float sliderX = DialogFrame::ControlX + 120 + 2 * Theme::Gap;
    const float sliderWidth = SheetSize.x - sliderX - 2 * Theme::Margin;
    screen->musicSwitch = DialogFrame::Action(sheet, "MusicSwitch", {DialogFrame::ControlX, RowY(0)}, {120, Theme::RowHeight}, Theme::Teal);
    screen->musicSlider = DialogFrame::Slider(sheet, "MusicSlider", {sliderX, RowY(0)}, sliderWidth, 10);
    screen->soundSwitch = DialogFrame::Action(sheet, "SoundSwitch", {DialogFrame::ControlX, RowY(1)}, {120, Theme::RowHeight}, Theme::Teal);
    screen->soundSlider = DialogFrame::Slider(sheet, "SoundSlider", {sliderX, RowY(1)}, sliderWidth, 10);
    screen->distanceToggles = TwoChoices(sheet, "Distance", 2, screen->distanceCaptions);
    screen->secondToggles = TwoChoices(sheet, "Trend", 3, screen->secondCaptions);
    for (int level = 0; level < SettingsScreen::QualityLevels; ++level)
        screen->qualityButtons[static_cast<size_t>(level)] = DialogFrame::Choice(
            sheet, fmt::format("Quality{}", level),
            {DialogFrame::ControlX + static_cast<float>(level) * (DialogFrame::ChoiceWidth + Theme::Gap), RowY(4)});
    const float checkWidth = SheetSize.x - DialogFrame::ControlX - Theme::Margin;
    // The check box hands out its tick and caption through the last two arguments. Only those
    // change later, so the clickable part stays a local variable that is used once more, to
    // connect its handler.
    auto* detail = DialogFrame::CheckBox(sheet, "DetailCheckBox", {DialogFrame::ControlX, RowY(5)}, checkWidth,
                                         &screen->detailCheck, &screen->detailCaption);
    auto* autoAssign = DialogFrame::CheckBox(sheet, "AutoAssignCheckBox", {DialogFrame::ControlX, RowY(6)}, checkWidth,
                                             &screen->autoAssignCheck, &screen->autoAssignCaption);

    // The autosave stepper: minus, the interval, plus.
    auto* stepper = UiKit::Node(sheet, "AutosaveStepper")->AddComponent<RepeatStepper>();
    // From left to right the stepper takes a square button, a gap, the 240 wide value, a gap and
    // another square button; the plus button's x adds up exactly these widths.
    stepper->minusButton = DialogFrame::Action(sheet, "AutosaveMinus", {DialogFrame::ControlX, RowY(7)},
                                               {Theme::RowHeight, Theme::RowHeight}, Theme::Teal);
    screen->autosaveLabel = DialogFrame::Label(sheet, "AutosaveValue",
                                               {DialogFrame::ControlX + Theme::RowHeight + Theme::Gap, RowY(7)},
                                               {240, Theme::RowHeight}, Theme::BodySize, Theme::Ink);
    screen->autosaveLabel->SetAlignment(engine::TextAnchor::MiddleCenter);
    stepper->plusButton = DialogFrame::Action(sheet, "AutosavePlus",
                                              {DialogFrame::ControlX + Theme::RowHeight + 240 + 2 * Theme::Gap, RowY(7)},
                                              {Theme::RowHeight, Theme::RowHeight}, Theme::Teal);
    // The signs are set here and not in RefreshTexts because they are the same in every language.
    UiKit::Caption(*stepper->minusButton)->SetText("\u2212");
    UiKit::Caption(*stepper->plusButton)->SetText("+");
    // The limits are in place before RefreshTexts gives the stepper the stored interval.
    stepper->SetMinValue(SettingsScreen::AutosaveMin);
    stepper->SetMaxValue(SettingsScreen::AutosaveMax);
    screen->autosaveStepper = stepper;

    const float buttonY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
    screen->closeButton = DialogFrame::WayOut(sheet, "CloseButton");
    // The language list is another view of the settings, not their answer: a plain button.
    screen->languageButton = UiKit::Button(sheet, "LanguageButton", "");
    // Here y counts upwards from the top edge, while the DialogFrame helpers take it downwards,
    // hence the minus sign. The x of (900 - 240) / 2 = 330 centres the button.
    screen->languageButton->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {(SheetSize.x - 240) / 2, -buttonY},
                                                                {240, Theme::ButtonHeight});
    screen->applyButton = DialogFrame::Action(sheet, "ApplyButton", {SheetSize.x - Theme::Margin - 240, buttonY},
                                              {240, Theme::ButtonHeight}, Theme::Teal);

    screen->musicSwitch->onClick.AddListener(*screen, [screen] { screen->ToggleMusic(); });
    screen->soundSwitch->onClick.AddListener(*screen, [screen] { screen->ToggleSound(); });
    screen->musicSlider->onValueChanged.AddListener(*screen, [screen](float v) { screen->OnMusicSlider(v); });
    screen->soundSlider->onValueChanged.AddListener(*screen, [screen](float v) { screen->OnSoundSlider(v); });
    for (engine::Toggle* t : screen->distanceToggles)
        t->onValueChanged.AddListener(*screen, [screen](bool on) {
            // The toggle that goes off is ignored, so a change within the pair is handled once, by
            // the one that goes on.
            if (on) screen->OnDistanceUnitToggle();
        });
    for (engine::Toggle* t : screen->secondToggles)
        t->onValueChanged.AddListener(*screen, [screen](bool on) {
            if (on) screen->OnSecondOptionToggle();
        });
    // The level is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int level = 0; level < SettingsScreen::QualityLevels; ++level)
        screen->qualityButtons[static_cast<size_t>(level)]->onClick.AddListener(
            *screen, [screen, level] { screen->SelectQuality(level); });
    detail->onClick.AddListener(*screen, [screen] { screen->ToggleGraphicsDetail(); });
    autoAssign->onClick.AddListener(*screen, [screen] { screen->ToggleAutoAssign(); });
    stepper->onValueChanged.AddListener(*screen, [screen] { screen->OnAutosaveStep(); });
    screen->applyButton->onClick.AddListener(*screen, [screen] { screen->Apply(); });
    screen->closeButton->onClick.AddListener(*screen, [screen] { screen->Close(); });
    screen->languageButton->onClick.AddListener(*screen, [screen] { screen->OpenLanguagePicker(); });
    return f.root;
}

// The switch of music or sound, a choice: chosen while on.
void PaintSwitch(engine::Button* button, bool on, const TextTable* texts) {
    if (!button) return;
    UiKit::PaintChosen(button, on);
    // Without a text table the caption keeps what it shows; the colour above still tells on from
    // off.
    if (engine::Text* caption = UiKit::Caption(*button); caption && texts) caption->SetText(texts->Get(on ? "on" : "off"));
}

// Gives the position of the first toggle that is on, or 0 when neither is on or both are missing,
// so the result is a valid option value in every case.
int OnIndex(const std::array<engine::Toggle*, 2>& toggles) {
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i] && toggles[i]->isOn()) return static_cast<int>(i);
    return 0;
}

}  // namespace

void SettingsScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildSettingsScreen); }

// RefreshTexts has to come first: it loads the texts, slider positions and working choices that
// RefreshSwitches paints from. started is set last, so changes reported while the controls are
// being filled are not taken for the player's. Without a manager it stays false, and keys, sliders
// and choice toggles do nothing.
void SettingsScreen::Start() {
    if (!manager) FindManager();
    if (!manager) {
        engine::Debug::LogError("settings: no world state");
        return;
    }
    RefreshTexts();
    RefreshSwitches();
    started = true;
}

void SettingsScreen::Update() {
    if (!started) return;
    // Confirm stores and closes like the apply button, Cancel closes without storing. One key is
    // read per call, so only one of them can run on the window.
    if (const auto key = DialogFrame::KeyPressed(*this); key == DialogFrame::Key::Confirm)
        Apply();
    else if (key == DialogFrame::Key::Cancel)
        Close();
}

// Does more than set texts: it also puts the controls back to the manager's values and resets
// chosenQuality and detailChoice, so calling it during an edit drops those two unsaved choices.
// The manager must be present, as it is not checked here.
void SettingsScreen::RefreshTexts() {
    texts_ = TextTable::ForLanguage(TextsAsset, TablePrefix, manager->language);
    if (texts_) {
        // Skips a control that does not exist, so a window with only some of the controls can
        // still be filled.
        const auto put = [this](engine::Text* t, const std::string& key) {
            if (t) t->SetText(texts_->Get(key));
        };
        put(heading, "heading");
        for (size_t row = 0; row < rowLabels.size(); ++row) put(rowLabels[row], fmt::format("row_{}", row));
        put(distanceCaptions[0], "unit_km");
        put(distanceCaptions[1], "unit_miles");
        put(secondCaptions[0], "trend_month");
        put(secondCaptions[1], "trend_year");
        for (size_t level = 0; level < qualityButtons.size(); ++level)
            if (qualityButtons[level]) put(UiKit::Caption(*qualityButtons[level]), fmt::format("quality_{}", level));
        put(detailCaption, "detail");
        put(autoAssignCaption, "auto_assign");
        if (applyButton) put(UiKit::Caption(*applyButton), "apply");
        if (closeButton) put(UiKit::Caption(*closeButton), "close");
        if (languageButton) put(UiKit::Caption(*languageButton), "language");
    }
    for (size_t i = 0; i < 2; ++i) {
        // A stored value of 1 turns the second toggle on and the first off. Both are set without
        // notifying, which keeps the press sound and the handlers out of a refresh.
        if (distanceToggles[i]) distanceToggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == manager->optionValuePrimary);
        if (secondToggles[i]) secondToggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == manager->optionValueSecondary);
    }
    // Set from the data without notifying, so that refreshing never reads as the player's drag.
    if (musicSlider) musicSlider->SetValueWithoutNotify(manager->musicOn != 0 ? manager->musicVolume * 10 : 0);
    // Sound that is off shows 0, but soundVolume keeps its level: 0.6 shows as 6 while on, as 0
    // while off, and as 6 again once switched back on.
    if (soundSlider) soundSlider->SetValueWithoutNotify(manager->soundOn != 0 ? manager->soundVolume * 10 : 0);
    chosenQuality = manager->qualityLevel;
    if (autosaveStepper) {
        autosaveStepper->SetValue(manager->autosaveInterval);
        autosaveStepper->RefreshButtons();
    }
    ShowAutosave();
    // The detail choice has no field in the manager, so it is read from the preferences, where
    // Apply writes it as 1 or 0.
    detailChoice = PlayerPrefs::GetInt(PrefKey::GraphicsDetail, PrefKey::GraphicsDetailDefault) != 0;
}

// Repaints everything from the current state and changes no setting, so each handler can call it
// after its edit.
void SettingsScreen::RefreshSwitches() {
    if (!manager) return;
    const TextTable* texts = texts_ ? &*texts_ : nullptr;
    // The switch shows on only if the flag is set and the slider is above zero; music that is on
    // with a stored volume of 0 is painted as off.
    PaintSwitch(musicSwitch, manager->musicOn != 0 && musicSlider && musicSlider->value() != 0, texts);
    PaintSwitch(soundSwitch, manager->soundOn != 0 && soundSlider && soundSlider->value() != 0, texts);
    // Compares with the working choice and not the manager's level, so a press is visible before
    // Apply.
    for (size_t level = 0; level < qualityButtons.size(); ++level)
        DialogFrame::PaintChoice(qualityButtons[level], static_cast<int>(level) == chosenQuality);
    for (size_t i = 0; i < 2; ++i) {
        DialogFrame::PaintToggle(distanceToggles[i], distanceCaptions[i]);
        DialogFrame::PaintToggle(secondToggles[i], secondCaptions[i]);
    }
    if (detailCheck) detailCheck->SetActive(detailChoice);
    // Read from the company each time, so the tick shows what the action left there and not what
    // was asked for.
    if (autoAssignCheck) autoAssignCheck->SetActive(manager->companies[GameConstants::PlayerCompany].autoAssign == 1);
}

void SettingsScreen::ToggleMusic() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    if (manager->musicOn != 0) {
        // Only the flag and the playback change. musicVolume keeps its level, and the other branch
        // brings it back to the slider: 0.7 returns as 7.
        manager->musicOn = 0;
        manager->PauseMusic();
        // Set without notifying, since OnMusicSlider itself calls this method when the slider
        // reaches 0.
        if (musicSlider) musicSlider->SetValueWithoutNotify(0);
    } else {
        manager->musicOn = 1;
        manager->PlayMusic();
        if (musicSlider) musicSlider->SetValueWithoutNotify(manager->musicVolume * 10);
    }
    RefreshSwitches();
}

void SettingsScreen::ToggleSound() {
    if (!manager) return;
    // Requested before the flag flips, so the press that turns the sound off is still made with
    // soundOn set.
    manager->PlaySound(SoundId::Press);
    manager->soundOn = manager->soundOn != 0 ? 0 : 1;
    if (soundSlider) soundSlider->SetValueWithoutNotify(manager->soundOn != 0 ? manager->soundVolume * 10 : 0);
    RefreshSwitches();
}

// Treats the slider as volume and switch in one: reaching 0 turns the music off, leaving 0 turns
// it on, and any other move while it is on only changes the volume.
void SettingsScreen::OnMusicSlider(float value) {
    if (!started || !manager) return;
    if (manager->musicOn != 0 && value == 0) {
        // Returns before musicVolume is written, so the last level above zero survives. Dragging
        // from 3 to 0 leaves 0.3, and the switch later puts the slider back at 3.
        ToggleMusic();
        return;
    }
    if (manager->musicOn == 0 && value > 0) {
        manager->musicOn = 1;
        // The slider counts in tenths, so 7 becomes a volume of 0.7; RefreshTexts multiplies by 10
        // for the way back.
        manager->musicVolume = value / 10;
        manager->PlayMusic();
    } else if (manager->musicOn != 0) {
        manager->musicVolume = value / 10;
    }
    // Passes the level to the music that is playing, so the drag is heard at once. With no source,
    // the level is just kept in the manager.
    if (manager->musicSource) manager->musicSource->SetVolume(manager->musicVolume);
    RefreshSwitches();
}

void SettingsScreen::OnSoundSlider(float value) {
    if (!started || !manager) return;
    if (value == 0) {
        // Clears the flag only. soundVolume keeps the last level above zero, which ToggleSound
        // shows again when it turns the sound back on.
        manager->soundOn = 0;
    } else {
        manager->soundOn = 1;
        manager->soundVolume = value / 10;
    }
    RefreshSwitches();
}

void SettingsScreen::OnDistanceUnitToggle() {
    if (!started || !manager) return;
    manager->PlaySound(SoundId::Press);
    // The new unit is in the manager from here on, but this window has the distance labels
    // refreshed only in Apply.
    manager->optionValuePrimary = OnIndex(distanceToggles);
}

void SettingsScreen::OnSecondOptionToggle() {
    if (!started || !manager) return;
    manager->PlaySound(SoundId::Press);
    manager->optionValueSecondary = OnIndex(secondToggles);
}

// Keeps the choice in the window; the globe is redrawn only in Apply. Pressing the chosen level
// again changes nothing and returns early.
void SettingsScreen::SelectQuality(int level) {
    if (level == chosenQuality) return;
    chosenQuality = level;
    RefreshSwitches();
}

void SettingsScreen::ToggleGraphicsDetail() {
    detailChoice = !detailChoice;
    RefreshSwitches();
}

// Changes the company through an action and not by writing the field. It takes effect at once, and
// Apply has nothing to store for it. Any value other than 1 counts as off, so a press then asks
// for on.
void SettingsScreen::ToggleAutoAssign() {
    if (!manager) return;
    const bool on = manager->companies[GameConstants::PlayerCompany].autoAssign == 1;
    actions::Perform(*manager, SetAutoReplacement{!on});
    RefreshSwitches();
}

void SettingsScreen::OnAutosaveStep() {
    if (!manager || !autosaveStepper) return;
    // The interval applies from the next read of the manager; the preference follows in Apply.
    manager->autosaveInterval = autosaveStepper->Value();
    ShowAutosave();
}

void SettingsScreen::ShowAutosave() {
    if (!autosaveLabel || !manager) return;
    // Without a text table the pattern is just "{0}", so an interval of 3 shows as "3" with no
    // unit.
    const std::string format = texts_ ? texts_->Get("autosave_months") : std::string("{0}");
    autosaveLabel->SetText(TextTable::Insert(format, {std::to_string(manager->autosaveInterval)}));
}

// The handlers have already put most values in the manager, so this mainly copies them to the
// preferences. Only the quality and detail choices take effect here for the first time.
void SettingsScreen::Apply() {
    if (!manager) return;
    PlayerPrefs::SetInt(PrefKey::SoundOn, manager->soundOn);
    PlayerPrefs::SetFloat(PrefKey::SoundVolume, manager->soundVolume);
    PlayerPrefs::SetInt(PrefKey::MusicOn, manager->musicOn);
    PlayerPrefs::SetFloat(PrefKey::MusicVolume, manager->musicVolume);
    PlayerPrefs::SetInt(PrefKey::OptionValuePrimary, manager->optionValuePrimary);
    PlayerPrefs::SetInt(PrefKey::OptionValueSecondary, manager->optionValueSecondary);
    PlayerPrefs::SetInt(PrefKey::AutosaveInterval, manager->autosaveInterval);
    // The route detail is the globe's quality level: the arcs are drawn again at the new level.
    if (chosenQuality != manager->qualityLevel) {
        // The manager gets the level before the messages go out, because they carry no value and
        // their receivers can only look it up. An unchanged level skips the redraw altogether.
        manager->qualityLevel = chosenQuality;
        PlayerPrefs::SetInt(PrefKey::QualityLevel, chosenQuality);
        GlobalRegistry::Send(GlobalRegistry::globeMap, "RefreshRoutes");
        GlobalRegistry::Send(GlobalRegistry::gameHud, "ShowQualityButtons");
    }
    DistanceLabel::RefreshAll();
    PlayerPrefs::SetInt(PrefKey::GraphicsDetail, detailChoice ? 1 : 0);
    // The preference above is written first for the same reason: the message does not carry the
    // choice. It is sent on every Apply, changed or not.
    GlobalRegistry::Send(GlobalRegistry::globeMap, "ApplyGlobeMaterial");
    // One save after the last Set call covers all the values written above.
    PlayerPrefs::Save();
    manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

// The quality and detail choices vanish with the component, while volumes, switches, unit, trend
// and interval stay in the manager as edited. A missing manager only costs the sound, so the
// window can still be closed.
void SettingsScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

void SettingsScreen::OpenLanguagePicker() {
    if (manager) manager->PlaySound(SoundId::Select);
    OpenScreen(LanguagePickerPath);
}

void SettingsScreen::LogPress() { engine::Debug::Log("settings: button pressed"); }

// Lets methods be called by name through a message. The table is built on the first call and
// shared by all instances, and it includes the base class's entries, which would otherwise be lost
// to this override. The strings are the names senders use, so renaming a method must leave its
// string as it is.
const engine::MessageTable& SettingsScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<SettingsScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("ToggleMusic", &SettingsScreen::ToggleMusic)
                                                  .On("ToggleSound", &SettingsScreen::ToggleSound)
                                                  .On("SelectQuality", &SettingsScreen::SelectQuality)
                                                  .On("ToggleGraphicsDetail", &SettingsScreen::ToggleGraphicsDetail)
                                                  .On("ToggleAutoAssign", &SettingsScreen::ToggleAutoAssign)
                                                  .On("Apply", &SettingsScreen::Apply)
                                                  .On("LogPress", &SettingsScreen::LogPress);
    return table;
}
