/*
 * Builds the fuel trading panel in code and runs it: a header of stock figures, a buy page and a
 * sell page under two tabs, and a fuel price chart. The shared state is the open page and one
 * quantity. The tab, step and maximum buttons change that state and then redraw the page from it,
 * so no widget holds a value of its own. FuelTerms supplies limits and prices, while the trade
 * itself runs as a BuyFuel or SellFuel action that may refuse. The texts must be loaded before the
 * first redraw, because the figures take their units from the same string table.
 */
#include "reports/FuelStockPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/company/BuyFuel.h"
#include "actions/company/FuelTerms.h"
#include "actions/company/SellFuel.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/ReportLayout.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/ChartPanel.h"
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
constexpr float LeftX = Theme::Margin, LeftW = 520, HeaderTop = 96;
constexpr float ValueRight = 500;
// An open tab is 50 high, so it ends at 402 and leaves 8 above the pages at 410. Changing one of
// these values means checking the others.
constexpr float TabY = 352, PageY = 410;
constexpr float ChartX = 584, ChartW = SheetSize.x - ChartX - Theme::Margin;
// Expects a figure already multiplied by 100: a fill of 0.256 prints as "26 %".
constexpr std::string_view PercentFormat = "{:.0f} %";
// Which header line shows what.
enum HeaderLine { Tanks, Stock, Capacity, Filled, AveragePrice, UnitPrice, HeaderLines };
// Must stay in the order of HeaderLine. Each entry serves twice, as the name of the line's object
// and as the key of its caption in the string table.
constexpr std::string_view HeaderKeys[HeaderLines] = {"tanks", "stock", "capacity", "filled", "average", "today"};
// The open tab stands taller than the other.
constexpr engine::Vector2 OpenTab{250, 50}, OtherTab{250, 40};

// The row lies at a fixed 106 below the page's top, clear of the amount text, which ends at 48 +
// 44 = 92. Only x and the width vary.
engine::Button* PageButton(GameObject& page, const std::string& name, const std::string& caption, float x, float width,
                           engine::Color face) {
    engine::Button* b = UiKit::ColouredButton(page, name, caption, Theme::ButtonSize, face);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {x, -106}, {width, Theme::ButtonHeight});
    return b;
}

// Here y counts downwards from the page's top and is negated for the layout. Best fit lets a long
// figure shrink from the given size down to the theme's smallest instead of being cut off.
Text* PageText(GameObject& page, const std::string& name, float y, float width, int size) {
    Text* t = UiKit::Label(page, name, "", size, Theme::OnDark, TextAnchor::MiddleLeft);
    t->rectTransform()->Place({0, 1}, {0, 1}, {LeftX, -y}, {width, 44});
    t->SetBestFit(true, Theme::SmallestSize, size);
    return t;
}

// Both pages get the same step and maximum handlers, since those act on the panel's current mode
// and only the open page is active. The confirm button alone is bound to its own side.
FuelStockPanel::Page BuildPage(GameObject& sheet, FuelStockPanel& panel, int mode) {
    FuelStockPanel::Page p;
    p.root = UiKit::Node(sheet, mode == FuelStockPanel::Buy ? "BuyPage" : "SellPage");
    p.root->rectTransform()->Place({0, 1}, {0, 1}, {0, -PageY}, {LeftX + LeftW, 170});
    panel.quantityCaptions[static_cast<size_t>(mode)] = PageText(*p.root, "Caption", 0, 200, Theme::BodySize);
    // Shares its row with the caption: the caption starts at the left, while this text spans the
    // full width and is aligned right.
    p.quantityLabel = PageText(*p.root, "Quantity", 0, LeftW, Theme::HeadingSize);
    p.quantityLabel->SetAlignment(TextAnchor::MiddleRight);
    p.quantityLabel->SetFontStyle(engine::FontStyle::Bold);
    p.amountLabel = PageText(*p.root, "Amount", 48, LeftW, Theme::ButtonSize);
    p.amountLabel->SetAlignment(TextAnchor::MiddleRight);
    p.amountLabel->SetColor(Theme::Yellow);
    p.minusButton = PageButton(*p.root, "Minus", "\xe2\x88\x92", LeftX, 64, Theme::SkyBlue);
    p.plusButton = PageButton(*p.root, "Plus", "+", LeftX + 64 + Theme::Gap, 64, Theme::SkyBlue);
    p.maxButton = PageButton(*p.root, "Max", "", LeftX + 2 * (64 + Theme::Gap), 120, Theme::SkyBlue);
    // Placed from the right, so that its right edge meets the end of the left column whatever the
    // widths of the other three.
    p.confirmButton = PageButton(*p.root, "Confirm", "", LeftX + LeftW - 220, 220, Theme::Teal);
    FuelStockPanel* s = &panel;
    p.minusButton->onClick.AddListener(panel, [s] { s->DecreaseQuantity(); });
    p.plusButton->onClick.AddListener(panel, [s] { s->IncreaseQuantity(); });
    p.maxButton->onClick.AddListener(panel, [s] { s->MaxQuantity(); });
    if (mode == FuelStockPanel::Buy)
        p.confirmButton->onClick.AddListener(panel, [s] { s->ConfirmBuy(); });
    else
        p.confirmButton->onClick.AddListener(panel, [s] { s->ConfirmSell(); });
    return p;
}

