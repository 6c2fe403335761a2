/*
 * Builds the options screen in code and runs it for a new order or an owned aircraft. The choice
 * itself lives in GameManager::order: a click passes through AircraftOptionChoice::Toggle into
 * that block, and Recalculate then redraws the rows and the total from it. Start loads the texts
 * and calls Refresh, which sets up locks and costs. For a new order the next button opens the
 * order panel; for an owned aircraft it asks a question, and the yes answer fits the options
 * through an action.
 */
#include "fleet/AircraftOptionsScreen.h"

#include <string>

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/AircraftOptionChoice.h"
#include "fleet/AircraftOrder.h"
#include "fleet/AircraftOrderPanel.h"
#include "fleet/AircraftPurchaseScreen.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/FleetLayout.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using Choice = AircraftOptionChoice::Choice;

namespace {

constexpr engine::Color ChosenName{242.0f / 255.0f, 101.0f / 255.0f, 34.0f / 255.0f, 1.0f};
// Rows are 84 high and 92 apart; the larger step of 120 before the last one leaves a place for
// ExtraCaption at -62.
constexpr float RowY[4] = {176, 84, -8, -128};
// The glyph of each option's icon: faster and farther, faster, both, farther.
constexpr const char* RowGlyphs[4] = {"\u2708", "\u00bb", "\u2605", "+"};

AircraftOptionRow* BuildRow(GameObject& sheet, int i) {
    engine::Button* button = FleetLayout::ButtonAt(sheet, fmt::format("Row{}", i), "", {0, RowY[i]}, {1100, 84});
    GameObject& o = button->gameObject();
    auto* row = o.AddComponent<AircraftOptionRow>();
    row->button = button;
    constexpr float iconX = -500, iconSize = 60, textWidth = 640;
    // The name and its line start a gap to the right of the icon.
    constexpr float textX = iconX + iconSize / 2 + Theme::Gap + textWidth / 2;
    engine::Image* icon = FleetLayout::Face(o, "Icon", {iconX, 0}, {iconSize, iconSize}, Theme::Teal, iconSize / 2);
    UiKit::Label(icon->gameObject(), "Glyph", RowGlyphs[i], Theme::ButtonSize, Theme::OnDark)
        ->SetFontStyle(engine::FontStyle::Bold);
    row->iconGraphic = icon;
    row->nameText = FleetLayout::Label(o, "Name", {textX, 16}, {textWidth, 34}, Theme::BodySize + 2, Theme::DarkGray,
                                       engine::TextAnchor::MiddleLeft);
    row->nameText->SetFontStyle(engine::FontStyle::Bold);
    row->descriptionText = FleetLayout::Label(o, "Description", {textX, -18}, {textWidth, 30}, Theme::SmallSize,
                                              Theme::DarkGray, engine::TextAnchor::MiddleLeft);
    row->costText = FleetLayout::Label(o, "Cost", {400, 0}, {240, 40}, Theme::BodySize + 2, Theme::Ink,
                                       engine::TextAnchor::MiddleRight);
    row->costText->SetFontStyle(engine::FontStyle::Bold);
    // The index picks the row's texts in ShowTexts, so it must match the row numbers that
    // AircraftOptionChoice uses.
    row->index = i;
    return row;
}

// Labels are created without their final texts, which Start fills in. Start, Refresh and
// Recalculate rely on the pointers stored here, so a widget removed from this function must also
// go from them.
GameObject* BuildOptionsScreen() {
    const FleetLayout::Frame frame = FleetLayout::ScreenFrame("AircraftOptionsScreen");
    GameObject* root = frame.root;
    GameObject* sheet = frame.sheet;
    auto* screen = root->AddComponent<AircraftOptionsScreen>();
    screen->titleText = frame.heading;
    engine::Button* close = frame.close;
    engine::Button* help = frame.help;
    close->onClick.AddListener(*screen, [screen] { screen->OnCloseButton(); });
    help->onClick.AddListener(*screen, [screen] { screen->OnHelpButton(); });
    screen->captionTexts[0] =
        FleetLayout::Label(*sheet, "Subtitle", {-100, 262}, {900, 36}, Theme::BodySize, Theme::Ink,
                           engine::TextAnchor::MiddleLeft);
    screen->captionTexts[1] = FleetLayout::Label(*sheet, "EngineCaption", {-100, 226}, {900, 26}, Theme::SmallSize,
                                                 Theme::Ink, engine::TextAnchor::MiddleLeft);
    screen->captionTexts[2] = FleetLayout::Label(*sheet, "ExtraCaption", {-100, -62}, {900, 26}, Theme::SmallSize,
                                                 Theme::Ink, engine::TextAnchor::MiddleLeft);
    for (int i = 0; i < 4; ++i) {
        AircraftOptionRow* row = BuildRow(*sheet, i);
        screen->rows[i] = row;
        // The row number is captured by value, so each button keeps its own number after the loop
        // has moved on.
        row->button->onClick.AddListener(*screen, [screen, i] { screen->OnRowClicked(i); });
    }
    screen->captionTexts[3] = FleetLayout::Label(*sheet, "TotalCaption", {150, -212}, {300, 40}, Theme::BodySize,
                                                 Theme::Ink, engine::TextAnchor::MiddleRight);
    screen->totalText = FleetLayout::Label(*sheet, "Total", {400, -212}, {300, 48}, Theme::HeadingSize - 4, Theme::Teal,
                                           engine::TextAnchor::MiddleRight);
    screen->totalText->SetFontStyle(engine::FontStyle::Bold);

    engine::Button* back = FleetLayout::WayBackAt(*sheet, "BackButton", {-400, -288}, {300, 64});
    screen->captionE = UiKit::Caption(*back);
    screen->nextButton = FleetLayout::ButtonAt(*sheet, "NextButton", "", {400, -288}, {300, 64});
    back->onClick.AddListener(*screen, [screen] { screen->OnBackButton(); });
    screen->nextButton->onClick.AddListener(*screen, [screen] { screen->OnNextButton(); });
    // These two are switched off during the tutorial by Start. The close button is not among them
    // because OnCloseButton checks for the tutorial itself.
    screen->tutorialLockedButtons = {back, help};
    return root;
}

}  // namespace

