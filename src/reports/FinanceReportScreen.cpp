#include "reports/FinanceReportScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ChartPanel.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr std::string_view PictureGlyphs[] = {ReportLayout::RiseGlyph, ReportLayout::FallGlyph,
                                              ReportLayout::FallGlyph, ReportLayout::RiseGlyph,
                                              ReportLayout::UnchangedGlyph};

// The caption keys of the lines, in the order of their enums.
constexpr std::string_view SummaryKeys[] = {
    "cash", "fleet_value", "business_assets", "owned_airports", "fuel_stock", "company_value", "facilities_d",
    "fuel_saving", "maintenance_bases", "maintenance_saving", "passengers", "passenger_routes", "passenger_aircraft",
    "freight", "freight_routes", "freighters", "fuel_price", "economy"};
constexpr std::string_view ProfitKeys[] = {
    "profit", "profit_tax", "passenger_income", "freight_income", "business_income", "owned_airport_income",
    "total_income", "aircraft_sales", "aircraft_purchases", "depreciation", "item_cost", "fuel_cost", "staff_cost",
    "fleet_value_fee", "slot_fees", "facility_cost_a", "facility_cost_b", "maintenance_cost", "lease_cost",
    "total_costs"};
// The lines that show a change (the rest are plain figures).
bool SummaryHasChange(int line) {
    return line == FinanceReportScreen::FuelPrice || line == FinanceReportScreen::EconomyIndex;
}
bool ProfitHasChange(int line) {
    return line != FinanceReportScreen::AircraftSales && line != FinanceReportScreen::AircraftPurchases &&
           line != FinanceReportScreen::Depreciation;
}

// The chart buttons of page 0: the series each opens and its caption key.
constexpr std::pair<int, std::string_view> ChartButtons[] = {
    {0, "chart_value"}, {1, "chart_passengers"}, {2, "chart_freight"}, {3, "chart_economy"}, {4, "chart_fuel"}};

// The sheet: a heading, the two tabs, two columns on each page, the chart
// buttons under page 0, and help and close along the foot.
constexpr float SheetWidth = 1180, SheetHeight = 680;
constexpr float ColumnWidth = 540, ColumnTop = 150, ValueRight = 420;

GameObject* Page(GameObject& content, const std::string& name) { return UiKit::Node(content, name); }

