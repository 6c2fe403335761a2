// Fuel bought into the player's tanks, held over a month end and used by the
// month's flights; and sold again. The tanks' capacity and the cash bound what
// can be bought.
#include <gtest/gtest.h>

#include <cmath>

#include "actions/company/BuyFuel.h"
#include "actions/company/FuelTerms.h"
#include "actions/company/SellFuel.h"
#include "actions/game/EndMonth.h"
#include "simulation/WorldDigest.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/FirstMove.h"

namespace {

using actions::Verdict;

class FuelTradeTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->companyAirports[0][3].facilityD = 2;  // 80 units
        gm->fuelPriceHistory[0] = 200;            // a unit costs 150
        gm->companyMoney[0] = 10'000;
        gm->companyFuelStock[0] = 0;
        gm->companyFuelStockPrice[0] = 0;
    }
    GameManager* gm = nullptr;
};

TEST_F(FuelTradeTest, TheTanksAndTheCashBoundWhatIsBoughtAndTheChargeIsTheRoundedAmount) {
    EXPECT_EQ(FuelTerms::Capacity(*gm, 0), 80);
    // 66 units cost 9,900; a 67th would take the cash below 0.
    EXPECT_EQ(FuelTerms::MostToBuy(*gm), 66);
    const struct {
        int64_t quantity;
        Verdict verdict;
    } cases[] = {
        {0, Verdict::Refuse(MessageId::ActionUnavailable)},
        {81, Verdict::Refuse(MessageId::ActionUnavailable)},  // beyond the tanks
        {67, Verdict::Refuse(MessageId::NotEnoughMoney)},
        {66, Verdict::Ok()},
    };
    for (const auto& c : cases) EXPECT_EQ(BuyFuel{c.quantity}.Check(*gm), c.verdict) << c.quantity;

    // Just below a whole unit of room: the last unit would pass the capacity, so it is not offered.
    gm->companyMoney[0] = 1'000'000;
    gm->companyFuelStock[0] = 79.5f;
    EXPECT_EQ(FuelTerms::Room(*gm), 0);
    EXPECT_EQ(BuyFuel{1}.Check(*gm), Verdict::Refuse(MessageId::ActionUnavailable));

    // A charge that rounds up past the cash is refused: 1 unit at 150.525 costs 151.
    gm->companyFuelStock[0] = 0;
    gm->fuelPriceHistory[0] = 200.7f;
    gm->companyMoney[0] = 150;
    EXPECT_EQ(FuelTerms::BuyAmount(*gm, 1), 151);
    EXPECT_EQ(FuelTerms::MostToBuy(*gm), 0);
    EXPECT_EQ(BuyFuel{1}.Check(*gm), Verdict::Refuse(MessageId::NotEnoughMoney));
}

TEST_F(FuelTradeTest, BuyingAveragesTheStocksPriceAndSellingPaysNinetyEightPercentOfTheUnitPrice) {
    gm->companyFuelStock[0] = 30;
    gm->companyFuelStockPrice[0] = 120;
    const auto bought = actions::Perform(*gm, BuyFuel{10});
    ASSERT_TRUE(bought.ok());
    EXPECT_EQ(bought.applied.amount, 1'500);
    EXPECT_EQ(gm->companyFuelStockPrice[0], 127);  // (30 x 120 + 10 x 150 + 0.5) / 40
    EXPECT_EQ(gm->companyFuelStock[0], 40.0f);
    EXPECT_EQ(gm->companyMoney[0], 8'500);

    // 7.6 units sell as 7 at most; the price of the stock stays.
    gm->companyFuelStock[0] = 7.6f;
    EXPECT_EQ(FuelTerms::MostToSell(*gm), 7);
    EXPECT_EQ(SellFuel{8}.Check(*gm), Verdict::Refuse(MessageId::ActionUnavailable));
    EXPECT_EQ(SellFuel{0}.Check(*gm), Verdict::Refuse(MessageId::ActionUnavailable));
    const auto sold = actions::Perform(*gm, SellFuel{7});
    ASSERT_TRUE(sold.ok());
    EXPECT_EQ(sold.applied.amount, 1'029);  // 7 x 150 x 0.98, rounded once
    EXPECT_NEAR(gm->companyFuelStock[0], 0.6f, 1e-5f);
    EXPECT_EQ(gm->companyFuelStockPrice[0], 127);
    EXPECT_EQ(gm->companyMoney[0], 8'500 + 1'029);

    // Without tanks nothing is bought and the gauge reads empty, yet the stock can be sold.
    gm->companyAirports[0][3].facilityD = 0;
    gm->companyFuelStock[0] = 3;
    EXPECT_EQ(FuelTerms::Fill(*gm, 0), 0.0f);
    EXPECT_EQ(FuelTerms::MostToBuy(*gm), 0);
    EXPECT_EQ(FuelTerms::MostToSell(*gm), 3);
}

TEST_F(FuelTradeTest, FuelInTheTanksIsUsedByTheMonthsFlightsBeforeFuelAtTheMonthsPrice) {
    int home = 0;
    while (gm->airportStates[home].textB != "LHR") ++home;
    const first_move::Move move = first_move::StartAndMove(*gm, home, 0, 3, 11);
    ASSERT_GE(move.destination, 0);
    gm->companyAirports[0][home].facilityD = 3;  // 120 units
    gm->companyMoney[0] += 1'000'000;
    const int64_t most = FuelTerms::MostToBuy(*gm);
    ASSERT_EQ(most, 120);
    ASSERT_TRUE(actions::Perform(*gm, BuyFuel{most}).ok());
    const int32_t average = gm->companyFuelStockPrice[0];
    EXPECT_EQ(FuelTerms::Fill(*gm, 0), 1.0f);
    EXPECT_EQ(BuyFuel{1}.Check(*gm), Verdict::Refuse(MessageId::ActionUnavailable)) << "the tanks are full";

    ASSERT_TRUE(actions::Perform(*gm, EndMonth{}).ok());
    const Company& player = gm->companies[0];
    ASSERT_GT(player.fuelUsed, 0);
    const float fromStock = std::fmin(player.fuelUsed, 120.0f);
    EXPECT_NEAR(gm->companyFuelStock[0], 120 - fromStock, 1e-3f);
    // The stocked fuel is charged at what it was bought for, and only fuel beyond it at the month's price.
    EXPECT_EQ(player.stockFuelValue, static_cast<int32_t>(static_cast<float>(average) * fromStock));
    if (player.fuelUsed <= 120)
        EXPECT_EQ(player.fuelCost[0], player.stockFuelValue);
    else
        EXPECT_GT(player.fuelCost[0], player.stockFuelValue);
}

}  // namespace
