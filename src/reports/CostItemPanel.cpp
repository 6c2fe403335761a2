/*
 * Shows a company's monthly cost items as quantity, price and amount with a total, and lets the
 * player change the price and quantity levels behind them. Start sets the captions, then Refresh
 * reads the viewed company's state and redraws whatever depends on it. A step button leads through
 * StepPriceLevel or StepQuantityLevel to SetLevel, which performs the SetCostLevel action and
 * refreshes if it succeeds. Raising the price level at or above the grade first opens a question,
 * and OnMessageYes completes the step. In both button arrays index 0 lowers and index 1 raises.
 */
#include "reports/CostItemPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/company/SetCostLevel.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/CostItemRules.h"
#include "reports/ReportLayout.h"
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
using engine::TextAnchor;
using GameConstants::PlayerCompany;

namespace {

constexpr engine::Vector2 SheetSize{1120, 640};
// The headings stand at TableTop and each item one Pitch further down: the first at 92 + 42 = 134,
// the second at 176.
constexpr float TableTop = 92, Pitch = 42;
constexpr float ItemX = Theme::Margin, ItemW = 360;
constexpr float QuantityX = 400, QuantityW = 160;
constexpr float PriceX = 580, PriceW = 250;
// Takes what is left of the sheet, so the amounts end one margin short of its right edge.
constexpr float AmountX = 850, AmountW = SheetSize.x - AmountX - Theme::Margin;
// The two level blocks stand side by side and take 2 * 520 = 1040 of the sheet's 1120.
constexpr float LevelTop = 420, HalfW = 520, StepSize = 30, StepButtonW = 56;
constexpr float StatusTop = 512;

Text* Cell(GameObject& row, const std::string& name, float x, float width, TextAnchor align, int size) {
    return ReportLayout::RowCell(row, name, x, width, size, align);
}

GameObject* Row(GameObject& sheet, const std::string& name, float top, bool shaded) {
    return ReportLayout::TableRow(sheet, name, top, Pitch, shaded);
}

// A level: its caption, five step marks, and down and up.
void Level(GameObject& sheet, CostItemPanel& panel, int which, float x) {
    // The value of which picks the name, the images, the buttons and the listener, and also serves
    // as the index into levelCaptions.
    const char* name = which == SetCostLevel::Price ? "PriceLevel" : "QuantityLevel";
    GameObject* block = UiKit::Node(sheet, name);
    block->rectTransform()->Place({0, 1}, {0, 1}, {x, -LevelTop}, {HalfW, 90});
    Text* caption = UiKit::Label(*block, "Caption", "", Theme::BodySize, Theme::OnDark, TextAnchor::MiddleLeft);
    caption->rectTransform()->Place({0, 1}, {0, 1}, {0, 0}, {HalfW, 36});
    caption->SetFontStyle(engine::FontStyle::Bold);
    panel.levelCaptions[static_cast<size_t>(which)] = caption;
    auto& images = which == SetCostLevel::Price ? panel.priceLevelImages : panel.quantityLevelImages;
    for (int d = 0; d < CostItemPanel::Steps; ++d) {
        GameObject* mark = UiKit::Node(*block, fmt::format("Step{}", d));
        mark->rectTransform()->Place({0, 1}, {0, 0.5f}, {static_cast<float>(d) * (StepSize + Theme::Gap), -66},
                                     {StepSize, StepSize});
        // A radius of half the size makes the mark round. It starts as not reached; Refresh
        // colours it by the level.
        images[static_cast<size_t>(d)] = UiKit::Face(*mark, CostItemPanel::StepColour(false), StepSize / 2);
    }
    auto& buttons = which == SetCostLevel::Price ? panel.priceLevelButtons : panel.quantityLevelButtons;
    for (int b = 0; b < 2; ++b) {
        engine::Button* button = UiKit::ColouredButton(*block, b == 0 ? "Down" : "Up", b == 0 ? "\xe2\x88\x92" : "+",
                                                       Theme::ButtonSize, Theme::SkyBlue);
        // Counted back from the block's right edge: Down stands two buttons and two gaps in, Up
        // one of each.
        button->gameObject().rectTransform()->Place(
            {0, 1}, {0, 0.5f}, {HalfW - static_cast<float>(2 - b) * (StepButtonW + Theme::Gap), -66},
            {StepButtonW, 44});
        buttons[static_cast<size_t>(b)] = button;
        // The listener runs long after this function has returned, so it holds the panel's address
        // and its own copy of b.
        CostItemPanel* p = &panel;
        if (which == SetCostLevel::Price)
            button->onClick.AddListener(panel, [p, b] { p->StepPriceLevel(b); });
        else
            button->onClick.AddListener(panel, [p, b] { p->StepQuantityLevel(b); });
    }
}

// Lays out the sheet from top to bottom and stores in the panel each label, image and button that
// is changed later. No company data is read here; that is left to Refresh.
GameObject* BuildPanel() {
    GameObject* root = ReportLayout::Root("CostItemPanel", CostItemPanel::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    auto* p = root->AddComponent<CostItemPanel>();
    const ReportLayout::TitleLine title = ReportLayout::TitleWithCompany(*sheet);
    p->titleLabel = title.title;
    p->companyLabel = title.company;

    GameObject* head = Row(*sheet, "Headings", TableTop, false);
    // The order must match headingKeys in SetCaptions, which fills these labels by position.
    p->headingLabels = {Cell(*head, "Item", ItemX, ItemW, TextAnchor::MiddleLeft, Theme::SmallSize),
                        Cell(*head, "Quantity", QuantityX, QuantityW, TextAnchor::MiddleRight, Theme::SmallSize),
                        Cell(*head, "Price", PriceX, PriceW, TextAnchor::MiddleRight, Theme::SmallSize),
                        Cell(*head, "Amount", AmountX, AmountW, TextAnchor::MiddleRight, Theme::SmallSize)};
    for (Text* t : p->headingLabels) t->SetColor(Theme::Yellow);
    for (int k = 0; k < CostItemPanel::Items; ++k) {
        const auto i = static_cast<size_t>(k);
        // Item k sits k + 1 pitches below the headings, and the even rows are shaded.
        GameObject* row =
            Row(*sheet, fmt::format("Item{}", k), TableTop + Pitch * static_cast<float>(k + 1), k % 2 == 0);
        p->itemLabels[i] = Cell(*row, "Name", ItemX, ItemW, TextAnchor::MiddleLeft, Theme::BodySize);
        p->quantityLabels[i] = Cell(*row, "Quantity", QuantityX, QuantityW, TextAnchor::MiddleRight, Theme::BodySize);
        p->priceLabels[i] = Cell(*row, "Price", PriceX, PriceW, TextAnchor::MiddleRight, Theme::BodySize);
        p->amountLabels[i] = Cell(*row, "Amount", AmountX, AmountW, TextAnchor::MiddleRight, Theme::BodySize);
    }
    // One pitch below the last item, with 6 more to set it apart.
    GameObject* total = Row(*sheet, "Total", TableTop + Pitch * (CostItemPanel::Items + 1) + 6, false);
    p->totalCaption = Cell(*total, "Caption", ItemX, ItemW, TextAnchor::MiddleLeft, Theme::BodySize);
    // Starts 100 further left and is 100 wider than the amount column, so a long total has room
    // and still ends on the same right edge.
    p->totalLabel = Cell(*total, "Value", AmountX - 100, AmountW + 100, TextAnchor::MiddleRight, Theme::BodySize);
    p->totalCaption->SetFontStyle(engine::FontStyle::Bold);
    p->totalLabel->SetFontStyle(engine::FontStyle::Bold);

    Level(*sheet, *p, SetCostLevel::Price, Theme::Margin);
    Level(*sheet, *p, SetCostLevel::Quantity, SheetSize.x - Theme::Margin - HalfW);

    GameObject* status = UiKit::Node(*sheet, "Status");
    status->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -StatusTop}, {SheetSize.x - 2 * Theme::Margin, 40});
    GameObject* icon = UiKit::Node(*status, "Icon");
    icon->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {22, 22});
    // Icon and text get the at-grade colour only to begin with; Refresh sets both by the company's
    // state.
    p->statusIcon = UiKit::Face(*icon, CostItemPanel::AtGradeColour, 11);
    p->statusLabel =
        UiKit::Label(*status, "Text", "", Theme::BodySize, CostItemPanel::AtGradeColour, TextAnchor::MiddleLeft);
    p->statusLabel->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {36, 0}, {SheetSize.x - 2 * Theme::Margin - 36, 40});
    p->statusLabel->SetBestFit(true, Theme::SmallestSize, Theme::BodySize);

    engine::Button* help = ReportLayout::FooterButton(*sheet, "HelpButton", SheetSize.x / 2 - 24 - 110, 220, Theme::SecondaryFace);
    p->helpLabel = UiKit::Caption(*help);
    help->onClick.AddListener(*p, [p] { p->ShowNotice(); });
    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    p->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*p, [p] { p->Close(); });
    return root;
}

}  // namespace

void CostItemPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

// Used both when the marks are built and in Refresh, so the two always agree on the colours.
engine::Color CostItemPanel::StepColour(bool reached) {
    return reached ? Theme::Yellow : Theme::Glass.WithAlpha(0.22f);
}

// Captions go first, because Refresh takes its status wording and units from the table loaded
// there. Without a manager the labels stay blank.
void CostItemPanel::Start() {
    if (!manager) return;
    SetCaptions();
    Refresh();
}

void CostItemPanel::SetCaptions() {
    captionTable = ScreenTexts::Load(TablePrefix, manager->language);
    titleLabel->SetText(captionTable.Get("title"));
    // In the order in which BuildPanel lists the heading labels.
    const std::string_view headingKeys[] = {"item", "quantity", "price", "amount"};
    for (size_t k = 0; k < headingLabels.size(); ++k) headingLabels[k]->SetText(captionTable.Get(headingKeys[k]));
    // The names are stored under item_0, item_1 and so on; the number is also the index into the
    // figures, so texts and figures must keep the same order.
    for (int k = 0; k < Items; ++k)
        itemLabels[static_cast<size_t>(k)]->SetText(captionTable.Get(fmt::format("item_{}", k)));
    totalCaption->SetText(captionTable.Get("total"));
    levelCaptions[SetCostLevel::Price]->SetText(captionTable.Get("price_level"));
    levelCaptions[SetCostLevel::Quantity]->SetText(captionTable.Get("quantity_level"));
    helpLabel->SetText(captionTable.Get("help"));
    closeLabel->SetText(captionTable.Get("close"));
}