GameObject* BuildFinanceReport() {
    GameObject* root = ReportLayout::Root("FinanceReportScreen", FinanceReportScreen::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, {SheetWidth, SheetHeight});
    auto* screen = root->AddComponent<FinanceReportScreen>();
    screen->captions.emplace_back(ReportLayout::Heading(*sheet, "Title", Theme::Margin), "title");
    engine::Text* title = screen->captions.back().first;
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    screen->dateLabel = ReportLayout::Heading(*sheet, "Date", Theme::Margin);
    screen->dateLabel->SetAlignment(engine::TextAnchor::MiddleRight);
    screen->dateLabel->SetFontSize(Theme::BodySize);
    screen->dateLabel->SetColor(Theme::Yellow);

    const char* tabKeys[] = {"tab_balance", "tab_profit"};
    for (int i = 0; i < 2; ++i) {
        engine::Button* tab = UiKit::Choice(*sheet, fmt::format("Tab{}", i), "", Theme::BodySize);
        // The tab shown stands taller than the other; ShowPage swaps the sizes.
        tab->gameObject().rectTransform()->Place({0, 1}, {0, 0}, {Theme::Margin + static_cast<float>(i) * 312, -136},
                                                 {300, i == 0 ? 52.0f : 42.0f});
        screen->tabButtons[static_cast<size_t>(i)] = tab;
        screen->tabRects[static_cast<size_t>(i)] = tab->gameObject().rectTransform();
        screen->captions.emplace_back(UiKit::Caption(*tab), tabKeys[i]);
        tab->onClick.AddListener(*screen, [screen, i] { screen->ShowPage(i); });
    }

    GameObject* content = UiKit::Node(*sheet, "Content");
    screen->contentRect = content->rectTransform();
    screen->pageZeroObjectA = Page(*content, "PageZeroA");
    screen->pageZeroObjectB = Page(*content, "PageZeroB");
    screen->pageOneObjectA = Page(*content, "PageOneA");
    screen->pageOneObjectB = Page(*content, "PageOneB");
    const float left = Theme::Margin, right = SheetWidth / 2 + Theme::Gap;

    constexpr int summaryHalf = FinanceReportScreen::SummaryLineCount / 2;
    GameObject* columns[] = {
        ReportLayout::Column(*screen->pageZeroObjectA, "Balance", {left, ColumnTop}, ColumnWidth, summaryHalf),
        ReportLayout::Column(*screen->pageZeroObjectB, "Traffic", {right, ColumnTop}, ColumnWidth, summaryHalf)};
    for (int i = 0; i < FinanceReportScreen::SummaryLineCount; ++i) {
        auto& line = screen->summary[static_cast<size_t>(i)];
        line = ReportLayout::AddLine(*columns[i / summaryHalf], std::string(SummaryKeys[i]), i % summaryHalf,
                                     ValueRight, SummaryHasChange(i));
        screen->captions.emplace_back(line.caption, std::string(SummaryKeys[i]));
    }
    constexpr int profitHalf = FinanceReportScreen::ProfitLineCount / 2;
    GameObject* pnl[] = {
        ReportLayout::Column(*screen->pageOneObjectA, "Income", {left, ColumnTop}, ColumnWidth, profitHalf),
        ReportLayout::Column(*screen->pageOneObjectB, "Costs", {right, ColumnTop}, ColumnWidth, profitHalf)};
    for (int i = 0; i < FinanceReportScreen::ProfitLineCount; ++i) {
        auto& line = screen->profitAndLoss[static_cast<size_t>(i)];
        line = ReportLayout::AddLine(*pnl[i / profitHalf], std::string(ProfitKeys[i]), i % profitHalf, ValueRight,
                                     ProfitHasChange(i));
        screen->captions.emplace_back(line.caption, std::string(ProfitKeys[i]));
    }
    // The profit heads the account: its figures stand out and its change has room.
    const ReportLayout::Line& profit = screen->profitAndLoss[FinanceReportScreen::Profit];
    profit.caption->SetFontStyle(engine::FontStyle::Bold);
    ReportLayout::FitOneLine(*profit.value, Theme::SmallSize + 2);
    profit.change->rectTransform()->SetSizeDelta(
        {FinanceReportScreen::ProfitChangeWidth, profit.change->rectTransform()->sizeDelta().y});

    constexpr float chartWidth = 210;
    const float chartStart = -2 * (chartWidth + Theme::Gap);
    for (size_t i = 0; i < std::size(ChartButtons); ++i) {
        engine::Button* b = UiKit::Button(*screen->pageZeroObjectB, fmt::format("Chart{}", ChartButtons[i].first), "",
                                          Theme::SmallSize);
        b->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0},
                                               {chartStart + static_cast<float>(i) * (chartWidth + Theme::Gap),
                                                Theme::Margin + Theme::ButtonHeight + Theme::Gap + 8},
                                               {chartWidth, 44});
        screen->captions.emplace_back(UiKit::Caption(*b), std::string(ChartButtons[i].second));
        const int series = ChartButtons[i].first;
        b->onClick.AddListener(*screen, [screen, series] { screen->OpenChart(series); });
    }

    engine::Button* help = ReportLayout::FooterButton(*sheet, "HelpButton", SheetWidth / 2 - 150, 220, Theme::SecondaryFace);
    screen->captions.emplace_back(UiKit::Caption(*help), "help");
    help->onClick.AddListener(*screen, [screen] { screen->ShowHelp(); });
    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    screen->captions.emplace_back(UiKit::Caption(*close), "close");
    close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    return root;
}

// The value of a fuel stock, cut toward zero; a value past what money can hold saturates.
int64_t FuelStockValue(int32_t price, float stock) {
    const float v = static_cast<float>(price) * stock;
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<int64_t>::max() : 0;
    if (v >= 9.2e18f) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

}  // namespace

void FinanceReportScreen::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildFinanceReport);
}