void AircraftOptionsScreen::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildOptionsScreen);
}

// Touches no widgets, since BuildRow assigns them only after AddComponent.
void AircraftOptionRow::Awake() {
    FindManager();
    // A row not chosen dims its icon, no further than its white glyph still reads.
    colours = {engine::Color{1, 1, 1, 0.75f}, engine::Color{1, 1, 1, 1}};
    faces = {Theme::ButtonFace, Theme::Selected};
}

void AircraftOptionRow::ShowTexts(const TextTable& texts) {
    nameText->SetText(texts.Get(fmt::format("option_name_{}", index)));
    descriptionText->SetText(texts.Get(fmt::format("option_text_{}", index)));
    // Best fit is turned off first so that the fixed font size holds for these two languages.
    if (manager && (manager->language == 4 || manager->language == 6)) {
        descriptionText->SetBestFit(false);
        descriptionText->SetFontSize(21);
    }
    ShowState();
}

// Being selected is not enough for the chosen look, the button must also be interactable. On an
// owned aircraft with engine 1, Recalculate marks row 0 as selected, but Refresh has locked its
// button, so the row is drawn plain.
void AircraftOptionRow::ShowState() {
    const bool on = selected != 0 && button && button->interactable();
    nameText->SetColor(on ? ChosenName : Theme::DarkGray);
    descriptionText->SetColor(on ? Theme::Teal : Theme::DarkGray);
    const engine::Color tint = colours[on ? 1 : 0];
    // Only the alpha of the tint is used; the icon stays teal and is drawn at 0.75 or at full
    // strength.
    iconGraphic->SetColor(Theme::Teal.WithAlpha(tint.a));
    if (auto* face = dynamic_cast<engine::Image*>(button->targetGraphic())) face->SetColor(faces[on ? 1 : 0]);
}

bool AircraftOptionsScreen::Existing() { return manager && AircraftOptionChoice::ExistingAircraft(*manager); }

