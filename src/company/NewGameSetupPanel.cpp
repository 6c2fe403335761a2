/*
 * Lays out the new-game sheet and keeps one NewGameOptions in step with its steppers and period
 * picker. Each control's handler copies its value into the options and calls Refresh, which
 * rewrites the value texts. Cash is the exception: it goes straight into the world through
 * SetStartingCash and is read back from there for display. Next passes the options to
 * NewGameOptions, and onConfirm runs only when they are accepted.
 */
#include "company/NewGameSetupPanel.h"

#include <fmt/format.h>

#include "actions/company/SetStartingCash.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/RepeatStepper.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TitleFlow.h"
#include "ui/TouchScroller.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{900, 660};
constexpr float RowTop = 84;
constexpr float RowStep = 58;
constexpr float ValueWidth = 300;

// Row 0 lies at 84 and row 5 at 84 + 5 x 58 = 374, measured down from the top of the sheet.
float RowY(int row) { return RowTop + RowStep * static_cast<float>(row); }

// A label, then minus, the value and plus.
RepeatStepper* StepperRow(GameObject& sheet, const char* name, float y, engine::Text*& label, engine::Text*& value) {
    // The label and the value go back to the caller through the reference parameters, and the
    // stepper is the return value. All pieces are made on the sheet itself, under names that start
    // with the given name; Build relies on those names to find them again.
    label = DialogFrame::Label(sheet, fmt::format("{}Label", name), {Theme::Margin, y}, {DialogFrame::ControlX - 40,
                               Theme::RowHeight}, Theme::BodySize, Theme::Ink);
    auto* stepper = UiKit::Node(sheet, fmt::format("{}Stepper", name))->AddComponent<RepeatStepper>();
    stepper->enableRepeat = true;
    stepper->minusButton = DialogFrame::Action(sheet, fmt::format("{}Minus", name), {DialogFrame::ControlX, y},
                                               {Theme::RowHeight, Theme::RowHeight}, Theme::Teal);
    value = DialogFrame::Label(sheet, fmt::format("{}Value", name), {DialogFrame::ControlX + Theme::RowHeight + Theme::Gap, y},
                               {ValueWidth, Theme::RowHeight}, Theme::BodySize, Theme::Ink);
    value->SetAlignment(engine::TextAnchor::MiddleCenter);
    value->SetFontStyle(engine::FontStyle::Bold);
    stepper->plusButton = DialogFrame::Action(sheet, fmt::format("{}Plus", name),
                                              {DialogFrame::ControlX + Theme::RowHeight + ValueWidth + 2 * Theme::Gap, y},
                                              {Theme::RowHeight, Theme::RowHeight}, Theme::Teal);
    UiKit::Caption(*stepper->minusButton)->SetText("\u2212");
    UiKit::Caption(*stepper->plusButton)->SetText("+");
    return stepper;
}

