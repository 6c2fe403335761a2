// The fuel trade headless: the quantity each page allows, a purchase and a
// sale carried out, and what the header shows afterwards.
#include <gtest/gtest.h>

#include "actions/company/FuelTerms.h"
#include "company/RunningTheCompanyFixture.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/FuelStockPanel.h"
#include "state/MessageIds.h"
#include "support/ScreenProbe.h"

using engine::UiHarness;

namespace {

// Opens the panel on company 0 and works it by button clicks and direct calls, then reads the
// results from the labels and the game manager, where each trade lands. Cash and tank room bound a
// purchase; the whole units in stock bound a sale. Cash and stock are written straight to the
// manager to set up each situation.
class FuelStockPanelTest : public RunningTheCompanyTest {};

TEST_F(FuelStockPanelTest, BuyingTakesUpToWhatTheTanksHoldAndTheCashPays) {
    gm->companyMoney[0] = 9'000;  // 60 units at 150
    auto* p = Open<FuelStockPanel>();
    ASSERT_NE(p, nullptr);
    const FuelStockPanel::Page& buy = p->pages[FuelStockPanel::Buy];
    EXPECT_FALSE(buy.confirmButton->IsInteractable()) << "nothing chosen yet";
    EXPECT_EQ(p->stockLabel->text(), "20 units");
    // 20 of 120 units is 16.67 %, shown rounded; the 120 is the 80 units held after the purchase
    // plus the 40 that then fill the tanks.
    EXPECT_EQ(p->gaugeLabel->text(), "17 %");
    ASSERT_TRUE(UiHarness::Click(buy.maxButton->gameObject()));
    EXPECT_EQ(p->quantity, 60);
    EXPECT_EQ(buy.amountLabel->text(), "$9M");
    EXPECT_FALSE(buy.plusButton->IsInteractable());
    ASSERT_TRUE(UiHarness::Click(buy.confirmButton->gameObject()));
    EXPECT_EQ(gm->companyFuelStock[0], 80.0f);
    EXPECT_EQ(gm->companyMoney[0], 0);
    // 11,000.5 / 80 is 137.506, and the fraction is dropped.
    EXPECT_EQ(gm->companyFuelStockPrice[0], 137);  // (20 x 100 + 60 x 150 + 0.5) / 80
    EXPECT_EQ(p->quantity, 0);
    EXPECT_EQ(p->stockLabel->text(), "80 units");
    UiHarness::Step(12);
    EXPECT_EQ(screenprobe::MessageShown(), MessageId::FuelTradeComplete);

    // With cash to spare the tanks are the bound: 40 units more fill them.
    gm->companyMoney[0] = 1'000'000;
    // The cash would now pay for 6,666 units at 150, so only the tank room can give 40.
    p->RefreshPage();
    p->MaxQuantity();
    EXPECT_EQ(p->quantity, 40);
}

TEST_F(FuelStockPanelTest, SellingTakesTheStocksWholeUnitsAndATabStartsFromNothing) {
    gm->companyFuelStock[0] = 7.6f;
    gm->companyMoney[0] = 0;
    auto* p = Open<FuelStockPanel>();
    ASSERT_NE(p, nullptr);
    p->IncreaseQuantity();
    EXPECT_EQ(p->quantity, 0) << "no cash buys no fuel";
    p->SelectTab(FuelStockPanel::Sell);
    const FuelStockPanel::Page& sell = p->pages[FuelStockPanel::Sell];
    EXPECT_TRUE(sell.root->activeSelf());
    EXPECT_FALSE(p->pages[FuelStockPanel::Buy].root->activeSelf());
    p->MaxQuantity();
    EXPECT_EQ(p->quantity, 7);
    EXPECT_EQ(sell.amountLabel->text(), "$1M");
    p->IncreaseQuantity();
    EXPECT_EQ(p->quantity, 7);
    p->ConfirmSell();
    // The 7 units bring 147 each, below the 150 a purchase costs.
    EXPECT_EQ(gm->companyMoney[0], 1'029);
    EXPECT_NEAR(gm->companyFuelStock[0], 0.6f, 1e-5f);
    // A sale leaves the average price paid as it was.
    EXPECT_EQ(gm->companyFuelStockPrice[0], 100);
    p->SelectTab(FuelStockPanel::Buy);
    EXPECT_EQ(p->quantity, 0);
}

}  // namespace