// The text table has to be loaded before Refresh, which takes the row texts and the money pattern
// from it.
void AircraftOptionsScreen::Start() {
    if (!manager) return;
    textTable = FleetLayout::LoadTexts(TablePrefix, manager);
    titleText->SetText(textTable.Get("title"));
    const char* captionKeys[4] = {"subtitle", "engine_caption", "extra_caption", "total_caption"};
    for (int i = 0; i < 4; ++i) captionTexts[i]->SetText(textTable.Get(captionKeys[i]));
    // An aircraft the player owns pays only what it lacks, and alone.
    if (Existing()) {
        // Replaces two of the captions set by the loop above, so this must come after it.
        captionTexts[0]->SetText(textTable.Get("subtitle_owned"));
        captionTexts[3]->SetText(textTable.Get("total_caption_owned"));
    }
    captionE->SetText(textTable.Get("back"));
    if (engine::Text* next = UiKit::Caption(*nextButton)) next->SetText(textTable.Get(Existing() ? "apply" : "next"));
    Refresh();
    if (manager->tutorialActive)
        for (engine::Button* b : tutorialLockedButtons) ButtonLook::Disable(b);
}

// Runs at the start, after options were fitted and on the "Refresh" message. A new order keeps the
// choice already in the order block, while an owned aircraft goes back to what is fitted, which
// drops picks not yet applied.
void AircraftOptionsScreen::Refresh() {
    if (!manager) return;
    manager->order.optionsMoney = 0;
    for (AircraftOptionRow* row : rows) {
        row->selected = 0;
        row->button->SetInteractable(true);
        row->costText->gameObject().SetActive(true);
        row->ShowTexts(textTable);
    }
    const AircraftType* type = AircraftOptionChoice::TypeOfMode(*manager);
    costUnit = type ? fleet_edits::OptionUnit(type->price) : 0;
    Choice installed{};
    if (const Aircraft* a = AircraftOptionChoice::ExistingAircraft(*manager)) {
        installed = {a->engineOption, a->extraOption};
        // Later taps toggle from these values, so they must start at what the aircraft has, or the
        // price would include options nobody picked.
        manager->order.engineOption = installed.engine;
        manager->order.extraOption = installed.extra;
    }
    // Each row's cost: what choosing it would add to what is fitted.
    const std::string& money = textTable.Get("money");
    // Each entry changes one option and keeps the other as installed, so the price is that of the
    // single change. With engine 1 and no extra fitted, row 2 is priced as {3, 0} and row 3 as {1,
    // 1}, both against {1, 0}.
    const Choice rowChoices[4] = {{1, installed.extra}, {2, installed.extra}, {3, installed.extra},
                                  {installed.engine, 1}};
    for (int i = 0; i < 4; ++i) {
        AircraftOptionRow* row = rows[i];
        // Several rows can lock together: with engine 2 fitted, rows 0 and 1 are locked and lose
        // their cost, while row 2 stays open as an upgrade.
        const bool fitted = AircraftOptionChoice::Locked(i, installed);
        row->button->SetInteractable(!fitted);
        row->costText->gameObject().SetActive(!fitted);
        const int64_t cost = fleet_edits::OptionsPrice(costUnit, rowChoices[i], installed);
        row->costText->SetText(TextTable::Insert(money, {NumberFormat::FormatMoney(cost)}));
    }
    Recalculate();
}

// The price must be worked out before the total is shown, because that call also sets basePrice to
// 0 for an owned aircraft. With a base price of 50000 and options of 2000, a new order shows 52000
// and an owned aircraft 2000.
void AircraftOptionsScreen::Recalculate() {
    if (!manager) return;
    const int64_t price = AircraftOptionChoice::Recalculate(*manager);
    const int32_t b = manager->order.engineOption, c = manager->order.extraOption;
    for (int i = 0; i < 4; ++i) rows[i]->selected = 0;
    // Engine options count from 1 and rows from 0, so option 2 marks rows[1]. Option 0 marks no
    // row.
    if (b == 1 || b == 2) rows[b - 1]->selected = 1;
    if (b == 3) rows[2]->selected = 1;
    if (c == 1) rows[3]->selected = 1;
    for (AircraftOptionRow* row : rows) row->ShowState();
    totalText->SetText(TextTable::Insert(textTable.Get("money"),
                                         {NumberFormat::FormatMoney(manager->order.basePrice + price)}));
    // An owned aircraft needs something to pay for before apply is enabled. A new order may go on
    // without any option.
    ButtonLook::Set(nextButton, !Existing() || price > 0);
}