FinanceReportScreen::Totals FinanceReportScreen::ComputeTotals(const GameManager& gm, int company) {
    Totals t;
    const auto v = static_cast<size_t>(std::clamp(company, 0, GameConstants::CompanyCapacity - 1));
    for (size_t k = 0; k < static_cast<size_t>(GameConstants::AirportSlots); ++k) {
        const CompanyAirport& c = gm.companyAirports[v][k];
        const Airport& a = gm.airports[k];
        // Business B holds the thirteenth asset value and C the twelfth, as the company value counts them.
        if (c.businessA >= 1) t.businessAssetValue += a.assetValueEleven;
        if (c.businessB >= 1) t.businessAssetValue += a.assetValueThirteen;
        if (c.businessC >= 1) t.businessAssetValue += a.assetValueTwelve;
        t.facilityDTotal += c.facilityD;
        if (c.maintenanceBase >= 1) t.maintenanceBaseCount += 1;
    }
    const auto& fleet = gm.fleets[v];
    const int aircraft = std::clamp(gm.fleetCount[v], 0, static_cast<int>(fleet.size()));
    for (int i = 0; i < aircraft; ++i) {
        const Aircraft& plane = fleet[static_cast<size_t>(i)];
        const int type = plane.typeIndex;
        const bool passengers = type >= 0 && static_cast<size_t>(type) < gm.aircraftTypes.size() &&
                                gm.aircraftTypes[static_cast<size_t>(type)].cabinClasses >= 1;
        (passengers ? t.passengerAircraftCount : t.freighterCount) += 1;
        t.fleetBookValue += plane.bookValue;
    }
    const auto& routes = gm.routes[v];
    const int routeCount = std::clamp(gm.routeCount[v], 0, static_cast<int>(routes.size()));
    for (int i = 0; i < routeCount; ++i)
        (routes[static_cast<size_t>(i)].kind != 0 ? t.freightRouteCount : t.passengerRouteCount) += 1;

    t.month = MonthResult::Of(gm.companies[v]);
    return t;
}

FinanceReportScreen::ChangeLook FinanceReportScreen::IncomeRule(int64_t x) {
    if (x >= 1) return {GoodRise, NumberFormat::FormatMoney(x), Tint::Good};
    if (x < 0) return {BadFall, NumberFormat::FormatMoney(-x), Tint::Loss};
    return {Unchanged, {}, Tint::Untouched};
}

FinanceReportScreen::ChangeLook FinanceReportScreen::CostRule(int64_t x) {
    if (x < 0) return {GoodFall, NumberFormat::FormatMoney(-x), Tint::Good};
    if (x >= 1) return {BadRise, NumberFormat::FormatMoney(x), Tint::Loss};
    return {Unchanged, {}, Tint::Untouched};
}

std::string FinanceReportScreen::DateText(const TextTable& table, int currentMonth) {
    if (currentMonth < 1) return {};
    const int closed = currentMonth - 1;
    return TextTable::Insert(table.Get("date"), {std::to_string(closed / 12 + 1960), std::to_string(closed % 12 + 1)});
}

std::string FinanceReportScreen::FormatFloat(std::string_view prefix, std::string_view suffix, float value) {
    return fmt::format("{}{:.2f}{}", prefix, value, suffix);
}

void FinanceReportScreen::Start() {
    FindManager();
    if (!manager) return;
    GlobalRegistry::financeReport = handle<engine::Behaviour>();
    totals = ComputeTotals(*manager, manager->selection.viewedCompany);
    for (size_t i = 0; i < tabRects.size(); ++i)
        if (tabRects[i]) (i == 0 ? tabSizeZero : tabSizeOne) = tabRects[i]->sizeDelta();
    lossColor = Theme::LossOnDark;
    totalGainColor = Theme::Lime;
    lineGainColor = Theme::LineGain;
    SetCaptions();
    Refresh();
    ShowPage(0);
    initialised = true;
    StartCoroutine(ResetScroll(), "ResetScroll");
}

void FinanceReportScreen::SetCaptions() {
    captionTable = ScreenTexts::Load(TablePrefix, manager->language);
    for (auto& [label, key] : captions)
        if (label) label->SetText(captionTable.Get(key));
}

