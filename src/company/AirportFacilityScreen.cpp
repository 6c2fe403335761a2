/*
 * Builds the facility dialog and runs it on a working copy of one facility. Start fetches the copy
 * for the selected airport and kind, Setup fills the texts that stay fixed while the screen is
 * open, and Refresh redraws those that follow the count. Steps change the copy's count alone;
 * OnConfirmButton passes it to the ChangeFacilities action, and the comparison with countAtOpen
 * decides whether there is anything to confirm.
 */
#include "company/AirportFacilityScreen.h"

#include <fmt/format.h>

#include "actions/airports/ChangeFacilities.h"
#include "company/AirportPanelKit.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using Kit = AirportPanelKit;
using Rules = AirportSlotRules;

namespace {

constexpr engine::Vector2 SheetSize{760, 520};
constexpr float Left = Theme::Margin;
constexpr float FigureX = 420, FigureW = SheetSize.x - FigureX - Theme::Margin;
constexpr float CountW = 100;
// The stepper is laid out from the right edge inwards: plus at the margin, then the count, then
// minus.
constexpr float PlusX = SheetSize.x - Theme::Margin - Kit::StepWidth;
constexpr float CountX = PlusX - CountW, MinusX = CountX - Kit::StepWidth;
constexpr float CountY = 136, PriceY = 196, UseY = 242, CostY = 288, NoteY = 344;
// The kinds' marks, in place of their pictures: check-in, handling, fuel.
constexpr std::string_view KindGlyphs[3] = {"\xe2\x9c\x88", "\xe2\x96\xa6", "\xe2\x97\x8f"};
constexpr std::string_view UseFormat = "{:.1f}";

GameObject* BuildScreen() {
    DialogFrame::Frame f = DialogFrame::Window("AirportFacilityScreen", SheetSize);
    auto* s = f.root->AddComponent<AirportFacilityScreen>();
    GameObject& sheet = *f.sheet;
    s->titleText = f.heading;
    s->airportText = DialogFrame::Label(sheet, "Airport", {Left, 78}, {SheetSize.x - 2 * Left, Theme::RowHeight},
                                        Theme::BodySize, Theme::Ink);
    s->airportText->SetBestFit(true, Theme::SmallSize, Theme::BodySize);

    s->kindIcon = Kit::Mark(sheet, "KindIcon", {Left, CountY}, Theme::RowHeight, Theme::BodySize);
    // The caption gets the room between the icon and the minus button, less a gap on both sides.
    s->kindCaption = Kit::Caption(sheet, "KindCaption", {Left + Theme::RowHeight + Theme::Gap, CountY},
                                  MinusX - Left - Theme::RowHeight - 2 * Theme::Gap);
    s->minusButton = Kit::StepButton(sheet, "MinusButton", "\xe2\x88\x92", {MinusX, CountY});
    s->countText = Kit::Figure(sheet, "Count", {CountX, CountY}, CountW);
    s->countText->SetAlignment(engine::TextAnchor::MiddleCenter);
    s->countText->SetBestFit(true, Theme::SmallSize, Theme::ButtonSize);
    s->plusButton = Kit::StepButton(sheet, "PlusButton", "+", {PlusX, CountY});

    s->captionA = Kit::Caption(sheet, "PriceCaption", {Left, PriceY}, FigureX - Left);
    s->priceText = Kit::Figure(sheet, "Price", {FigureX, PriceY}, FigureW);
    s->captionB = Kit::Caption(sheet, "UseCaption", {Left, UseY}, FigureX - Left);
    s->useText = Kit::Figure(sheet, "Use", {FigureX, UseY}, FigureW);
    s->captionC = Kit::Caption(sheet, "CostCaption", {Left, CostY}, FigureX - Left);
    s->costText = Kit::Figure(sheet, "Cost", {FigureX, CostY}, FigureW);
    s->sideNote = DialogFrame::Label(sheet, "Note", {Left, NoteY}, {SheetSize.x - 2 * Left, 60}, Theme::SmallSize,
                                     Theme::DarkGray);
    s->sideNote->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);

    s->closeButton = Kit::CloseButton(sheet);
    s->closeButton->onClick.AddListener(*s, [s] { s->Close(); });
    s->confirmButton = Kit::ConfirmButton(sheet, SheetSize);
    s->confirmButton->onClick.AddListener(*s, [s] { s->OnConfirmButton(); });
    return f.root;
}

}  // namespace

void AirportFacilityScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

void AirportFacilityScreen::Start() {
    if (!manager) return;
    const int airport = Kit::SelectedAirport(*manager);
    const int kind = manager->selection.airportDialogKind;
    // The kind must be checked before Setup, which puts it into text keys and uses it as an index
    // into KindGlyphs.
    if (airport < 0 || !Rules::IsFacilityKind(kind)) {
        Close();
        return;
    }
    facility = Rules::OpenFacility(*manager, airport, manager->selection.airportPick, kind);
    ButtonLook::Disable(confirmButton);
    Setup();
}