GameObject* Build() {
    DialogFrame::Frame frame = DialogFrame::Window("NewGameSetupPanel", SheetSize);
    auto* panel = frame.root->AddComponent<NewGameSetupPanel>();
    GameObject& sheet = *frame.sheet;
    panel->heading = frame.heading;
    using P = NewGameSetupPanel;
    // Entry s of both arrays describes stepper s, so their order must match the indexes the panel
    // uses for its steppers. The row is separate from the index: PreRun is entry 3 but sits on row
    // 4, below Money on row 3.
    const char* names[] = {"Rivals", "Scenario", "StartKind", "PreRun", "Money"};
    const int rows[] = {0, 1, 2, 4, 3};
    for (int s = 0; s < P::StepperCount; ++s)
        panel->steppers[static_cast<size_t>(s)] = StepperRow(sheet, names[s], RowY(rows[s]),
                                                             panel->labels[static_cast<size_t>(s)],
                                                             panel->values[static_cast<size_t>(s)]);
    panel->rivalNote = DialogFrame::Label(sheet, "RivalNote",
                                          {DialogFrame::ControlX + 2 * Theme::RowHeight + ValueWidth + 3 * Theme::Gap, RowY(0)},
                                          {120, Theme::RowHeight}, Theme::SmallSize, Theme::Ink);
    // The custom start's rows show only for a custom start.
    GameObject* custom = UiKit::Node(sheet, "CustomStart");
    // Moves the eight visible pieces of the two rows under one node, so that Refresh can show or
    // hide them with a single call. The nodes that hold the steppers stay on the sheet and are not
    // switched off with them.
    for (const char* part : {"Money", "PreRun"})
        for (const char* piece : {"Label", "Minus", "Value", "Plus"})
            if (engine::Transform* t = sheet.transform().Find(fmt::format("{}{}", part, piece)))
                t->SetParent(&custom->transform(), true);
    panel->customPanel = custom;

    // The steppers filled labels 0 to 4; 5, 6 and 7 are the period, Next and Back, in the order of
    // the keys in SetLabels.
    panel->labels[5] = DialogFrame::Label(sheet, "PeriodLabel", {Theme::Margin, RowY(5) + 12}, {400, Theme::RowHeight},
                                          Theme::BodySize, Theme::Ink);
    panel->periodText = DialogFrame::Label(sheet, "PeriodValue", {SheetSize.x - Theme::Margin - 300, RowY(5) + 12},
                                           {300, Theme::RowHeight}, Theme::BodySize, Theme::Ink);
    panel->periodText->SetAlignment(engine::TextAnchor::MiddleRight);
    panel->periodText->SetFontStyle(engine::FontStyle::Bold);
    GameObject* picker = UiKit::Node(sheet, "PeriodPicker");
    // The picker is placed by its centre, at 84 + 6 x 58 + 40 = 472 below the top of the sheet.
    picker->rectTransform()->Place({0.5f, 1}, {0.5f, 0.5f}, {0, -(RowY(6) + 40)}, {TouchScroller::TrackWidth + 48, 60});
    panel->period = TouchScroller::Build(*picker);

    // Sits one button height and one margin above the bottom buttons.
    panel->refusalText = DialogFrame::Label(sheet, "Refusal", {Theme::Margin, SheetSize.y - 2 * Theme::Margin - 2 * Theme::ButtonHeight},
                                            {SheetSize.x - 2 * Theme::Margin, Theme::ButtonHeight}, Theme::SmallSize, Theme::Bad);
    const float buttonY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
    engine::Button* back = DialogFrame::WayOut(sheet, "BackButton");
    engine::Button* next = DialogFrame::Action(sheet, "NextButton", {SheetSize.x - Theme::Margin - 240, buttonY},
                                               {240, Theme::ButtonHeight}, Theme::PrimaryFace);
    panel->labels[6] = UiKit::Caption(*next);
    // These two listeners are added while building, before Start has looked for a manager, so both
    // handlers check for it themselves.
    back->onClick.AddListener(*panel, [panel] { panel->OnBack(); });
    next->onClick.AddListener(*panel, [panel] { panel->OnNext(); });
    DialogFrame::Answers(sheet, {next}, {back});
    panel->labels[7] = UiKit::Caption(*back);
    return frame.root;
}

}  // namespace

void NewGameSetupPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

void NewGameSetupPanel::Start() {
    // Without a manager the stepper and picker listeners are never added. Their handlers rely on
    // this and use the manager unchecked.
    if (!manager) FindManager();
    if (!manager) return;
    // The table comes first, since the three calls at the end all read texts from it. SetDefaults
    // must run before Refresh, which shows the options and the cash it sets.
    table = ScreenTexts::Load(TablePrefix, manager->language);
    auto& s = steppers;
    s[Rivals]->onValueChanged.AddListener(*this, [this] { OnRivalsChanged(); });
    s[Scenario]->onValueChanged.AddListener(*this, [this] { OnScenarioChanged(); });
    s[StartKind]->onValueChanged.AddListener(*this, [this] { OnStartKindChanged(); });
    s[PreRun]->onValueChanged.AddListener(*this, [this] { OnPreRunChanged(); });
    s[Money]->onValueChanged.AddListener(*this, [this] { OnMoneyChanged(); });
    period->onChanged.AddListener(*this, [this] { OnPeriodChanged(); });
    SetDefaults();
    SetLabels();
    Refresh();
}

void NewGameSetupPanel::SetDefaults() {
    // Starts from the struct's own defaults, so the opening values are kept in one place. The
    // helper sets the range before the value, so that the value meets its new limits.
    options = NewGameOptions{};
    auto set = [](RepeatStepper* s, int value, int min, int max) {
        s->SetMinValue(min);
        s->SetMaxValue(max);
        s->SetValue(value);
        s->RefreshButtons();
    };
    set(steppers[Rivals], options.rivalCount, NewGameOptions::MinRivals, NewGameOptions::MaxRivals);
    set(steppers[Scenario], options.scenarioChoice, 0, NewGameOptions::MaxScenario);
    set(steppers[StartKind], options.customStart, 0, 1);
    set(steppers[PreRun], options.preRunYears, 0, options.PreRunLimit());
    set(steppers[Money], options.moneyStep, 0, NewGameOptions::MaxMoneyStep);
    // The period follows the picker from its first position on, so the two never disagree.
    options.startDecade = static_cast<int>(period->GetStepX());
    options.endDecade = static_cast<int>(period->GetStepY());
    rivalNote->SetText(fmt::format("{}{}", table.Get("rival_note"), NewGameOptions::MaxRivals));
    // Puts the cash of step 0, 300,000, into the world, because the money row shows the company's
    // balance and not the step.
    actions::Perform(*manager, SetStartingCash{NewGameOptions::StartingCash(0)});
}