// A row number out of range changes nothing in the order and leads only to a redraw.
void AircraftOptionsScreen::OnRowClicked(int row) {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    if (row >= 0 && row < AircraftOptionChoice::Rows) {
        const Choice chosen = AircraftOptionChoice::Toggle({manager->order.engineOption, manager->order.extraOption},
                                                           row, AircraftOptionChoice::Installed(*manager));
        manager->order.engineOption = chosen.engine;
        manager->order.extraOption = chosen.extra;
    }
    Recalculate();
}

void AircraftOptionsScreen::OnNextButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    // Nothing is fitted yet; that waits for the yes answer in OnMessageYes.
    if (Existing()) {
        ShowMessage(DialogKind::Question, MessageId::AskFitOptions);
        return;
    }
    TutorialHooks::OnEvent(manager, TutorialEvent::OptionsChosen);
    // At this point optionsMoney is the price for one aircraft, from the last Recalculate. It is
    // kept in optionsPrice because AircraftOrder::RefreshTotals later overwrites optionsMoney with
    // the price times the quantity.
    manager->order.optionsPrice = static_cast<int32_t>(manager->order.optionsMoney);
    AircraftOrderPanel::OpenOver(gameObject());
}

// Goes back to where each case came from: the detail screen for an owned aircraft, the purchase
// list for a freighter, which has no cabin to lay out, and the cabin screen otherwise, also when
// no type is found.
void AircraftOptionsScreen::OnBackButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    const AircraftType* type = AircraftOptionChoice::TypeOfMode(*manager);
    if (Existing()) {
        FleetLayout::Open(AircraftDetailPath);
    } else if (type && AircraftOrder::IsFreighter(*type)) {
        manager->order.returnToPurchaseList = true;
        FleetLayout::Open(AircraftPurchaseScreen::PrefabPath);
    } else {
        FleetLayout::Open(CabinLayoutScreen::PrefabPath);
    }
    GameObject::Destroy(&gameObject());
}

void AircraftOptionsScreen::OnCloseButton() {
    if (!manager || manager->tutorialActive) return;
    ShowMessage(DialogKind::Question, MessageId::AskLeaveUnfinished);
}

void AircraftOptionsScreen::OnHelpButton() { FleetLayout::OpenHelp(manager, HelpTopic); }

// Both questions of this screen end here, and dialogMessageId tells which one was answered.
void AircraftOptionsScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager) return;
    if (manager->dialogMessageId == MessageId::AskFitOptions) ApplyToAircraft();
    if (manager->dialogMessageId == MessageId::AskLeaveUnfinished) GameObject::Destroy(&gameObject());
}

// A refusal leaves the choice and the screen as they are, so the player can change it. On success
// Refresh reads the aircraft again, which locks the rows of the options now fitted.
void AircraftOptionsScreen::ApplyToAircraft() {
    if (const auto done = actions::Perform(*manager, AircraftOptionChoice::Fit(*manager)); !done.ok()) {
        ShowRefusal(DialogKind::Error, done.verdict);
        return;
    }
    BroadcastUi();
    StartNamedCoroutine(DialogKind::Information, MessageId::OptionsFitted, 1);
    Refresh();
}

// Closing any other message, such as a refusal, keeps the screen open. Only the notice that the
// options were fitted leads back to the detail screen.
void AircraftOptionsScreen::OnMessageClosed() {
    ScreenBase::OnMessageClosed();
    if (!manager || manager->dialogMessageId != MessageId::OptionsFitted) return;
    if (!manager->order.refit) return;
    FleetLayout::Open(AircraftDetailPath);
    GameObject::Destroy(&gameObject());
}

// The table is built on the first call and shared by all instances. It includes the base messages
// so that adding "Refresh" does not drop them.
const engine::MessageTable& AircraftOptionsScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AircraftOptionsScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Refresh", &AircraftOptionsScreen::Refresh);
    return table;
}