// The component is added before the widgets are made, because each widget is stored in one of its
// fields as it is built. Captions stay empty here; InitTexts fills them once the language is
// known.
GameObject* BuildPanel() {
    GameObject* root = ReportLayout::Root("FuelStockPanel", FuelStockPanel::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    auto* s = root->AddComponent<FuelStockPanel>();
    s->titleLabel = ReportLayout::Heading(*sheet, "Title", Theme::Margin);
    s->titleLabel->SetAlignment(TextAnchor::MiddleLeft);

    GameObject* header = ReportLayout::Column(*sheet, "Header", {LeftX, HeaderTop}, LeftW, HeaderLines);
    // Addresses of the label fields in HeaderLine order, so the loop can store each new value
    // label in the right field. A line added to the enum needs an entry here and in HeaderKeys.
    Text** values[HeaderLines] = {&s->tankCountLabel, &s->stockLabel,        &s->capacityLabel,
                                  &s->gaugeLabel,     &s->averagePriceLabel, &s->unitPriceLabel};
    for (int i = 0; i < HeaderLines; ++i) {
        const ReportLayout::Line line =
            ReportLayout::AddLine(*header, std::string(HeaderKeys[i]), i, ValueRight, false);
        s->headerCaptions[static_cast<size_t>(i)] = line.caption;
        *values[i] = line.value;
    }
    // The gauge sits between the caption of its line and the percentage.
    GameObject* track = UiKit::Node(*header, "Gauge");
    // The pivot is at half height, so the bar is centred on its line: Filled is 3, which puts the
    // centre 3.5 line pitches below the header's top.
    track->rectTransform()->Place({0, 1}, {0, 0.5f},
                                  {170, -ReportLayout::LinePitch * (static_cast<float>(Filled) + 0.5f)}, {200, 16});
    UiKit::Face(*track, Theme::Glass.WithAlpha(0.25f), 8);
    s->gauge = UiKit::Face(*UiKit::Node(*track, "Fill"), Theme::Yellow, 8);
    s->gauge->SetType(engine::Image::Type::Filled);

    for (int t = 0; t < 2; ++t) {
        engine::Button* tab =
            UiKit::Choice(*sheet, t == 0 ? "BuyTab" : "SellTab", "", Theme::BodySize);
        // Both tabs start at the open size, and RefreshPage later lowers the closed one. The two
        // sizes have equal widths, so switching never shifts a tab sideways.
        tab->gameObject().rectTransform()->Place(
            {0, 1}, {0, 1}, {LeftX + static_cast<float>(t) * (OpenTab.x + Theme::Gap), -TabY}, OpenTab);
        s->tabButtons[static_cast<size_t>(t)] = tab;
        // The index is captured by value because the loop variable is gone when the click comes.
        // It is passed on as the mode, which relies on Buy being 0 and Sell being 1.
        tab->onClick.AddListener(*s, [s, t] { s->SelectTab(t); });
    }
    // The position in this array is the mode, so the buy page has to come first.
    s->pages = {BuildPage(*sheet, *s, FuelStockPanel::Buy), BuildPage(*sheet, *s, FuelStockPanel::Sell)};

    GameObject* caption = UiKit::Node(*sheet, "ChartCaption");
    caption->rectTransform()->Place({0, 1}, {0, 1}, {ChartX, -HeaderTop}, {ChartW, 36});
    s->chartCaption = UiKit::Label(*caption, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleLeft);
    GameObject* chart = UiKit::Node(*sheet, "Chart");
    chart->rectTransform()->Place({0, 1}, {0, 1}, {ChartX, -HeaderTop - 44}, {ChartW, 380});
    s->chartArea = UiKit::Face(*chart, Theme::Glass.WithAlpha(0.08f), Theme::RadiusMedium);

    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    s->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*s, [s] { s->Close(); });
    return root;
}

}  // namespace

void FuelStockPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