void NewGameSetupPanel::SetLabels() {
    static constexpr std::string_view keys[] = {"rivals", "setting", "start", "prerun", "money", "period", "next", "back"};
    // Keys and labels are matched by position, so a new label needs a key at the same index. An
    // empty slot is skipped.
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(table.Get(keys[i]));
    heading->SetText(table.Get("heading"));
}

void NewGameSetupPanel::Refresh() {
    values[Rivals]->SetText(std::to_string(options.rivalCount));
    // Anything other than 0 or 1 shows the third setting.
    values[Scenario]->SetText(table.Get(options.scenarioChoice == 0   ? "setting_0"
                                        : options.scenarioChoice == 1 ? "setting_1"
                                                                      : "setting_2"));
    values[StartKind]->SetText(table.Get(options.customStart == 1 ? "start_custom" : "start_standard"));
    customPanel->SetActive(options.customStart == 1);
    // Only exactly 1 takes the singular; 0 takes the plural text.
    values[PreRun]->SetText(fmt::format("{}{}", options.preRunYears,
                                        table.Get(options.preRunYears == 1 ? "year_one" : "year_many")));
    // Read from the company's balance, so a change of the money step must be performed as an
    // action before this runs.
    values[Money]->SetText(fmt::format("{}{}", table.Get("money_prefix"),
                                       NumberFormat::FormatMoney(manager->companyMoney[GameConstants::PlayerCompany])));
    periodText->SetText(fmt::format("{}{}{}", options.StartYear(), table.Get("period_separator"), options.EndYear()));
}

void NewGameSetupPanel::OnRivalsChanged() {
    options.rivalCount = steppers[Rivals]->Value();
    Refresh();
}

void NewGameSetupPanel::OnScenarioChanged() {
    options.scenarioChoice = steppers[Scenario]->Value();
    Refresh();
}

void NewGameSetupPanel::OnStartKindChanged() {
    options.customStart = steppers[StartKind]->Value();
    // The money stepper may still hold a step chosen earlier, so its cash is written again when
    // the row appears: step 5 gives 800,000.
    if (options.customStart == 1) OnMoneyChanged();
    Refresh();
}

void NewGameSetupPanel::OnMoneyChanged() {
    options.moneyStep = steppers[Money]->Value();
    actions::Perform(*manager, SetStartingCash{NewGameOptions::StartingCash(options.moneyStep)});
    Refresh();
}

void NewGameSetupPanel::OnPreRunChanged() {
    options.preRunYears = steppers[PreRun]->Value();
    Refresh();
}

void NewGameSetupPanel::OnPeriodChanged() {
    // Both decades must be stored before PreRunLimit is asked, since it works from them. With a
    // pre-run of 25 years, moving the period to decades 2 to 4 lowers the limit from 30 to 19, and
    // the stepper and the option both end at 19.
    options.startDecade = static_cast<int>(period->GetStepX());
    options.endDecade = static_cast<int>(period->GetStepY());
    // A shorter period lowers the pre-run's limit, and the pre-run with it.
    RepeatStepper* preRun = steppers[PreRun];
    preRun->SetMaxValue(options.PreRunLimit());
    if (preRun->Value() > options.PreRunLimit()) preRun->SetValue(options.PreRunLimit());
    preRun->RefreshButtons();
    // Taken from the stepper after the cut, so the option equals what the stepper holds.
    options.preRunYears = preRun->Value();
    Refresh();
}

bool NewGameSetupPanel::ApplyNewGameOptions() {
    const std::string refused = NewGameOptions::ApplyNewGameOptions(*manager, options);
    // Written on success as well, where the empty text clears an earlier refusal.
    refusalText->SetText(refused);
    return refused.empty();
}

void NewGameSetupPanel::OnNext() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    // A refusal keeps the panel open with its reason shown, and onConfirm is not called. The press
    // sound has been asked for by then either way.
    if (!ApplyNewGameOptions()) return;
    if (onConfirm) onConfirm();
}

void NewGameSetupPanel::OnBack() {
    if (manager) manager->PlaySound(SoundId::Close);
    // Leaving works without a manager, and does nothing more when there is no title flow.
    if (TitleFlow* flow = TitleFlow::instance()) flow->ReturnToTitle();
}
