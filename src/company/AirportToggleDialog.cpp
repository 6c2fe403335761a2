/*
 * Builds and runs a dialog that shows one on/off facility with its fee and flips it. Start takes
 * the airport and kind from the manager's selection, then fills in the state and texts. ShowSwitch
 * records the shown state in isOn, and Apply asks the SwitchAirportFacility action for the
 * opposite. Success closes the dialog, while a refusal leaves it open.
 */
#include "company/AirportToggleDialog.h"

#include <fmt/format.h>

#include "actions/airports/SwitchAirportFacility.h"
#include "company/AirportPanelKit.h"
#include "company/AirportSlotRules.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using Kit = AirportPanelKit;
using Rules = AirportSlotRules;

namespace {

constexpr engine::Vector2 SheetSize{680, 400};
constexpr float Left = Theme::Margin;
constexpr float PictureSize = 96;
constexpr float TextX = Left + PictureSize + 2 * Theme::Gap;
constexpr float FigureX = 420, FigureW = SheetSize.x - FigureX - Theme::Margin;
// The kinds' marks, in place of their pictures: cargo terminal, maintenance base, service facility.
constexpr std::string_view KindGlyphs[3] = {"\xe2\x96\xa6", "\xe2\x9a\x99", "\xe2\x98\x85"};

GameObject* BuildDialog() {
    DialogFrame::Frame f = DialogFrame::Window("AirportToggleDialog", SheetSize);
    auto* d = f.root->AddComponent<AirportToggleDialog>();
    GameObject& sheet = *f.sheet;
    d->titleText = f.heading;
    d->airportText = DialogFrame::Label(sheet, "Airport", {Left, 78}, {SheetSize.x - 2 * Left, Theme::RowHeight},
                                        Theme::BodySize, Theme::Ink);
    // A long airport line shrinks towards the small size to stay within its box.
    d->airportText->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    d->picture = Kit::Mark(sheet, "Picture", {Left, 140}, PictureSize, Theme::HeadingSize, &d->pictureFace);
    d->labelText = Kit::Caption(sheet, "FeeCaption", {TextX, 140}, FigureX - TextX);
    d->feeText = Kit::Figure(sheet, "Fee", {FigureX, 140}, FigureW);
    d->stateText = Kit::Figure(sheet, "State", {TextX, 192}, SheetSize.x - TextX - Theme::Margin);
    d->stateText->SetAlignment(engine::TextAnchor::MiddleLeft);
    d->closeButton = Kit::CloseButton(sheet);
    d->closeButton->onClick.AddListener(*d, [d] { d->Close(); });
    d->switchButton = Kit::ConfirmButton(sheet, SheetSize);
    d->switchButton->onClick.AddListener(*d, [d] { d->OnSwitchButton(); });
    return f.root;
}

}  // namespace

void AirportToggleDialog::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildDialog); }

void AirportToggleDialog::Start() {
    // Without a manager nothing is loaded and airport stays -1, which also keeps the switch button
    // from acting.
    if (!manager) return;
    airport = Kit::SelectedAirport(*manager);
    kind = manager->selection.airportDialogKind;
    // ShowState indexes the glyph table by kind, so any other kind must be turned away before it
    // runs.
    if (airport < 0 || !Rules::IsToggleKind(kind)) {
        Close();
        return;
    }
    // The strings must be loaded before ShowState and LoadTexts, which both look their captions up
    // there.
    strings = ScreenTexts::Load(TablePrefix, manager->language);
    ShowState();
    LoadTexts();
}

void AirportToggleDialog::ShowState() {
    // The glyphs start at the cargo kind: kind 4 takes index 0 and kind 6 index 2.
    if (picture) picture->SetText(std::string(KindGlyphs[kind - Rules::KindCargo]));
    if (feeText)
        feeText->SetText(NumberFormat::FormatMoney(Rules::TogglePrice(*manager, airport, kind)) + strings.Get("per_month"));
    ShowSwitch(Rules::ToggleCount(*manager, airport, kind));
}

// Any count above 0 is on. The state text tells what is, while the button's caption and colour
// tell what a press would do, so the two are opposite.
void AirportToggleDialog::ShowSwitch(int32_t count) {
    isOn = count > 0;
    if (stateText) {
        stateText->SetText(strings.Get(isOn ? "state_on" : "state_off"));
        stateText->SetColor(isOn ? Theme::Good : Theme::DarkGray);
    }
    if (pictureFace) pictureFace->SetColor(isOn ? Theme::Teal : Theme::DarkGray);
    if (switchButton) {
        UiKit::Caption(*switchButton)->SetText(strings.Get(isOn ? "switch_off" : "switch_on"));
        // The face is coloured only when the button's graphic is an Image; otherwise it is left as
        // it is.
        if (auto* face = dynamic_cast<engine::Image*>(switchButton->targetGraphic()))
            face->SetColor(isOn ? Theme::Bad : Theme::Teal);
    }
}

void AirportToggleDialog::LoadTexts() {
    if (titleText) titleText->SetText(strings.Get(fmt::format("title_{}", kind)));
    if (labelText) labelText->SetText(strings.Get("fee"));
    if (closeButton) UiKit::Caption(*closeButton)->SetText(strings.Get("close"));
    if (airportText) airportText->SetText(Kit::AirportLine(*manager, airport));
}

void AirportToggleDialog::OnSwitchButton() {
    if (!manager || airport < 0) return;
    manager->PlaySound(SoundId::Press);
    // Clears the block so that a press gets past the check in Apply; a caller that runs Apply
    // directly is still held back by it.
    blocked = 0;
    Apply();
}

void AirportToggleDialog::Apply() {
    if (blocked != 0 || !manager || airport < 0) return;
    // The target is the opposite of the state shown to the player, not of the state at this
    // moment, so a press does what its caption said.
    const SwitchAirportFacility change{airport, manager->selection.airportPick, kind, !isOn};
    if (const auto done = actions::Perform(*manager, change); !done.ok()) {
        ShowRefusal(2, done.verdict);
        return;
    }
    // isOn still holds the state before the change, so this is true just after switching on.
    // Switching off, and the cargo terminal either way, send no broadcast.
    if (!isOn && kind != Rules::KindCargo) BroadcastUi();
    Kit::RefreshAirportView();
    Close();
}

// Also the way out of Start when the selection is unusable. The open flag is cleared along with
// the object, so the manager does not go on counting the dialog as open.
void AirportToggleDialog::Close() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        manager->screens.airportDialogOpen = false;
    }
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& AirportToggleDialog::Messages() const {
    // Built on the first call and then shared by all instances. Including the base table keeps the
    // messages of PanelBase working beside the two added here.
    static const engine::MessageTable table = engine::MessageTable::For<AirportToggleDialog>()
                                                  .Include(PanelBase::Messages())
                                                  .On("OnSwitchButton", &AirportToggleDialog::OnSwitchButton)
                                                  .On("Close", &AirportToggleDialog::Close);
    return table;
}
