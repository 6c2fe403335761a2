// A played year of a first airline: every month the month window's result, the
// finance report's profit, the company report's result and the change of the
// cash are the same figure; the company report's change of cash from month end
// to month end adds only the aircraft bought and sold in the month.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actions/Action.h"
#include "actions/fleet/OrderAircraft.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiHarness.h"
#include "map/MapViewController.h"
#include "reports/CompanyReportScreen.h"
#include "reports/FinanceReportScreen.h"
#include "reports/ReportFixture.h"
#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "state/NumberFormat.h"
#include "support/FirstMove.h"

namespace {

// Plays twelve month ends and takes the change of company 0's cash across each as the yardstick
// for three screens. Helpers open a screen, read one text from it and destroy it again, so every
// reading comes from a freshly opened screen. The aircraft trade of the month is kept apart from
// the result and added only for the company report's change of cash.
class MonthMoneyStoryTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        MapViewController::RegisterPrefab();
    }

    // Scans only the airports in use and returns the first match, or -1 when no airport has the
    // code.
    int AirportByCode(const std::string& code) const {
        for (int a = 0; a < GameConstants::AirportsInUse; ++a)
            if (gm->airportStates[a].textB == code) return a;
        return -1;
    }

    // The last line of the month window's money plate: the result.
    static std::string WindowResult() {
        // A missing window or label comes back as a readable text, so the comparison in the test
        // fails with the cause in its message instead of a crash.
        auto* window = Open<MapViewController>(MapViewController::PrefabPath);
        if (!window) return "no window";
        const engine::Transform* figures = window->gameObject().transform().Find("SidePanelB/Body/Figures");
        // The text is copied here because the label goes with the window when that is destroyed
        // below.
        const std::string text = figures ? figures->gameObject().GetComponent<engine::Text>()->text() : "no figures";
        engine::GameObject::Destroy(&window->gameObject());
        engine::UiHarness::Step();
        // Without a line break rfind gives npos, and npos + 1 wraps to 0, so a text of one line
        // such as "no figures" comes back whole.
        return text.substr(text.rfind('\n') + 1);
    }

    // The screen's text once its figures have counted to their end.
    template <class Screen, class Read>
    static std::string Shown(std::string_view path, Read read) {
        auto* screen = Open<Screen>(path);
        if (!screen) return "no screen";
        // The figures count up over many frames; read too early, the label would hold a number on
        // the way to the result.
        engine::UiHarness::Step(200);
        const std::string text = read(*screen);
        engine::GameObject::Destroy(&screen->gameObject());
        engine::UiHarness::Step();
        return text;
    }
};

TEST_F(MonthMoneyStoryTest, EveryMonthOfAPlayedYearTellsOneResult) {
    const first_move::Move move = first_move::StartAndMove(*gm, AirportByCode("JFK"), 1, 10, 3);
    // The type indexes the aircraft table when the second aircraft is ordered, so a negative one
    // must end the test here.
    ASSERT_GE(move.type, 0);
    constexpr int BuysOneMore = 6;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        if (month == BuysOneMore) {
            const OrderAircraft order{.aircraftType = move.type, .basePrice = gm->aircraftTypes[move.type].price};
            ASSERT_TRUE(actions::Perform(*gm, order).ok());
        }
        // Taken after the order, so the price of the aircraft stays out of the change and enters
        // only through the trade below.
        const int64_t before = gm->companyMoney[0];
        MonthTurn::RunMonthEnd(false);
        const int64_t change = gm->companyMoney[0] - before;
        // A month without any change would let screens that show nothing but zero pass.
        ASSERT_NE(change, 0);
        const Company& company = gm->companies[0];
        // Sales count up and purchases down, so a month that only buys gives a negative trade. The
        // first operand is widened so that the subtraction is done in 64 bits.
        const int64_t trade = int64_t{company.aircraftSales[0]} - company.aircraftPurchases[0];
        // Checked both ways: month 6 must show a trade, and the other eleven must show none.
        EXPECT_EQ(month == BuysOneMore, trade != 0) << "one aircraft is bought in the year";

        EXPECT_EQ(WindowResult(), NumberFormat::FormatMoney(change));
        EXPECT_EQ(Shown<FinanceReportScreen>(FinanceReportScreen::PrefabPath,
                                             [](FinanceReportScreen& r) {
                                                 return r.profitAndLoss[FinanceReportScreen::Profit].value->text();
                                             }),
                  NumberFormat::FormatMoney(change));
        EXPECT_EQ(Shown<CompanyReportScreen>(CompanyReportScreen::PrefabPath,
                                             [](CompanyReportScreen& r) { return r.resultLabel->text(); }),
                  NumberFormat::FormatMoney(change));
        // With a result of 500 and an aircraft bought for 2,000 the trade is -2,000 and the cash
        // falls by 1,500; the report shows this as a fall arrow beside the amount without a sign.
        const int64_t cashChange = change + trade;
        const std::string arrow = cashChange < 0 ? "fall " : "rise ";
        EXPECT_EQ(Shown<CompanyReportScreen>(CompanyReportScreen::PrefabPath,
                                             [](CompanyReportScreen& r) {
                                                 // The arrow is turned into a word and joined to the
                                                 // amount, so one comparison covers both direction
                                                 // and size.
                                                 const int a = r.arrows[CompanyReportScreen::Cash];
                                                 return std::string(a == CompanyReportScreen::Fall   ? "fall "
                                                                    : a == CompanyReportScreen::Rise ? "rise "
                                                                                                     : "same ") +
                                                        r.changeLabels[CompanyReportScreen::Cash]->text();
                                             }),
                  arrow + NumberFormat::FormatMoney(cashChange < 0 ? -cashChange : cashChange));
    }
}

}  // namespace
