/*
 * Builds the slot dialog in code and runs it from opening to confirm. Start copies the player's
 * figures for the selected airport into the screen, and each change of quantity ends in
 * RefreshStepper, which redraws the figures and decides which buttons work. The quantity stays in
 * the screen until Confirm hands it to the ChangeSlots action, while a toggled switch goes to the
 * game's option flags and the preferences at once. After a successful confirm the other views are
 * told to refresh and the screen destroys itself.
 */
#include "company/AirportEntryScreen.h"

#include <fmt/format.h>

#include "actions/airports/ChangeSlots.h"
#include "company/AirportPanelKit.h"
#include "company/AirportSlotRules.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using Kit = AirportPanelKit;

namespace {

constexpr engine::Vector2 SheetSize{760, 610};
constexpr float Left = Theme::Margin;
constexpr float CaptionW = 330;
// Minus, quantity and plus touch each other in one row; the max button follows after a gap and
// takes the width left up to the margin.
constexpr float MinusX = 370, QuantityX = MinusX + Kit::StepWidth, QuantityW = 100;
constexpr float PlusX = QuantityX + QuantityW, MaxX = PlusX + Kit::StepWidth + Theme::Gap;
constexpr float FigureX = 480, FigureW = SheetSize.x - FigureX - Theme::Margin;
// The switch panel covers four rows of 46 from y 224, so it ends at 408, just above the total at
// 420.
constexpr float StepperY = 136, SwitchY = 224, SwitchPitch = 46, TotalY = 420, FeeY = 466;
// Keys, preferences and GameManager::optionFlags share the positions 0 to 2, so their order must
// stay the same.
constexpr std::string_view SwitchKeys[3] = {"switch_0", "switch_1", "switch_2"};
constexpr std::string_view SwitchPrefs[3] = {PrefKey::OptionFlag0, PrefKey::OptionFlag1, PrefKey::OptionFlag2};
// The planners that show this airport's free slots, refreshed after an entry.
constexpr std::string_view PlannerObjects[2] = {"RoutePlanScreen", "RoutePlanScreenB"};

GameObject* BuildScreen() {
    DialogFrame::Frame f = DialogFrame::Window("AirportEntryScreen", SheetSize);
    auto* s = f.root->AddComponent<AirportEntryScreen>();
    GameObject& sheet = *f.sheet;
    s->captionA = f.heading;
    s->airportText = DialogFrame::Label(sheet, "Airport", {Left, 78}, {SheetSize.x - 2 * Left, Theme::RowHeight},
                                        Theme::BodySize, Theme::Ink);
    s->airportText->SetBestFit(true, Theme::SmallSize, Theme::BodySize);

    s->captionB = Kit::Caption(sheet, "QuantityCaption", {Left, StepperY}, CaptionW);
    // Minus and plus get no click listener here, unlike the max button: their steps come in
    // through StepBy.
    s->minusButton = Kit::StepButton(sheet, "MinusButton", "\xe2\x88\x92", {MinusX, StepperY});
    s->quantityText = Kit::Figure(sheet, "Quantity", {QuantityX, StepperY}, QuantityW);
    s->quantityText->SetAlignment(engine::TextAnchor::MiddleCenter);
    s->quantityText->SetBestFit(true, Theme::SmallSize, Theme::ButtonSize);
    s->plusButton = Kit::StepButton(sheet, "PlusButton", "+", {PlusX, StepperY});
    s->maxButton = DialogFrame::Action(sheet, "MaxButton", {MaxX, StepperY},
                                       {SheetSize.x - MaxX - Theme::Margin, Theme::RowHeight}, Theme::Teal);
    UiKit::Caption(*s->maxButton)->SetFontSize(Theme::BodySize);
    s->maxButton->onClick.AddListener(*s, [s] { s->OnMaxButton(); });
    s->limitText = DialogFrame::Label(sheet, "LimitMarker", {MinusX, StepperY + Theme::RowHeight + 2},
                                      {SheetSize.x - MinusX - Theme::Margin, 30}, Theme::SmallSize, Theme::Watch);
    s->limitText->SetFontStyle(engine::FontStyle::Bold);
    // The marker is the object that holds the text, so showing or hiding it takes the whole label
    // along.
    s->limitMarker = &s->limitText->transform().parent()->gameObject();

    s->switchPanel = UiKit::Node(sheet, "Switches");
    s->switchPanel->rectTransform()->Place({0, 1}, {0, 1}, {0, -SwitchY}, {SheetSize.x, 4 * SwitchPitch});
    s->captionC = Kit::Caption(*s->switchPanel, "Caption", {Left, 0}, SheetSize.x - 2 * Left);
    for (int i = 0; i < 3; ++i) {
        s->switchButtons[i] = DialogFrame::CheckBox(*s->switchPanel, fmt::format("Switch{}", i),
                                                    {Left + 20, SwitchPitch * static_cast<float>(i + 1)}, 420,
                                                    &s->switchMarks[i], &s->switchLabels[i]);
        // The position is captured by value, so each box goes on toggling its own switch after the
        // loop has ended.
        s->switchButtons[i]->onClick.AddListener(*s, [s, i] { s->ToggleSwitch(i); });
    }

    s->captionD = Kit::Caption(sheet, "TotalCaption", {Left, TotalY}, FigureX - Left);
    s->totalText = Kit::Figure(sheet, "Total", {FigureX, TotalY}, FigureW);
    s->captionE = Kit::Caption(sheet, "FeeCaption", {Left, FeeY}, FigureX - Left);
    s->feeText = Kit::Figure(sheet, "Fee", {FigureX, FeeY}, FigureW);

    s->tutorialLockedButton = Kit::CloseButton(sheet);
    s->tutorialLockedButton->onClick.AddListener(*s, [s] { s->Close(); });
    s->confirmButton = Kit::ConfirmButton(sheet, SheetSize);
    s->confirmButton->onClick.AddListener(*s, [s] { s->OnConfirmButton(); });
    return f.root;
}

void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void AirportEntryScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

bool AirportEntryScreen::TutorialAtEntry() const {
    return TutorialHooks::Waits(manager, TutorialEvent::AirportEntered);
}

// Holding is off for the whole tutorial, not just while it waits for this entry, and also without
// a manager.
bool AirportEntryScreen::HoldAllowed() const { return manager && !manager->tutorialActive; }

void AirportEntryScreen::Start() {
    if (!manager) return;
    GameManager& gm = *manager;
    airport = Kit::SelectedAirport(gm);
    if (airport < 0) {
        // Without a selected airport the screen closes before any table is indexed; Close also
        // clears airportDialogOpen.
        Close();
        return;
    }
    const CompanyAirport& cell = gm.companyAirports[AirportSlotRules::Player][airport];
    currentSlots = cell.slots;
    quantity = cell.scratch;
    const bool firstEntry = AirportSlotRules::IsFirstEntry(gm, airport);
    strings = ScreenTexts::Load(TablePrefix, gm.language);
    // A quantity already stored in the cell counts as pending: the confirm gets another caption
    // and the step buttons are hidden. This is decided before the tutorial presets its quantity
    // below, so the preset does not hide them.
    const bool pending = quantity != 0;
    if (confirmButton) UiKit::Caption(*confirmButton)->SetText(strings.Get(pending ? "confirm_pending" : "confirm"));
    for (engine::Button* b : {minusButton, plusButton, maxButton})
        if (b) SetShown(&b->gameObject(), !pending);
    // These flags must be set before the switches are copied from optionFlags below. They are not
    // written to the preferences here, so the stored choice stays as it was.
    if (gm.tutorialActive) {
        quantity = AirportSlotRules::TutorialQuantity(gm, airport);
        gm.optionFlags[0] = true;
        gm.optionFlags[1] = true;
    }
    RefreshStepper();
    FillTexts();
    for (int i = 0; i < 3; ++i) switches[i] = gm.optionFlags[i];
    // The switches show at a first entry only, and Confirm later reads this panel's active state
    // to learn which case it is.
    SetShown(switchPanel, firstEntry);
    for (int i = 0; i < 3; ++i) ShowSwitch(i);
}

void AirportEntryScreen::FillTexts() {
    if (captionA) captionA->SetText(strings.Get("title"));
    if (captionB) captionB->SetText(strings.Get("quantity"));
    if (captionC) captionC->SetText(strings.Get("switches"));
    if (captionD) captionD->SetText(strings.Get("total"));
    if (captionE) captionE->SetText(strings.Get("fee"));
    if (maxButton) UiKit::Caption(*maxButton)->SetText(strings.Get("max"));
    if (tutorialLockedButton) UiKit::Caption(*tutorialLockedButton)->SetText(strings.Get("close"));
    if (limitText) limitText->SetText(strings.Get("limit"));
    for (int i = 0; i < 3; ++i)
        if (switchLabels[i]) switchLabels[i]->SetText(strings.Get(SwitchKeys[i]));
    if (manager && airportText) airportText->SetText(Kit::AirportLine(*manager, airport));
}

// Redraws all that depends on the quantity. With 12 slots held, a quantity of -3 shows -3 and a
// total of 9, and 4 shows +4 and a total of 16; the fee is the slot fee times that total.
void AirportEntryScreen::RefreshStepper() {
    if (!manager || airport < 0) return;
    const GameManager& gm = *manager;
    const int32_t total = currentSlots + quantity;
    if (quantityText) quantityText->SetText(quantity > 0 ? fmt::format("+{}", quantity) : std::to_string(quantity));
    // The marker also shows at quantity 0 when the airport has no free slot.
    SetShown(limitMarker, quantity >= AirportSlotRules::FreeSlots(gm, airport));
    if (totalText) totalText->SetText(NumberFormat::FormatInt(total));
    // The cast comes before the multiplication, so the product is worked out in 64 bits and cannot
    // overflow 32.
    if (feeText)
        feeText->SetText(NumberFormat::FormatMoney(static_cast<int64_t>(gm.airportStates[airport].slotFee) * total));
    // The tutorial goes on through the confirm, even at an airport with no slot left.
    ButtonLook::Set(confirmButton, quantity != 0 || TutorialAtEntry());
    const bool more = AirportSlotRules::CanTakeMore(gm, airport, quantity);
    ButtonLook::Set(plusButton, more);
    ButtonLook::Set(maxButton, more);
    // At a bound a held button has to stop too, but just in this direction, as the other may still
    // have room.
    if (!more) StopHoldAtLimit(+1);
    const bool fewer = AirportSlotRules::CanGiveUpMore(gm, airport, quantity);
    ButtonLook::Set(minusButton, fewer);
    if (!fewer) StopHoldAtLimit(-1);
    // This has to come last, because the calls above would switch the buttons on again. The
    // confirm is left out so that the tutorial can go on.
    if (TutorialAtEntry()) {
        for (engine::Button* b : {maxButton, minusButton, plusButton, tutorialLockedButton}) ButtonLook::Disable(b);
        for (engine::Button* b : switchButtons) ButtonLook::Disable(b);
    }
}

// The bound is checked before each step, so a held button cannot run past it; false tells the
// caller that nothing changed. A direction of 0 would count as a step up.
bool AirportEntryScreen::StepBy(int direction) {
    if (!manager || airport < 0) return false;
    const bool allowed = direction < 0 ? AirportSlotRules::CanGiveUpMore(*manager, airport, quantity)
                                       : AirportSlotRules::CanTakeMore(*manager, airport, quantity);
    if (!allowed) return false;
    manager->PlaySound(SoundId::Step);
    quantity += direction < 0 ? -1 : 1;
    RefreshStepper();
    return true;
}

void AirportEntryScreen::OnMaxButton() {
    if (!manager || airport < 0) return;
    // The result replaces the present quantity and is not added to it.
    quantity = AirportSlotRules::MaxQuantity(*manager, airport, quantity);
    manager->PlaySound(SoundId::Press);
    RefreshStepper();
}

// Confirm reads optionFlags and not switches, so the two must change together; the preference
// keeps the choice for later sessions. A position outside 0 to 2 changes nothing, nor does a press
// while the tutorial waits for the entry.
void AirportEntryScreen::ToggleSwitch(int position) {
    if (!manager || position < 0 || position > 2 || TutorialAtEntry()) return;
    switches[position] = !switches[position];
    manager->optionFlags[position] = switches[position];
    engine::PlayerPrefs::SetInt(SwitchPrefs[position], switches[position] ? 1 : 0);
    engine::PlayerPrefs::Save();
    ShowSwitch(position);
}

void AirportEntryScreen::ShowSwitch(int position) { SetShown(switchMarks[position], switches[position]); }

bool AirportEntryScreen::AnySwitchOn() const { return switches[0] || switches[1] || switches[2]; }

void AirportEntryScreen::OnConfirmButton() {
    confirmLock = 0;
    Confirm();
}

void AirportEntryScreen::Confirm() {
    // With quantity 0 there is nothing to write, except in the tutorial, which must get past this
    // step even where no slot can be taken.
    if (confirmLock != 0 || !manager || airport < 0 || (quantity == 0 && !TutorialAtEntry())) return;
    GameManager& gm = *manager;
    const bool firstEntry = switchPanel && switchPanel->activeSelf();
    const std::array<bool, 3> flags{gm.optionFlags[0], gm.optionFlags[1], gm.optionFlags[2]};
    // A refusal shows its reason and leaves the screen open with the quantity kept; nothing below
    // runs.
    if (const auto done = actions::Perform(gm, ChangeSlots{airport, quantity, firstEntry, flags}); !done.ok()) {
        ShowRefusal(2, done.verdict);
        return;
    }
    // The refreshes follow the action so that the views read the new slots, and Close comes last
    // because it destroys this object.
    BroadcastUi();
    TutorialHooks::OnEvent(&gm, TutorialEvent::AirportEntered);
    Kit::RefreshAirportView();
    GlobalRegistry::Send(GlobalRegistry::mapCamera, GameHud::CameraRefreshLabels);
    if (gm.screens.globeMode && gm.selection.tappedAirport >= 0)
        GlobalRegistry::Send(GlobalRegistry::globeMap, "ShowAirportInfo", gm.selection.tappedAirport);
    gm.dialogArgument = fmt::format("{} \xc2\xb7 {}", gm.airportStates[airport].textA, Kit::AirportLine(gm, airport));
    // A planner that is not found is skipped, and one that has no handler for the message is no
    // error either.
    for (std::string_view name : PlannerObjects)
        if (GameObject* planner = GameObject::Find(name))
            planner->SendMessage("Refresh", {}, engine::SendMessageOptions::DontRequireReceiver);
    Close();
}

void AirportEntryScreen::Close() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        manager->screens.airportDialogOpen = false;
    }
    // The hold ends before the object is destroyed, so that no further step reaches a closed
    // screen.
    StopHold();
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& AirportEntryScreen::Messages() const {
    // Built at the first call and shared by all instances. Including the base's table keeps its
    // messages working here, and the names must match the strings that senders use.
    static const engine::MessageTable table = engine::MessageTable::For<AirportEntryScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On("OnMaxButton", &AirportEntryScreen::OnMaxButton)
                                                  .On("OnConfirmButton", &AirportEntryScreen::OnConfirmButton)
                                                  .On("Close", &AirportEntryScreen::Close);
    return table;
}
