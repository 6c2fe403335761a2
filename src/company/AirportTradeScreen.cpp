/*
 * Shows the selected airport's businesses side by side, each with its state, its income or price
 * and a button to buy or sell it. A press runs through OnItemButton and Confirm, which checks the
 * trade and asks a question; a yes reaches Apply through OnMessageYes, and Apply performs the
 * trade and redraws. Between question and answer, item, owned and pendingItem remember what was
 * asked.
 */
#include "company/AirportTradeScreen.h"

#include <fmt/format.h>

#include "actions/airports/TradeAirportBusiness.h"
#include "company/AirportDialogKit.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using Kit = AirportDialogKit;
using Rules = AirportOwnershipRules;

namespace {

constexpr engine::Vector2 SheetSize{1060, 540};
constexpr int KindInfo = 1;
constexpr int KindError = 2;
// Three panels share the width left after the two outer margins and the two gaps between panels,
// each one margin wide.
constexpr float PanelWidth = (SheetSize.x - 2 * Theme::Margin - 2 * Theme::Margin) / 3;
constexpr float PanelHeight = 320;

GameObject* Build() {
    Kit::Window w = Kit::Open("AirportTradeScreen", SheetSize);
    GameObject& sheet = *w.frame.sheet;
    auto* s = w.frame.root->AddComponent<AirportTradeScreen>();
    s->titleText = w.frame.heading;
    s->closeButton = w.closeButton;
    for (int i = 0; i < Rules::BusinessCount; ++i) {
        AirportTradeScreen::Panel& p = s->panels[static_cast<size_t>(i)];
        GameObject* o = UiKit::Node(sheet, fmt::format("Business{}", i));
        // Panels hang from the sheet's top left corner, each one panel width plus a margin further
        // right than the last.
        o->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin + (PanelWidth + Theme::Margin) * static_cast<float>(i), -86},
                                  {PanelWidth, PanelHeight});
        p.face = UiKit::Face(*o, Theme::Well, Theme::RadiusMedium);
        const float inner = PanelWidth - 2 * Theme::Gap;
        p.caption = DialogFrame::Label(*o, "Caption", {Theme::Gap, Theme::Gap}, {inner, 44}, Theme::ButtonSize, Theme::Ink);
        p.caption->SetFontStyle(engine::FontStyle::Bold);
        p.caption->SetAlignment(engine::TextAnchor::MiddleCenter);
        p.status = DialogFrame::Label(*o, "Status", {Theme::Gap, 70}, {inner, 72}, Theme::HeadingSize + 16, Theme::DarkGray);
        p.status->SetAlignment(engine::TextAnchor::MiddleCenter);
        p.amount = DialogFrame::Label(*o, "Amount", {Theme::Gap, 156}, {inner, 60}, Theme::BodySize, Theme::Ink);
        p.amount->SetAlignment(engine::TextAnchor::MiddleCenter);
        p.amount->SetFontStyle(engine::FontStyle::Bold);
        p.button = DialogFrame::Action(*o, "Button", {Theme::Gap, PanelHeight - Theme::Gap - Theme::ButtonHeight},
                                       {inner, Theme::ButtonHeight}, Theme::Teal);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        p.button->onClick.AddListener(*s, [s, i] { s->OnItemButton(i); });
    }
    s->closeButton->onClick.AddListener(*s, [s] { s->Close(); });
    return w.frame.root;
}

}  // namespace

void AirportTradeScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

// Income counts only for a held business: -500 gives Loss when held and NotHeld otherwise.
AirportTradeScreen::Status AirportTradeScreen::StatusOf(bool held, int32_t income) {
    if (!held) return Status::NotHeld;
    if (income < 0) return Status::Loss;
    return income == 0 ? Status::Zero : Status::Profit;
}

void AirportTradeScreen::Start() {
    // The airport must be known before the two calls below, since the title and every panel figure
    // depend on it.
    if (manager) airport = manager->selection.airport;
    LoadTexts();
    ShowItems();
}

void AirportTradeScreen::LoadTexts() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    titleText->SetText(TextTable::Insert(table.Get("title"), {Kit::AirportName(*manager, airport)}));
    for (int i = 0; i < Rules::BusinessCount; ++i)
        panels[static_cast<size_t>(i)].caption->SetText(table.Get(fmt::format("business_{}", i)));
    UiKit::Caption(*closeButton)->SetText(table.Get("close"));
    // Kept for Confirm, which puts this word into the question beside the amount.
    itemWord = table.Get("item");
}