void FinanceReportScreen::ShowChange(const ReportLayout::Line& line, const ChangeLook& look, engine::Color good,
                                     float limit) {
    if (line.picture) {
        line.picture->SetText(std::string(PictureGlyphs[look.picture]));
        const bool bad = look.picture == BadFall || look.picture == BadRise;
        line.picture->SetColor(look.picture == Unchanged ? Theme::OnDark : bad ? lossColor : good);
    }
    if (!line.change) return;
    line.change->SetText(look.text);
    if (look.tint == Tint::Good) line.change->SetColor(good);
    if (look.tint == Tint::Loss) line.change->SetColor(lossColor);
    engine::RectTransform* r = line.change->gameObject().rectTransform();
    r->SetSizeDelta({ClampedWidth(line.change->preferredWidth(), limit), r->sizeDelta().y});
}

void FinanceReportScreen::Refresh() {
    GameManager& gm = *manager;
    const auto v = static_cast<size_t>(std::clamp(gm.selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1));
    const Company& c = gm.companies[v];
    const std::string& freightUnit = captionTable.Get("freight_unit");
    const std::string& fuelUnit = captionTable.Get("fuel_unit");
    if (dateLabel) dateLabel->SetText(DateText(captionTable, gm.currentMonth));

    auto set = [](const ReportLayout::Line& line, std::string text) {
        if (line.value) line.value->SetText(std::move(text));
    };
    const auto money = [](int64_t v) { return NumberFormat::FormatMoney(v); };
    const auto count = [](int64_t v) { return NumberFormat::FormatLong(v); };
    set(summary[Cash], money(gm.companyMoney[v]));
    set(summary[FleetValue], money(totals.fleetBookValue));
    set(summary[BusinessAssets], money(totals.businessAssetValue));
    set(summary[OwnedAirports], money(c.ownedAirportValue));
    set(summary[FuelStock], money(FuelStockValue(gm.companyFuelStockPrice[v], gm.companyFuelStock[v])));
    set(summary[CompanyValue], money(gm.companyValue[v]));
    set(summary[FacilitiesD], count(totals.facilityDTotal));
    set(summary[FuelSaving], money(c.fuelSaving));
    set(summary[MaintenanceBases], count(totals.maintenanceBaseCount));
    set(summary[MaintenanceSaving], money(c.maintenanceSaving));
    set(summary[Passengers], count(c.passengerHistory[0]));
    set(summary[PassengerRoutes], count(totals.passengerRouteCount));
    set(summary[PassengerAircraft], count(totals.passengerAircraftCount));
    set(summary[Freight], count(c.freightHistory[0]) + freightUnit);
    set(summary[FreightRoutes], count(totals.freightRouteCount));
    set(summary[Freighters], count(totals.freighterCount));

    // The world figures: a falling fuel price and a rising economy are good news.
    const auto worldChange = [this](float d, bool riseIsGood, bool money) {
        ChangeLook look;
        if (d == 0) return look;
        const bool good = (d > 0) == riseIsGood;
        look.picture = d > 0 ? (good ? GoodRise : BadRise) : (good ? GoodFall : BadFall);
        look.text = money ? NumberFormat::FormatMoneyPrice(d > 0 ? d : -d) : FormatFloat({}, {}, d > 0 ? d : -d);
        look.tint = good ? Tint::Good : Tint::Loss;
        return look;
    };
    set(summary[FuelPrice], NumberFormat::FormatMoneyPrice(gm.fuelPriceHistory[0]) + fuelUnit);
    ShowChange(summary[FuelPrice], worldChange(gm.fuelPriceHistory[0] - gm.fuelPriceHistory[1], false, true),
               totalGainColor, MaxChangeWidth);
    set(summary[EconomyIndex], FormatFloat({}, {}, gm.economyHistory[0]));
    ShowChange(summary[EconomyIndex], worldChange(gm.economyHistory[0] - gm.economyHistory[1], true, false), totalGainColor,
               MaxChangeWidth);

    // The account, from the month's sums that every money screen shows.
    set(profitAndLoss[Profit], money(totals.month.result));
    if (engine::Text* value = profitAndLoss[Profit].value) {
        engine::RectTransform* r = value->gameObject().rectTransform();
        r->SetSizeDelta({ClampedWidth(value->preferredWidth(), ProfitValueWidth), r->sizeDelta().y});
    }
    ShowChange(profitAndLoss[Profit], IncomeRule(totals.month.resultChange), totalGainColor, ProfitChangeWidth);
    set(profitAndLoss[ProfitTax], money(c.profitTax[0]));
    ShowChange(profitAndLoss[ProfitTax], CostRule(c.profitTax[1]), totalGainColor, MaxChangeWidth);

    const std::pair<ProfitLine, const Company::Pair*> incomes[] = {{PassengerIncome, &c.passengerRouteIncome},
                                                                    {FreightIncome, &c.freightRouteIncome},
                                                                    {BusinessIncome, &c.airportBusinessIncome},
                                                                    {OwnedAirportIncome, &c.ownedAirportIncome}};
    for (const auto& [line, pair] : incomes) {
        set(profitAndLoss[line], money((*pair)[0]));
        ShowChange(profitAndLoss[line], IncomeRule((*pair)[1]), lineGainColor, MaxChangeWidth);
    }
    set(profitAndLoss[TotalIncome], money(totals.month.income));
    ShowChange(profitAndLoss[TotalIncome], IncomeRule(totals.month.incomeChange), totalGainColor, MaxChangeWidth);
    set(profitAndLoss[AircraftSales], money(c.aircraftSales[0]));
    set(profitAndLoss[AircraftPurchases], money(c.aircraftPurchases[0]));
    set(profitAndLoss[Depreciation], money(c.depreciation[0]));

    const std::pair<ProfitLine, const Company::Pair*> costs[] = {
        {ItemCost, &c.itemCost},           {FuelCost, &c.fuelCost},           {StaffCost, &c.staffCost},
        {FleetValueFee, &c.fleetValueFee}, {SlotFees, &c.slotFees},           {FacilityCostA, &c.facilityCostA},
        {FacilityCostB, &c.facilityCostB}, {MaintenanceCost, &c.maintenanceCost}, {LeaseCost, &c.leaseCost}};
    for (const auto& [line, pair] : costs) {
        set(profitAndLoss[line], money((*pair)[0]));
        ShowChange(profitAndLoss[line], CostRule((*pair)[1]), lineGainColor, MaxChangeWidth);
    }
    set(profitAndLoss[TotalCosts], money(totals.month.costs));
    ShowChange(profitAndLoss[TotalCosts], CostRule(totals.month.costsChange), totalGainColor, MaxChangeWidth);
}