// Redraws everything that depends on the company or its levels, and is run again after each change
// of level.
void CostItemPanel::Refresh() {
    if (!manager) return;
    const GameManager& gm = *manager;
    // Keeps the index inside the company arrays: a viewed company of -1 shows company 0. The
    // result is stored because the step methods check it before they act.
    company = std::clamp(gm.selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1);
    const auto c = static_cast<size_t>(company);
    const bool player = company == PlayerCompany;
    // The price level is in companyIntA and the quantity level in companyIntB.
    const int32_t a = gm.companyIntA[c], b = gm.companyIntB[c];
    companyLabel->SetText(gm.companyNames[c]);

    // A rival's levels are its own.
    ButtonLook::Set(quantityLevelButtons[0], player && b > 0);
    // Raising stops at HighestLevel, as lowering stops at 0, and for any company but the player's
    // all four buttons are off.
    ButtonLook::Set(quantityLevelButtons[1], player && b < SetCostLevel::HighestLevel);
    ButtonLook::Set(priceLevelButtons[0], player && a > 0);
    ButtonLook::Set(priceLevelButtons[1], player && a < SetCostLevel::HighestLevel);
    for (int d = 0; d < Steps; ++d) {
        // Marks up to and including the level are lit: level 2 lights three of them, and level 0
        // still lights one.
        quantityLevelImages[static_cast<size_t>(d)]->SetColor(StepColour(d <= b));
        priceLevelImages[static_cast<size_t>(d)]->SetColor(StepColour(d <= a));
    }
    const bool below = CostItemRules::BelowGrade(gm, company);
    const engine::Color status = below ? BelowGradeColour : AtGradeColour;
    statusIcon->SetColor(status);
    statusLabel->SetColor(status);
    statusLabel->SetText(captionTable.Get(below ? "below_grade" : "at_grade"));

    figures = CostItemRules::Figures(gm, company);
    const std::string month = captionTable.Get("a_month");
    for (int k = 0; k < Items; ++k) {
        const auto i = static_cast<size_t>(k);
        quantityLabels[i]->SetText(NumberFormat::FormatInt(figures.quantity[i]));
        priceLabels[i]->SetText(NumberFormat::FormatMoney(figures.price[i]) + captionTable.Get("per_thousand"));
        // Prices are per thousand, hence the division: a quantity of 3001 at a price of 500 gives
        // 3001 * 0.5 = 1500.5. The cast below drops the fraction and 1500 is shown.
        const float amount = static_cast<float>(figures.quantity[i]) * (static_cast<float>(figures.price[i]) / 1000);
        amountLabels[i]->SetText(NumberFormat::FormatMoney(static_cast<int64_t>(amount)) + month);
    }
    // Worked out from the figures, not added up from the amounts above, which have already lost
    // their fractions.
    total = CostItemRules::MonthlyCost(figures);
    totalLabel->SetText(NumberFormat::FormatMoney(total) + month);
}