void AirportTradeScreen::ShowItems() {
    if (!manager) return;
    for (int i = 0; i < Rules::BusinessCount; ++i) {
        Panel& p = panels[static_cast<size_t>(i)];
        const bool held = Rules::BusinessHeld(*manager, airport, i);
        const int32_t income = Rules::BusinessIncome(*manager, airport, i);
        const Status status = StatusOf(held, income);
        p.face->SetColor(held ? Theme::Selected : Theme::Well);
        // Marks drawn from the font: a plain ring, up, level and down.
        static constexpr const char* Marks[] = {"\u25CB", "\u25B2", "\u25A0", "\u25BC"};
        static const engine::Color Colours[] = {Theme::DisabledCaption, Theme::Good, Theme::DarkGray, Theme::Bad};
        // The status value is the index into both Marks and Colours, so the two arrays must keep
        // the order of the Status enumerators.
        p.status->SetText(Marks[static_cast<int>(status)]);
        p.status->SetColor(Colours[static_cast<int>(status)]);
        if (held) {
            p.amount->SetText(Kit::Money(income) + table.Get("per_month"));
            UiKit::Caption(*p.button)->SetText(table.Get("sell"));
        } else {
            p.amount->SetText(Kit::Money(Rules::BusinessPrice(*manager, airport, i)));
            UiKit::Caption(*p.button)->SetText(table.Get("buy"));
        }
        // Check only asks whether the trade would go through; nothing is bought or sold while
        // drawing.
        const actions::Verdict trade = TradeAirportBusiness{airport, i}.Check(*manager);
        // The button goes dead only for a business not held whose trade is refused as unavailable.
        // With any other refusal it stays live, and a press then shows the reason.
        const bool on = held || trade.ok() || trade.message() != MessageId::ActionUnavailable;
        ButtonLook::Set(p.button, on);
        // Red stands for selling and teal for buying. A button switched off keeps the look
        // ButtonLook::Set gave it.
        if (on) static_cast<engine::Image*>(p.button->targetGraphic())->SetColor(held ? Theme::Bad : Theme::Teal);
    }
}

void AirportTradeScreen::OnItemButton(int chosen) {
    if (!manager) return;
    item = chosen;
    // Remembered from the moment of the press: it picks the question's wording and amount, and
    // Apply later compares it with the holding of that time.
    owned = Rules::BusinessHeld(*manager, airport, chosen);
    Confirm();
}

void AirportTradeScreen::Confirm() {
    if (!manager) return;
    // A trade that cannot go through is refused here, before the player is asked to confirm it.
    if (const actions::Verdict trade = TradeAirportBusiness{airport, item}.Check(*manager); !trade.ok()) {
        ShowRefusal(KindError, trade);
        return;
    }
    const int32_t price = Rules::BusinessPrice(*manager, airport, item);
    // A sale shows the credit worked out from the price, a purchase the full price.
    const int64_t amount = owned ? Rules::BusinessSaleCredit(price) : price;
    manager->dialogArgument = TextTable::Insert(table.Get("trade"), {itemWord, Kit::Money(amount)});
    // Marks a question as waiting for its answer; -1 means none is waiting.
    pendingItem = item;
    ShowMessage(DialogKind::Question, owned ? MessageId::AskSellForNinetyPercent : MessageId::AskBuy);
}

void AirportTradeScreen::Apply() {
    if (!manager || pendingItem < 0) return;
    const int chosen = pendingItem;
    // Cleared before trading, so a second yes to the same question finds nothing to do and cannot
    // trade the business back.
    pendingItem = -1;
    // The business may have changed hands since the question: trade only as asked.
    if (Rules::BusinessHeld(*manager, airport, chosen) != owned) return;
    if (const auto done = actions::Perform(*manager, TradeAirportBusiness{airport, chosen}); !done.ok()) {
        ShowRefusal(KindError, done.verdict);
    } else {
        StartDelayedCall(KindInfo, MessageId::ChangesMade);
    }
    // Redrawn after a refusal too, since the figures on show may be out of date by then.
    ShowItems();
    BroadcastUi();
    Kit::RefreshAirportView();
}

// A yes may belong to another message, so it counts only when the manager's message is the
// question that owned calls for and the waiting item is still the chosen one.
void AirportTradeScreen::OnMessageYes() {
    PanelBase::OnMessageYes();
    if (!manager) return;
    const int expected = owned ? MessageId::AskSellForNinetyPercent : MessageId::AskBuy;
    if (manager->dialogMessageId != expected || pendingItem != item) return;
    Apply();
}

void AirportTradeScreen::Close() { Kit::Close(*this); }

const engine::MessageTable& AirportTradeScreen::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<AirportTradeScreen>()
                                                     .Include(PanelBase::Messages())
                                                     .On("Close", &AirportTradeScreen::Close);
    return messages;
}
