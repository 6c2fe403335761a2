/*
 * Builds the purchase dialog and plugs the buying of an airport into the priced dialog's course.
 * Build creates the widgets and wires the clicks, Start picks up the selected airport and calls
 * Run, and the base class then calls back into the overrides below. The check and the purchase are
 * made from the same airport and secondPrice, so the button's look and the final action follow one
 * set of terms.
 */
#include "company/AirportPurchaseDialog.h"

#include <string>

#include "actions/airports/BuyAirport.h"
#include "company/AirportDialogKit.h"
#include "company/AirportOwnershipRules.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using Rules = AirportOwnershipRules;
using Kit = AirportDialogKit;

namespace {

constexpr engine::Vector2 SheetSize{760, 420};

engine::GameObject* Build() {
    Kit::Window w = Kit::Open("AirportPurchaseDialog", SheetSize);
    engine::GameObject& sheet = *w.frame.sheet;
    auto* d = w.frame.root->AddComponent<AirportPurchaseDialog>();
    d->titleText = w.frame.heading;
    d->closeButton = w.closeButton;
    d->airportText = DialogFrame::Label(sheet, "AirportName", {Theme::Margin, 84}, {SheetSize.x - 2 * Theme::Margin, 40},
                                        Theme::BodySize, Theme::Ink);
    d->airportText->SetFontStyle(engine::FontStyle::Bold);
    d->airportText->SetBestFit(true, Theme::SmallestSize, Theme::BodySize);
    d->picture = Kit::LevelPicture(sheet, {Theme::Margin, 138}, {300, 170});
    // The right column starts one margin after the 300 wide picture and ends one margin before the
    // sheet's right edge.
    const float x = Theme::Margin + 300 + Theme::Margin;
    const float width = SheetSize.x - x - Theme::Margin;
    d->priceLabel = DialogFrame::Label(sheet, "PriceLabel", {x, 150}, {width, 36}, Theme::BodySize, Theme::DarkGray);
    d->priceText = DialogFrame::Label(sheet, "Price", {x, 190}, {width, 56}, Theme::HeadingSize, Theme::Ink);
    d->priceText->SetFontStyle(engine::FontStyle::Bold);
    d->actionButton = DialogFrame::Action(sheet, "BuyButton",
                                       {SheetSize.x - Theme::Margin - 240, SheetSize.y - Theme::Margin - Theme::ButtonHeight},
                                       {240, Theme::ButtonHeight}, Theme::Teal);
    // The component is passed as the listener's owner along with the lambda that captures it.
    d->actionButton->onClick.AddListener(*d, [d] { d->OnBuyButton(); });
    DialogFrame::Answers(sheet, {d->actionButton}, {});
    d->closeButton->onClick.AddListener(*d, [d] { d->Close(); });
    return w.frame.root;
}

}  // namespace

void AirportPurchaseDialog::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

void AirportPurchaseDialog::Start() {
    // The airport is taken once, here, so a later change of the selection does not alter what this
    // dialog buys. It must be set before Run, which asks for the price and the verdict of that
    // airport.
    if (manager) airport = manager->selection.airport;
    if (priceText) priceText->SetText("");
    LoadTexts();
    if (manager) {
        if (airportText) airportText->SetText(Kit::AirportName(*manager, airport));
        // The index is checked before airportStates is read; for an invalid airport the picture
        // stays as Build left it.
        if (Rules::IsAirport(airport)) Kit::ShowLevelPicture(picture, Rules::LevelPicture(manager->airportStates[airport].level));
    }
    mode = 0;
    Run();
}

void AirportPurchaseDialog::LoadTexts() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    titleText->SetText(table.Get("title"));
    priceLabel->SetText(table.Get("price"));
    UiKit::Caption(*actionButton)->SetText(table.Get("buy"));
    UiKit::Caption(*closeButton)->SetText(table.Get("close"));
}

// Dereferences manager without a test, as do the other overrides here: the base class checks it
// before calling them.
actions::Verdict AirportPurchaseDialog::Refusal() const { return BuyAirport{airport, secondPrice}.Check(*manager); }

int64_t AirportPurchaseDialog::Price() const { return Rules::AirportPrice(*manager, airport); }

actions::Verdict AirportPurchaseDialog::CarryOut() {
    return actions::Perform(*manager, BuyAirport{airport, secondPrice}).verdict;
}

// The question names the airport through dialogArgument, so this has to be set before the message
// is shown.
void AirportPurchaseDialog::PrepareQuestion() { manager->dialogArgument = Kit::AirportName(*manager, airport); }

// The table is built on the first call and shared by every instance. Including the base table
// keeps the messages PanelBase handles working beside the two added here.
const engine::MessageTable& AirportPurchaseDialog::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<AirportPurchaseDialog>()
                                                     .Include(PanelBase::Messages())
                                                     .On("OnBuyButton", &AirportPurchaseDialog::OnBuyButton)
                                                     .On("Close", &AirportPurchaseDialog::Close);
    return messages;
}