// Asks for the new level through the action. If that is refused, the method returns with no sound
// and no redraw. The manager is not tested here, so callers must have done so.
void CostItemPanel::SetLevel(int which, int32_t level) {
    if (!actions::Perform(*manager, SetCostLevel{which, level}).ok()) return;
    manager->PlaySound(SoundId::Step);
    Refresh();
}

// Moves the player's quantity level by one, down for index 0 and up for 1. It can also be called
// by name through Messages, so the index and the company are checked here too.
void CostItemPanel::StepQuantityLevel(int index) {
    if (!manager || company != PlayerCompany || index < 0 || index > 1) return;
    // Refresh turns a button off at the end of its range, so this test also keeps the level from
    // stepping past it.
    if (!quantityLevelButtons[static_cast<size_t>(index)]->IsInteractable()) return;
    SetLevel(SetCostLevel::Quantity, manager->companyIntB[PlayerCompany] + (index == 0 ? -1 : 1));
}

// Works like StepQuantityLevel, except that a raise may have to be confirmed first.
void CostItemPanel::StepPriceLevel(int index) {
    if (!manager || company != PlayerCompany || index < 0 || index > 1) return;
    if (!priceLevelButtons[static_cast<size_t>(index)]->IsInteractable()) return;
    const int32_t a = manager->companyIntA[PlayerCompany];
    // Paying above the grade buys nothing the grade does not: the player is asked first.
    if (index == 1 && a >= manager->companies[PlayerCompany].grade) {
        // With a grade of 3, going from 2 to 3 is done at once, while going from 3 to 4 asks. The
        // level stays as it is until OnMessageYes is called; lowering never asks.
        ShowMessage(DialogKind::Question, MessageId::AskRaisePriceLevel);
        return;
    }
    SetLevel(SetCostLevel::Price, a + (index == 0 ? -1 : 1));
}

void CostItemPanel::OnMessageYes() {
    ScreenBase::OnMessageYes();
    // Only a yes to the price question counts here; the id tells it from the answers to other
    // dialogs.
    if (!manager || manager->dialogMessageId != MessageId::AskRaisePriceLevel) return;
    // Takes the level as it stands now, since the question did not store the one it was asked at.
    SetLevel(SetCostLevel::Price, manager->companyIntA[PlayerCompany] + 1);
}

// The topic is set before the screen opens, so it is already in place when the notice starts.
void CostItemPanel::ShowNotice() {
    if (!manager) return;
    manager->screens.helpTopic = HelpTopic;
    manager->PlaySound(SoundId::SubPanel);
    OpenScreen(ScreenPaths::HelpNotice);
}

// Closes the panel even without a manager, then without a sound.
void CostItemPanel::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

// Built once, on the first call, and shared by all panels of this class. The base's messages are
// included so that they go on working here.
const engine::MessageTable& CostItemPanel::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<CostItemPanel>()
                                                     .Include(ScreenBase::Messages())
                                                     .On("StepQuantityLevel", &CostItemPanel::StepQuantityLevel)
                                                     .On("StepPriceLevel", &CostItemPanel::StepPriceLevel)
                                                     .On("ShowNotice", &CostItemPanel::ShowNotice)
                                                     .On("Close", &CostItemPanel::Close);
    return messages;
}
