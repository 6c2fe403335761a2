// The finance report: the change rules, the totals of a large company, the
// statement's date and figures, its pages and the windows it opens.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/AutoSizeNotice.h"
#include "reports/FinanceReportScreen.h"
#include "reports/ReportFixture.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "ui/Theme.h"

namespace {

using FR = FinanceReportScreen;

// Checks the finance report from its change rules up to the windows it opens. Amounts are in
// thousands of dollars, so 1,500 reads $1.5M, and each account is a pair of this month's amount
// and its change. This first test calls IncomeRule and CostRule directly; the later ones write a
// company's accounts, open the report and read its texts. The accounts, the month and the viewed
// company have to be set before OpenReport, because the report is checked right after it opens.
TEST(FinanceReportRulesTest, IncomeAndCostChangesShowTheirMagnitudeWithTheirPictureAndColour) {
    // The text drops the sign, so the picture and tint have to carry it: -1,500 is a bad fall for
    // income but a good fall for a cost. Zero gives an empty text and leaves the colour untouched.
    struct Case {
        bool cost;
        int64_t x;
        int picture;
        const char* text;
        FR::Tint tint;
    } cases[] = {
        {false, 1500, FR::GoodRise, "$1.5M", FR::Tint::Good},  {false, -1500, FR::BadFall, "$1.5M", FR::Tint::Loss},
        {false, 0, FR::Unchanged, "", FR::Tint::Untouched},      {false, 1, FR::GoodRise, "$1K", FR::Tint::Good},
        {true, -1500, FR::GoodFall, "$1.5M", FR::Tint::Good},    {true, 1500, FR::BadRise, "$1.5M", FR::Tint::Loss},
        {true, 0, FR::Unchanged, "", FR::Tint::Untouched},       {true, -1, FR::GoodFall, "$1K", FR::Tint::Good},
        {false, -5'000'000'000, FR::BadFall, "$5T", FR::Tint::Loss},
    };
    for (const Case& c : cases) {
        const FR::ChangeLook look = c.cost ? FR::CostRule(c.x) : FR::IncomeRule(c.x);
        EXPECT_EQ(look.picture, c.picture) << c.cost << " " << c.x;
        EXPECT_EQ(look.text, c.text) << c.cost << " " << c.x;
        EXPECT_EQ(look.tint, c.tint) << c.cost << " " << c.x;
    }
}

class FinanceReportTest : public ReportTest {
protected:
    // Finds the first aircraft type with cabin classes, or the first without any, which the totals
    // count as a freighter. It gives -1 when there is none, so callers check the result before
    // they use it as an index.
    int TypeWithCabins(bool cabins) const {
        for (size_t t = 0; t < gm->aircraftTypes.size(); ++t)
            if ((gm->aircraftTypes[t].cabinClasses >= 1) == cabins) return static_cast<int>(t);
        return -1;
    }
    FR* OpenReport() { return Open<FR>(FR::PrefabPath); }
};

TEST_F(FinanceReportTest, TotalsOfSevenThousandAircraftAndFullAccountsPassTwoToTheThirtyOne) {
    // The largest 32-bit value, 2,147,483,647: adding any two accounts that hold it already needs
    // 64 bits.
    constexpr int32_t big = std::numeric_limits<int32_t>::max();
    auto& fleet = gm->fleets[0];
    // The loop below writes 7,000 entries by index, so the fleet must have at least that many.
    ASSERT_GE(fleet.size(), 7000u);
    const int passengerType = TypeWithCabins(true), freighterType = TypeWithCabins(false);
    ASSERT_GE(passengerType, 0);
    ASSERT_GE(freighterType, 0);
    gm->fleetCount[0] = 7000;
    for (size_t i = 0; i < 7000; ++i) {
        fleet[i].typeIndex = i < 5000 ? passengerType : freighterType;
        // 7,000 times 400,000 makes 2,800,000,000, which is above the 32-bit limit although each
        // single value is far below it.
        fleet[i].bookValue = 400'000;
    }
    Company& c = gm->companies[0];
    for (Company::Pair* p : {&c.passengerRouteIncome, &c.freightRouteIncome, &c.airportBusinessIncome,
                             &c.ownedAirportIncome})
        *p = {big, big};
    for (Company::Pair* p : {&c.itemCost, &c.fuelCost})
        *p = {big, -big};
    c.profitTax = {big, big};

    const FR::Totals t = FR::ComputeTotals(*gm, 0);
    EXPECT_EQ(t.fleetBookValue, 2'800'000'000);
    EXPECT_EQ(t.passengerAircraftCount, 5000);
    EXPECT_EQ(t.freighterCount, 2000);
    // The LL suffix makes the multiplication 64-bit; 4 * big in plain int would overflow in the
    // test itself.
    EXPECT_EQ(t.month.income, 4LL * big);
    EXPECT_EQ(t.month.incomeChange, 4LL * big);
    // Only the two cost accounts count here. The profit tax is also filled, but it stays out of
    // the costs and is taken off separately in the profit.
    EXPECT_EQ(t.month.costs, 2LL * big);
    EXPECT_EQ(t.month.costsChange, -2LL * big);

    FR* report = OpenReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->summary[FR::FleetValue].value->text(), NumberFormat::FormatMoney(2'800'000'000));
    EXPECT_EQ(report->profitAndLoss[FR::Profit].value->text(), NumberFormat::FormatMoney(4LL * big - 2LL * big - big));
    EXPECT_EQ(report->profitAndLoss[FR::TotalIncome].value->text(), NumberFormat::FormatMoney(4LL * big));
    // income change 4 big, cost change -2 big, tax change big: the profit rose by 5 big.
    EXPECT_EQ(report->profitAndLoss[FR::Profit].change->text(), NumberFormat::FormatMoney(5LL * big));
    // The costs fell by 2 big, and the text shows that change without its sign.
    EXPECT_EQ(report->profitAndLoss[FR::TotalCosts].change->text(), NumberFormat::FormatMoney(2LL * big));
}

TEST_F(FinanceReportTest, TheStatementOfTheViewedCompanyDatedByTheClosedMonth) {
    // Month 0 has no accounts yet and leaves the date empty. Month 1 is the first month of 1960,
    // and month 13 is 12 months later, so it is month 1 again, a year on.
    struct Case {
        int month;
        const char* date;
    } dates[] = {{0, ""}, {1, "Accounts of month 1, 1960"}, {13, "Accounts of month 1, 1961"}};
    for (const Case& d : dates) {
        gm->currentMonth = d.month;
        FR* report = OpenReport();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->dateLabel->text(), d.date) << d.month;
        // The report is closed and a frame run, so that the next pass opens a fresh one for its
        // own month.
        report->Close();
        engine::UiHarness::Step();
    }

    // A rival with cash and one route, the player with none: the rival's figures show.
    gm->selection.viewedCompany = 3;
    gm->companyMoney[3] = 1'234'567;
    gm->routeCount[3] = 1;
    // Kind 1 is freight, so the single route appears in the freight count and the passenger count
    // stays 0.
    gm->routes[3][0].kind = 1;
    Company& c = gm->companies[3];
    c.passengerRouteIncome = {10'000, 500};
    c.itemCost = {4'000, 200};
    c.profitTax = {1'000, 300};
    c.fuelCost = {2'000, -1'500};
    FR* report = OpenReport();
    ASSERT_NE(report, nullptr);
    // 1,234,567 thousand is about 1.23 billion, shown with one decimal.
    EXPECT_EQ(report->summary[FR::Cash].value->text(), "$1.2B");
    EXPECT_EQ(report->summary[FR::FreightRoutes].value->text(), "1");
    EXPECT_EQ(report->summary[FR::PassengerRoutes].value->text(), "0");
    EXPECT_EQ(report->summary[FR::FleetValue].value->text(), "$0");
    // Profit 10,000 - 6,000 - 1,000; its change 500 - (-1,300) - 300.
    EXPECT_EQ(report->profitAndLoss[FR::Profit].value->text(), "$3M");
    EXPECT_EQ(report->profitAndLoss[FR::Profit].change->text(), "$1.5M");
    EXPECT_EQ(report->profitAndLoss[FR::ProfitTax].value->text(), "$1M");
    // Fuel fell by 1,500, so a falling arrow comes with the gain colour. Item cost rose by 200 and
    // gets a rising arrow in the loss colour, while the lease did not change and has no text.
    const auto& fuel = report->profitAndLoss[FR::FuelCost];
    EXPECT_EQ(fuel.change->text(), "$1.5M");
    EXPECT_EQ(fuel.picture->text(), ReportLayout::FallGlyph);
    EXPECT_EQ(fuel.change->color(), Theme::LineGain);
    const auto& item = report->profitAndLoss[FR::ItemCost];
    EXPECT_EQ(item.picture->text(), ReportLayout::RiseGlyph);
    EXPECT_EQ(item.change->color(), report->lossColor);
    const auto& lease = report->profitAndLoss[FR::LeaseCost];
    EXPECT_EQ(lease.picture->text(), ReportLayout::UnchangedGlyph);
    EXPECT_EQ(lease.change->text(), "");
    // Each change text is as wide as it needs, never past its limit.
    for (const auto& line : report->profitAndLoss) {
        // Some lines have no change text, and their pointer must not be followed.
        if (!line.change) continue;
        // The loop has only a reference and no index, so the profit line is recognised by its
        // address. It alone has a limit of its own.
        const float limit = &line == &report->profitAndLoss[FR::Profit] ? FR::ProfitChangeWidth : FR::MaxChangeWidth;
        const float width = line.change->gameObject().rectTransform()->sizeDelta().x;
        EXPECT_FLOAT_EQ(width, FR::ClampedWidth(line.change->preferredWidth(), limit));
        EXPECT_LE(width, limit);
    }
}

// Money is shown in its unit, so even the widest change a month can bring
// (the extremes of its figures) reads whole in its room.
TEST_F(FinanceReportTest, TheWidestChangeOfTheAccountFitsItsRoom) {
    Company& c = gm->companies[0];
    c.passengerRouteIncome = {0, std::numeric_limits<int32_t>::max()};
    c.itemCost = {0, 7};
    // The lowest 32-bit value has no positive counterpart in 32 bits, so its magnitude needs a
    // wider type. As a tax change it raises the profit: 2,147,483,647 - 7 + 2,147,483,648 =
    // 4,294,967,288, also past 32 bits.
    c.profitTax = {0, std::numeric_limits<int32_t>::min()};
    FR* report = OpenReport();
    ASSERT_NE(report, nullptr);
    for (const FR::ProfitLine line : {FR::PassengerIncome, FR::ItemCost, FR::ProfitTax, FR::Profit}) {
        SCOPED_TRACE(static_cast<int>(line));
        const engine::Text& change = *report->profitAndLoss[line].change;
        EXPECT_LE(change.preferredWidth(), FR::MaxChangeWidth) << change.text();
        // A width equal to the preferred one means that the limit did not cut the text.
        EXPECT_FLOAT_EQ(change.gameObject().rectTransform()->sizeDelta().x, change.preferredWidth());
    }
}

TEST_F(FinanceReportTest, TabsSwitchPagesOpenChartsAndHelpAndCloseEmptiesTheSlot) {
    FR* report = OpenReport();
    ASSERT_NE(report, nullptr);
    // Opening the report fills this global slot, and closing it has to empty the slot again, or it
    // would go on naming a closed report.
    EXPECT_EQ(GlobalRegistry::financeReport.get(), report);
    EXPECT_EQ(report->currentPage, 0);
    EXPECT_TRUE(report->pageZeroObjectA->activeSelf());
    EXPECT_FALSE(report->pageOneObjectA->activeSelf());
    EXPECT_FALSE(report->tabButtons[0]->interactable()) << "the tab shown cannot be pressed again";
    // Both sizes are copied before the switch, since the tabs are expected to trade them: the tab
    // shown has one size and the other tab the other.
    const engine::Vector2 tall = report->tabRects[0]->sizeDelta(), low = report->tabRects[1]->sizeDelta();

    ASSERT_TRUE(engine::UiHarness::Click("FinanceReportScreen/Sheet/Tab1"));
    engine::UiHarness::Step();
    EXPECT_EQ(report->currentPage, 1);
    EXPECT_FALSE(report->pageZeroObjectB->activeSelf());
    EXPECT_TRUE(report->pageOneObjectB->activeSelf());
    EXPECT_TRUE(report->tabButtons[0]->interactable());
    EXPECT_FALSE(report->tabButtons[1]->interactable());
    EXPECT_EQ(report->tabRects[1]->sizeDelta(), tall);
    EXPECT_EQ(report->tabRects[0]->sizeDelta(), low);

    // The chart button belongs to page zero, so that page has to be shown again before the click.
    report->ShowPage(0);
    ASSERT_TRUE(engine::UiHarness::Click("FinanceReportScreen/Sheet/Content/PageZeroB/Chart3"));
    engine::UiHarness::Step(2);
    EXPECT_EQ(gm->screens.chartSeries, 3);
    engine::GameObject* chart = engine::GameObject::Find("ChartPanel");
    ASSERT_TRUE(chart && Alive(chart->handle()));
    chart->GetComponent<ChartPanel>()->Close();

    ASSERT_TRUE(engine::UiHarness::Click("FinanceReportScreen/Sheet/HelpButton"));
    // The notice leaves its body empty in its first frame, so two frames pass before the body text
    // is checked.
    engine::UiHarness::Step(2);
    EXPECT_EQ(gm->screens.helpTopic, FR::HelpTopic);
    auto* notice = engine::GameObject::Find("HelpNotice");
    ASSERT_TRUE(notice && Alive(notice->handle()));
    EXPECT_NE(notice->GetComponent<AutoSizeNotice>()->bodyLabel->text(), "");
    notice->GetComponent<AutoSizeNotice>()->Close();
    engine::UiHarness::Step();

    ASSERT_TRUE(engine::UiHarness::Click("FinanceReportScreen/Sheet/CloseButton"));
    // No frame runs after the click, so the slot has to be emptied by the close itself and not by
    // a later clean-up.
    EXPECT_EQ(GlobalRegistry::financeReport.get(), nullptr);
}

}  // namespace
