#include "company/AirportUpgradeDialog.h"

#include <string>

#include "company/AirportDialogKit.h"
#include "company/AirportOwnershipRules.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using Rules = AirportOwnershipRules;
using Kit = AirportDialogKit;

namespace {

constexpr engine::Vector2 SheetSize{760, 420};
constexpr int KindInfo = 1;
constexpr int KindError = 2;
constexpr int KindQuestion = 3;

engine::GameObject* Build() {
    Kit::Window w = Kit::Open("AirportUpgradeDialog", SheetSize);
    engine::GameObject& sheet = *w.frame.sheet;
    auto* d = w.frame.root->AddComponent<AirportUpgradeDialog>();
    d->titleText = w.frame.heading;
    d->closeButton = w.closeButton;
    d->picture = Kit::LevelPicture(sheet, {Theme::Margin, 96}, {300, 190});
    const float x = Theme::Margin + 300 + Theme::Margin;
    const float width = SheetSize.x - x - Theme::Margin;
    d->levelText = DialogFrame::Label(sheet, "NextLevel", {x, 96}, {width, 44}, Theme::ButtonSize, Theme::Ink);
    d->levelText->SetFontStyle(engine::FontStyle::Bold);
    d->capacityText = DialogFrame::Label(sheet, "Capacity", {x, 144}, {width, 36}, Theme::BodySize, Theme::Ink);
    d->unitText = DialogFrame::Label(sheet, "Unit", {x, 180}, {width, 30}, Theme::SmallSize, Theme::DarkGray);
    d->priceText = DialogFrame::Label(sheet, "Price", {x, 226}, {width, 56}, Theme::HeadingSize, Theme::Ink);
    d->priceText->SetFontStyle(engine::FontStyle::Bold);
    d->upgradeButton = DialogFrame::Action(
        sheet, "UpgradeButton", {SheetSize.x - Theme::Margin - 240, SheetSize.y - Theme::Margin - Theme::ButtonHeight},
        {240, Theme::ButtonHeight}, Theme::Teal);
    d->upgradeButton->onClick.AddListener(*d, [d] { d->OnUpgradeButton(); });
    d->closeButton->onClick.AddListener(*d, [d] { d->Close(); });
    return w.frame.root;
}

}  // namespace

void AirportUpgradeDialog::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

void AirportUpgradeDialog::Start() {
    if (manager) airport = manager->selectedAirport;
    LoadTexts();
    mode = 0;
    Apply();
}

void AirportUpgradeDialog::LoadTexts() {
    if (!manager || !Rules::IsAirport(airport)) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    const int next = Rules::NextLevel(manager->airportStates[airport].level);
    titleText->SetText(table.Get("title"));
    Kit::ShowLevelPicture(picture, Rules::LevelPicture(next));
    // Levels are shown from 1.
    levelText->SetText(table.Get("next_level") + std::to_string(next + 1));
    unitText->SetText(table.Get("unit"));
    capacityText->SetText("");
    priceText->SetText("");
    UiKit::Caption(*upgradeButton)->SetText(table.Get("upgrade"));
    UiKit::Caption(*closeButton)->SetText(table.Get("close"));
}

void AirportUpgradeDialog::Apply() {
    if (!manager || !Rules::IsAirport(airport)) return;
    if (mode == 0) {
        const int level = manager->airportStates[airport].level;
        price = Rules::UpgradePrice(level);
        capacityText->SetText(table.Get("capacity") + NumberFormat::FormatInt(Rules::NextCapacity(level)));
        ShowPrice();
    } else if (mode == 1) {
        if (const int refusal = Rules::OrderUpgrade(*manager, airport)) {
            mode = 0;
            ShowMessage(KindError, refusal);
            ShowPrice();
            return;
        }
        BroadcastUi();
        Kit::RefreshAirportView();
        Close();
        // The notice is a window of its own: it stays after the dialog has gone.
        ShowMessage(KindInfo, OrderedMessage);
    }
}

void AirportUpgradeDialog::ShowPrice() {
    if (!manager) return;
    priceText->SetText(Kit::Money(price));
    ButtonLook::Set(upgradeButton, Rules::UpgradeRefusal(*manager, airport) == 0);
}

void AirportUpgradeDialog::OnUpgradeButton() {
    if (!manager) return;
    if (const int refusal = Rules::UpgradeRefusal(*manager, airport)) {
        ShowMessage(KindError, refusal);
        return;
    }
    ShowMessage(KindQuestion, UpgradeQuestion);
}

void AirportUpgradeDialog::OnMessageYes() {
    PanelBase::OnMessageYes();
    if (!manager || manager->dialogMessageId != UpgradeQuestion) return;
    mode = 1;
    Apply();
}

void AirportUpgradeDialog::Close() { Kit::Close(*this); }

const engine::MessageTable& AirportUpgradeDialog::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<AirportUpgradeDialog>()
                                                     .Include(PanelBase::Messages())
                                                     .On("OnUpgradeButton", &AirportUpgradeDialog::OnUpgradeButton)
                                                     .On("Close", &AirportUpgradeDialog::Close);
    return messages;
}