// Keeps a handle instead of the pointer, and Close tests what the handle yields before sending
// anything. A null opener clears it, and then nobody is notified.
void FuelStockPanel::SetOpener(engine::Transform* object) {
    notifyTarget = object ? object->gameObject().handle() : engine::Handle<GameObject>();
}

// Without a manager the panel stays unfilled, but mode and quantity are already in a defined
// state. The chart is left to a coroutine because it needs the finished layout.
void FuelStockPanel::Start() {
    mode = Buy;
    quantity = 0;
    if (!manager) return;
    InitTexts();
    RefreshHeader();
    RefreshPage();
    StartCoroutine(DrawPriceChartLater(), "DrawPriceChartLater");
}

void FuelStockPanel::InitTexts() {
    table = ScreenTexts::Load(TablePrefix, manager->language);
    titleLabel->SetText(table.Get("title"));
    for (size_t i = 0; i < headerCaptions.size(); ++i) headerCaptions[i]->SetText(table.Get(HeaderKeys[i]));
    UiKit::Caption(*tabButtons[Buy])->SetText(table.Get("buy_tab"));
    UiKit::Caption(*tabButtons[Sell])->SetText(table.Get("sell_tab"));
    for (int m = 0; m < 2; ++m) {
        const Page& p = pages[static_cast<size_t>(m)];
        quantityCaptions[static_cast<size_t>(m)]->SetText(table.Get(m == Buy ? "to_buy" : "to_sell"));
        UiKit::Caption(*p.maxButton)->SetText(table.Get("max"));
        UiKit::Caption(*p.confirmButton)->SetText(table.Get(m == Buy ? "buy" : "sell"));
    }
    chartCaption->SetText(table.Get("chart"));
    closeLabel->SetText(table.Get("close"));
}

// Runs at the start and again after a successful trade; stepping the quantity does not touch these
// figures. The stock shown is the same number that limits a sale.
void FuelStockPanel::RefreshHeader() {
    const GameManager& gm = *manager;
    const std::string units = table.Get("units");
    tankCountLabel->SetText(NumberFormat::FormatLong(FuelTerms::Tanks(gm, PlayerCompany)));
    stockLabel->SetText(NumberFormat::FormatLong(FuelTerms::MostToSell(gm)) + units);
    capacityLabel->SetText(NumberFormat::FormatLong(FuelTerms::Capacity(gm, PlayerCompany)) + units);
    const float fill = FuelTerms::Fill(gm, PlayerCompany);
    gauge->SetFillAmount(fill);
    // A small remainder would otherwise round to "0 %" and look like an empty tank: 0.004 gives "<
    // 1 %", while exactly 0 still gives "0 %".
    gaugeLabel->SetText(fill > 0 && fill < 0.01f ? std::string("< 1 %")
                                                 : fmt::format(fmt::runtime(PercentFormat), fill * 100));
    averagePriceLabel->SetText(NumberFormat::FormatMoney(gm.companyFuelStockPrice[PlayerCompany]) +
                               table.Get("a_unit"));
    unitPriceLabel->SetText(NumberFormat::FormatMoneyPrice(FuelTerms::UnitPrice(gm)) + table.Get("a_unit"));
}

// Asked anew at each use instead of being stored, so the limit follows the current mode and game
// state. It dereferences the manager, so callers check that first.
int64_t FuelStockPanel::Most() const {
    return mode == Buy ? FuelTerms::MostToBuy(*manager) : FuelTerms::MostToSell(*manager);
}

// Redraws everything that depends on mode and quantity; handlers change those two first and call
// this last. It needs a manager and a loaded string table.
void FuelStockPanel::RefreshPage() {
    for (int m = 0; m < 2; ++m) {
        const bool open = m == mode;
        pages[static_cast<size_t>(m)].root->SetActive(open);
        engine::Button* tab = tabButtons[static_cast<size_t>(m)];
        tab->gameObject().rectTransform()->SetSizeDelta(open ? OpenTab : OtherTab);
        tab->SetInteractable(!open);
        UiKit::PaintChosen(tab, open);
    }
    const GameManager& gm = *manager;
    const Page& page = pages[static_cast<size_t>(mode)];
    ButtonLook::Set(page.minusButton, quantity != 0);
    ButtonLook::Set(page.confirmButton, quantity != 0);
    // Plus and maximum go off together at the limit. With a limit of 5, a quantity of 4 still
    // allows a step (5 <= 5), but 5 does not (6 <= 5). With a limit of 0 and a quantity of 0, all
    // four buttons are off.
    const bool more = quantity + 1 <= Most();
    ButtonLook::Set(page.plusButton, more);
    ButtonLook::Set(page.maxButton, more);
    page.quantityLabel->SetText(NumberFormat::FormatLong(quantity) + table.Get("units"));
    // For display: ExecuteTrade hands the action the quantity alone, not this amount.
    tradeAmount = mode == Buy ? FuelTerms::BuyAmount(gm, quantity) : FuelTerms::SaleAmount(gm, quantity);
    page.amountLabel->SetText(NumberFormat::FormatMoney(tradeAmount));
}