void FinanceReportScreen::ShowPage(int page) {
    if (page == currentPage) return;
    if (initialised && manager) manager->PlaySound(SoundId::Press);
    currentPage = page;
    if (page != 0 && page != 1) return;
    const bool one = page == 1;
    for (GameObject* o : {pageZeroObjectA, pageZeroObjectB})
        if (o) o->SetActive(!one);
    for (GameObject* o : {pageOneObjectA, pageOneObjectB})
        if (o) o->SetActive(one);
    // The tab shown takes the raised size and the chosen face and cannot be pressed again.
    for (size_t i = 0; i < 2; ++i) {
        const bool shown = static_cast<int>(i) == page;
        if (engine::Button* tab = tabButtons[i]) {
            UiKit::PaintChosen(tab, shown);
            tab->SetInteractable(!shown);
        }
        if (tabRects[i]) tabRects[i]->SetSizeDelta(one == (i == 0) ? tabSizeOne : tabSizeZero);
    }
}

engine::Coroutine FinanceReportScreen::ResetScroll() {
    co_await engine::WaitForSeconds{0};
    // The statement starts at its top once it is laid out.
    if (contentRect) contentRect->SetAnchoredPosition({0, 0});
}

void FinanceReportScreen::OpenChart(int series) {
    if (!manager) return;
    manager->screens.chartSeries = series;
    manager->PlaySound(SoundId::Select);
    OpenScreen(ChartPanel::PrefabPath);
}

void FinanceReportScreen::ShowHelp() {
    if (!manager) return;
    manager->screens.helpTopic = HelpTopic;
    manager->PlaySound(SoundId::SubPanel);
    OpenScreen(ScreenPaths::HelpNotice);
}

void FinanceReportScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    if (GlobalRegistry::financeReport.get() == this) GlobalRegistry::financeReport.reset();
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& FinanceReportScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<FinanceReportScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("ShowPage", &FinanceReportScreen::ShowPage)
                                                  .On("OpenChart", &FinanceReportScreen::OpenChart)
                                                  .On("ShowHelp", &FinanceReportScreen::ShowHelp)
                                                  .On("Close", &FinanceReportScreen::Close);
    return table;
}
