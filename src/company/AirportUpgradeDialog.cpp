/*
 * Builds the window that orders an airport's next level, and hands its base class the steps for
 * checking, pricing and placing that order. Build creates the widgets and wires the buttons. Start
 * then takes the airport from the manager's selection, fills in the texts and calls Run. Refusal,
 * Price and CarryOut work from that one stored airport number, so the check, the amount and the
 * order concern the same airport.
 */
#include "company/AirportUpgradeDialog.h"

#include <string>

#include "actions/airports/UpgradeAirport.h"
#include "company/AirportDialogKit.h"
#include "company/AirportOwnershipRules.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using Rules = AirportOwnershipRules;
using Kit = AirportDialogKit;

namespace {

constexpr engine::Vector2 SheetSize{760, 420};
constexpr int KindInfo = 1;

engine::GameObject* Build() {
    Kit::Window w = Kit::Open("AirportUpgradeDialog", SheetSize);
    engine::GameObject& sheet = *w.frame.sheet;
    auto* d = w.frame.root->AddComponent<AirportUpgradeDialog>();
    d->titleText = w.frame.heading;
    d->closeButton = w.closeButton;
    d->picture = Kit::LevelPicture(sheet, {Theme::Margin, 96}, {300, 190});
    // The text column starts one margin right of the 300 wide picture and ends one margin before
    // the sheet's edge: 760 - 300 - 3 margins. A wider picture needs the 300 changed here as well
    // as in the line above.
    const float x = Theme::Margin + 300 + Theme::Margin;
    const float width = SheetSize.x - x - Theme::Margin;
    d->levelText = DialogFrame::Label(sheet, "NextLevel", {x, 96}, {width, 44}, Theme::ButtonSize, Theme::Ink);
    d->levelText->SetFontStyle(engine::FontStyle::Bold);
    d->capacityText = DialogFrame::Label(sheet, "Capacity", {x, 144}, {width, 36}, Theme::BodySize, Theme::Ink);
    d->unitText = DialogFrame::Label(sheet, "Unit", {x, 180}, {width, 30}, Theme::SmallSize, Theme::DarkGray);
    d->priceText = DialogFrame::Label(sheet, "Price", {x, 226}, {width, 56}, Theme::HeadingSize, Theme::Ink);
    d->priceText->SetFontStyle(engine::FontStyle::Bold);
    d->actionButton = DialogFrame::Action(
        sheet, "UpgradeButton", {SheetSize.x - Theme::Margin - 240, SheetSize.y - Theme::Margin - Theme::ButtonHeight},
        {240, Theme::ButtonHeight}, Theme::Teal);
    d->actionButton->onClick.AddListener(*d, [d] { d->OnUpgradeButton(); });
    DialogFrame::Answers(sheet, {d->actionButton}, {});
    d->closeButton->onClick.AddListener(*d, [d] { d->Close(); });
    return w.frame.root;
}

}  // namespace

void AirportUpgradeDialog::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

void AirportUpgradeDialog::Start() {
    // Comes before LoadTexts, which loads no table while the airport is not valid; the capacity
    // text below in turn reads that table.
    if (manager) airport = manager->selection.airport;
    LoadTexts();
    if (manager && Rules::IsAirport(airport))
        capacityText->SetText(table.Get("capacity") +
                              NumberFormat::FormatInt(Rules::NextCapacity(manager->airportStates[airport].level)));
    mode = 0;
    Run();
}

void AirportUpgradeDialog::LoadTexts() {
    if (!manager || !Rules::IsAirport(airport)) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    // The picture takes next as it is, while the text adds one: a next level of 2 is shown as 3.
    const int next = Rules::NextLevel(manager->airportStates[airport].level);
    titleText->SetText(table.Get("title"));
    Kit::ShowLevelPicture(picture, Rules::LevelPicture(next));
    // Levels are shown from 1.
    levelText->SetText(table.Get("next_level") + std::to_string(next + 1));
    unitText->SetText(table.Get("unit"));
    priceText->SetText("");
    UiKit::Caption(*actionButton)->SetText(table.Get("upgrade"));
    UiKit::Caption(*closeButton)->SetText(table.Get("close"));
}

// Asks the action itself whether it may run, without performing it. CarryOut performs the same
// action, so the rule for refusing lives in one place. Needs a manager, as do Price and CarryOut.
actions::Verdict AirportUpgradeDialog::Refusal() const { return UpgradeAirport{airport}.Check(*manager); }

// Goes by the current level, not by the one being ordered.
int64_t AirportUpgradeDialog::Price() const { return Rules::UpgradePrice(manager->airportStates[airport].level); }

actions::Verdict AirportUpgradeDialog::CarryOut() {
    return actions::Perform(*manager, UpgradeAirport{airport}).verdict;
}

// The notice is a window of its own: it stays after the dialog has gone.
void AirportUpgradeDialog::Done() { ShowMessage(KindInfo, MessageId::UpgradeOrdered); }

const engine::MessageTable& AirportUpgradeDialog::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<AirportUpgradeDialog>()
                                                     .Include(PanelBase::Messages())
                                                     .On("OnUpgradeButton", &AirportUpgradeDialog::OnUpgradeButton)
                                                     .On("Close", &AirportUpgradeDialog::Close);
    return messages;
}