// The range check matters because the result indexes the page and tab arrays, and this method can
// also be reached by name through the message table. The quantity returns to zero since buying and
// selling have different limits.
void FuelStockPanel::SelectTab(int tab) {
    if (!manager || tab == mode || (tab != Buy && tab != Sell)) return;
    manager->PlaySound(SoundId::Press);
    mode = tab;
    quantity = 0;
    RefreshPage();
}

void FuelStockPanel::DecreaseQuantity() {
    if (!manager || quantity == 0) return;
    manager->PlaySound(SoundId::Step);
    --quantity;
    RefreshPage();
}

// Repeats the test that greys the button, so a call arriving by another way cannot pass the limit
// either.
void FuelStockPanel::IncreaseQuantity() {
    if (!manager || quantity + 1 > Most()) return;
    manager->PlaySound(SoundId::Step);
    ++quantity;
    RefreshPage();
}

void FuelStockPanel::MaxQuantity() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    quantity = Most();
    RefreshPage();
}

// A request for the side that is not open is ignored, because the quantity belongs to the open
// page.
void FuelStockPanel::ExecuteTrade(int kind) {
    if (!manager || kind != mode) return;
    manager->PlaySound(SoundId::Press);
    const actions::Verdict verdict = kind == Buy ? actions::Perform(*manager, BuyFuel{quantity}).verdict
                                                 : actions::Perform(*manager, SellFuel{quantity}).verdict;
    // On refusal the quantity and page stay as they were, so the player can adjust the same order.
    if (!verdict.ok()) {
        ShowRefusal(DialogKind::Error, verdict);
        return;
    }
    RefreshHeader();
    // Has to be cleared before RefreshPage, which would otherwise show the completed order again
    // and leave its confirm button on.
    quantity = 0;
    RefreshPage();
    BroadcastUi();
    StartDelayedCall(DialogKind::Information, MessageId::FuelTradeComplete);
}

engine::Coroutine FuelStockPanel::DrawPriceChartLater() {
    co_await engine::WaitForSeconds{0};  // the layout is in place by then
    // Checked again, since time has passed between Start and this point.
    if (!manager || !chartArea) co_return;
    // The returned count, not HistoryMonths, sets how many points the graph draws.
    chartMonths = ChartPanel::FillSeries(*manager, ChartPanel::FuelPriceSeries, HistoryMonths);
    graph = std::make_unique<LineGraph>();
    graph->firstSeries = 0;
    graph->seriesCount = 1;
    graph->pointCount = chartMonths;
    graph->pointsPerTick = 6;
    graph->seriesColor = Theme::Of(manager->colorYellow);
    graph->lineWidth = 2.0f;
    graph->axisColor = engine::Color::white();
    graph->axisWidth = 1.0f;
    graph->Draw(*manager, *chartArea->rectTransform());
}

// The opener is told before the panel is destroyed, and an opener without a handler for the
// message is accepted. A missing manager only silences the sound.
void FuelStockPanel::Close() {
    // The chart's lines live in this panel's own area and go with it.
    if (GameObject* target = notifyTarget.get())
        target->SendMessage(NotifyMessage, engine::SendMessageOptions::DontRequireReceiver);
    if (manager) manager->PlaySound(SoundId::Confirm);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& FuelStockPanel::Messages() const {
    // Built on the first call and shared by all panels of this type. The entries of ScreenBase are
    // included so that its messages keep working here.
    static const engine::MessageTable messages = engine::MessageTable::For<FuelStockPanel>()
                                                     .Include(ScreenBase::Messages())
                                                     .On("SetOpener", &FuelStockPanel::SetOpener)
                                                     .On("SelectTab", &FuelStockPanel::SelectTab)
                                                     .On("DecreaseQuantity", &FuelStockPanel::DecreaseQuantity)
                                                     .On("IncreaseQuantity", &FuelStockPanel::IncreaseQuantity)
                                                     .On("MaxQuantity", &FuelStockPanel::MaxQuantity)
                                                     .On("ConfirmBuy", &FuelStockPanel::ConfirmBuy)
                                                     .On("ConfirmSell", &FuelStockPanel::ConfirmSell)
                                                     .On("Close", &FuelStockPanel::Close);
    return messages;
}