// Relies on Start for a manager that is not null and a facility already opened.
void AirportFacilityScreen::Setup() {
    strings = ScreenTexts::Load(TablePrefix, manager->language);
    const int kind = facility.kind;
    if (titleText) titleText->SetText(strings.Get(fmt::format("title_{}", kind)));
    if (airportText) airportText->SetText(Kit::AirportLine(*manager, facility.airport));
    // Kinds count from 1 and the array from 0, so kind 3 takes the glyph at index 2.
    if (kindIcon) kindIcon->SetText(std::string(KindGlyphs[kind - 1]));
    if (kindCaption) kindCaption->SetText(strings.Get(fmt::format("units_{}", kind)));
    if (captionA) captionA->SetText(strings.Get("price"));
    if (priceText) priceText->SetText(NumberFormat::FormatMoney(facility.unitPrice) + strings.Get("per_month"));
    if (captionB) captionB->SetText(strings.Get(kind == Rules::KindTanks ? "fill" : "use"));
    if (captionC) captionC->SetText(strings.Get("cost"));
    // Only tanks carry a note, worded by whether the online service is set up; for the other kinds
    // the label is emptied.
    if (sideNote)
        sideNote->SetText(kind != Rules::KindTanks                   ? std::string()
                          : GameManager::OnlineServiceSetUp() ? strings.Get("tank_note")
                                                              : strings.Get("tank_note_offline"));
    if (closeButton) UiKit::Caption(*closeButton)->SetText(strings.Get("close"));
    if (confirmButton) UiKit::Caption(*confirmButton)->SetText(strings.Get("confirm"));
    // Must be set before Refresh, which compares the count with it; at opening the two are equal,
    // so the confirm stays off.
    countAtOpen = facility.count;
    Refresh();
}

// Zero or less gives words in place of a figure. Otherwise one decimal is kept: 62.54 becomes
// 62.5% and 0.04 becomes 0.0%.
std::string AirportFacilityScreen::UseText(float percent) const {
    if (percent <= 0) return strings.Get("no_use");
    return fmt::format(fmt::runtime(UseFormat), percent) + "%";
}

// Cost and use are worked out afresh from the working copy, so they show what the new count would
// bring before it is confirmed.
void AirportFacilityScreen::Refresh() {
    if (!manager) return;
    if (countText) countText->SetText(std::to_string(facility.count));
    if (costText) costText->SetText(NumberFormat::FormatMoney(Rules::MonthlyCost(facility)) + strings.Get("per_month"));
    if (useText) useText->SetText(UseText(Rules::ProjectedUse(facility)));
    const bool more = Rules::CanAddUnit(facility);
    ButtonLook::Set(plusButton, more);
    // A reached bound also ends a hold in that direction; the other direction is judged on its own
    // below.
    if (!more) StopHoldAtLimit(+1);
    const bool fewer = Rules::CanRemoveUnit(facility);
    ButtonLook::Set(minusButton, fewer);
    if (!fewer) StopHoldAtLimit(-1);
    // Stepping back to the opening count turns the confirm off again: from 3 to 4 and back to 3
    // leaves nothing to write.
    ButtonLook::Set(confirmButton, facility.count != countAtOpen);
}

// The check comes before the change, so a held button cannot carry the count past the rules'
// bounds. The return value says whether a step was made.
bool AirportFacilityScreen::StepBy(int direction) {
    if (!manager) return false;
    if (direction < 0 ? !Rules::CanRemoveUnit(facility) : !Rules::CanAddUnit(facility)) return false;
    facility.count += direction < 0 ? -1 : 1;
    manager->PlaySound(SoundId::Step);
    Refresh();
    return true;
}

void AirportFacilityScreen::OnConfirmButton() {
    if (!manager || facility.count == countAtOpen) return;
    // The action gets the whole new count and not the difference: going from 3 units to 5 passes
    // 5.
    const ChangeFacilities change{facility.airport, facility.kind, facility.count};
    const auto done = actions::Perform(*manager, change);
    if (!done.ok()) {
        // Too few points: the question offers the shop.
        ShowRefusal(3, done.verdict);
        // The screen stays open with the chosen count, so the player can confirm again later.
        return;
    }
    // The general broadcast is sent only when points were charged; the airport view is refreshed
    // in either case.
    if (done.applied.pointsCharged > 0) BroadcastUi();
    Kit::RefreshAirportView();
    Close();
}

void AirportFacilityScreen::OnMessageYes() {
    // The message id is read after the base class has handled the answer, so it must still name
    // the question by then. A yes to another question does no more than the base does.
    ScreenBase::OnMessageYes();
    if (manager && manager->dialogMessageId == MessageId::AskOpenShopForPoints) SpawnPrefab();
}

void AirportFacilityScreen::Close() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        manager->screens.airportDialogOpen = false;
    }
    // A hold still running must end before the object goes; Start also comes this way when it has
    // nothing to show.
    StopHold();
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& AirportFacilityScreen::Messages() const {
    // Built once, at the first call; the base's messages are included so that they still reach
    // this screen.
    static const engine::MessageTable table = engine::MessageTable::For<AirportFacilityScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On("OnConfirmButton", &AirportFacilityScreen::OnConfirmButton)
                                                  .On("Close", &AirportFacilityScreen::Close);
    return table;
}
