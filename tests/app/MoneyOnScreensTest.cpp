// Every screen that shows money shows it in one unit: a total (cash, value,
// income, a route's result, a price) is thousands of dollars written in its
// unit ("$3.9M"), a fare is whole dollars ("$157"). A played first month from
// London gives the figures; each screen is opened headless and read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "EveryScreenWorld.h"
#include "app/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiHarness.h"
#include "simulation/MonthTurn.h"
#include "state/MonthResult.h"
#include "state/NumberFormat.h"
#include "ui/ScreenPaths.h"
#include "ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

void Collect(const GameObject& o, std::vector<std::string>& texts) {
    if (const auto* t = o.GetComponent<engine::Text>()) texts.push_back(t->text());
    for (int i = 0; i < o.transform().childCount(); ++i) Collect(o.transform().GetChild(i)->gameObject(), texts);
}

class MoneyOnScreensTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        velmora::app::GameScenes::RegisterAll();
        everyscreen::FirstMonthWithTheLongestName(*gm);
        engine::Random::SeedForTests(73);
        MonthTurn::RunMonthEnd(false);
        UiHarness::Step();
    }

    // Every text under the screen at `path` once its figures have counted to their end.
    std::vector<std::string> TextsOf(std::string_view path) {
        everyscreen::Kept kept;
        everyscreen::Prepare(*gm, path, kept);
        GameObject* root = UiHarness::Open(path);
        std::vector<std::string> texts;
        if (!root) return texts;
        UiHarness::Step(200);
        Collect(*root, texts);
        GameObject::Destroy(root);
        UiHarness::Step();
        return texts;
    }
};

bool Holds(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const std::string& t : texts)
        if (t.find(wanted) != std::string::npos) return true;
    return false;
}

// The arithmetic that fixes the unit: a route's month result lies between its
// passengers at the economy fare and at the dearest fare, over a thousand.
TEST_F(MoneyOnScreensTest, ARoutesIncomeIsItsPassengersAtTheirFaresInThousands) {
    const Route& r = gm->routes[0][0];
    const RouteDetail& d = gm->routeDetails[0][0];
    const double carried = GameManager::SplitPackedValue(false, d.trafficHistory[0]);
    ASSERT_GT(carried, 0);
    const double dearest = *std::max_element(r.fares.begin(), r.fares.end());
    const double result = d.resultHistory[0];
    EXPECT_GT(result, carried * r.fares[0] / 1000 * 0.8) << "fares are dollars a passenger, results thousands";
    EXPECT_LT(result, carried * dearest / 1000);
}

TEST_F(MoneyOnScreensTest, EachScreenShowsTheWorldsFiguresInOneUnit) {
    const int64_t cash = gm->companyMoney[0];
    const int64_t value = gm->companyValue[0];
    const Route& route = gm->routes[0][0];
    const int32_t result = gm->routeDetails[0][0].resultHistory[0];
    const int64_t price = gm->aircraftTypes[static_cast<size_t>(gm->selection.aircraftType)].price;
    const MonthResult month = MonthResult::Of(gm->companies[0]);
    ASSERT_GE(cash, 1000) << "the cash reads in millions";
    const struct {
        std::string_view screen;
        const char* figure;
        std::string shown;
    } cases[] = {
        {ScreenPaths::FinanceReport, "cash", NumberFormat::FormatMoney(cash)},
        {ScreenPaths::FinanceReport, "company value", NumberFormat::FormatMoney(value)},
        {ScreenPaths::FinanceReport, "profit", NumberFormat::FormatMoney(month.result)},
        {ScreenPaths::CompanyReport, "cash", NumberFormat::FormatMoney(cash)},
        {ScreenPaths::RivalRanking, "company value", NumberFormat::FormatMoney(value)},
        {ScreenPaths::MonthTransition, "income", NumberFormat::FormatMoney(month.income)},
        {ScreenPaths::RouteList, "route result", NumberFormat::FormatMoney(result)},
        {ScreenPaths::RouteList, "fare", NumberFormat::FormatDollars(route.fares[0])},
        {ScreenPaths::RouteInfo, "route result", NumberFormat::FormatMoney(result)},
        {ScreenPaths::RouteInfo, "fare", NumberFormat::FormatDollars(route.fares[0])},
        {ScreenPaths::AircraftPurchase, "aircraft price", NumberFormat::FormatMoney(price)},
    };
    std::string spelledOut = "$";
    spelledOut.append(NumberFormat::FormatLong(cash));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.figure);
        const std::vector<std::string> texts = TextsOf(c.screen);
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(Holds(texts, c.shown)) << c.shown;
        // Never the thousands written out as dollars beside a fare.
        EXPECT_FALSE(Holds(texts, spelledOut));
    }
    EXPECT_EQ(NumberFormat::FormatMoney(cash).back(), 'M');
}

}  // namespace
