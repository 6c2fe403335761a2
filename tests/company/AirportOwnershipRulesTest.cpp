// The player's airport as a business, as its screens show it: its price and
// picture, the fees as the steppers move them, the income, the businesses'
// prices and the next level. The actions themselves are tested in
// tests/actions/airports.
#include <gtest/gtest.h>

#include "company/AirportOwnershipRules.h"
#include "company/OwnedAirportFixture.h"

using Rules = AirportOwnershipRules;

namespace {

// Checks the figures behind the airport screens as plain calculations, with no screen open. The
// fixture supplies the game and one airport, the tests write levels, demands and column values
// into it, and the results are compared with amounts worked out by hand, mostly at the ends of
// their ranges.
class AirportOwnershipRulesTest : public OwnedAirportFixture {};

TEST_F(AirportOwnershipRulesTest, PriceIsTheLevelAmountAndTheTruncatedDemandInFourHundreds) {
    struct Case {
        int level;
        float a, b;
        int64_t price;
    };
    // The last row gives 2 x 5'000'000 x 400 = 4'000'000'000, too large for a signed 32-bit
    // number. Level 9 costs no more than level 7, and level -2 has a base of 300'000 plus 400 x
    // 20.
    for (const Case c : {Case{0, 1000.6f, 0.5f, 1'400'400},  // 2A + B = 2001.7 counts 2001
                         Case{0, 50.0f, 0.9f, 640'000},       // 100.9 counts 100
                         Case{3, 0, 0, 1'800'000}, Case{7, 0, 0, 4'900'000}, Case{9, 0, 0, 4'900'000},
                         Case{-2, 10.0f, 0, 308'000},
                         // Demand that 32 bits could not carry four hundred times over.
                         Case{1, 5e6f, 0, 900'000 + 400 * int64_t{10'000'000}}}) {
        SCOPED_TRACE(c.level);
        State().level = c.level;
        gm->airports[Airport].demandAScaled = c.a;
        gm->airports[Airport].demandBScaled = c.b;
        EXPECT_EQ(Rules::AirportPrice(*gm, Airport), c.price);
    }
    // The picture is the level plus one, held at 1 for negative levels.
    EXPECT_EQ(Rules::LevelPicture(0), 1);
    EXPECT_EQ(Rules::LevelPicture(7), 8);
    EXPECT_EQ(Rules::LevelPicture(-2), 1) << "no picture numbered below 1";
}

TEST_F(AirportOwnershipRulesTest, FeesStepInsideTheirBounds) {
    // Stepper 2i lowers fee i and 2i + 1 raises it, so five fees use 0 to 9 and stepper 10 moves
    // nothing. A refused step leaves the fee as it is.
    Rules::Fees fees{7, 0, 104, 67, 431};
    EXPECT_TRUE(Rules::StepFee(fees, 1));
    EXPECT_FALSE(Rules::StepFee(fees, 1)) << "8 is the slot fee's top";
    EXPECT_FALSE(Rules::StepFee(fees, 2)) << "nothing below 0";
    EXPECT_FALSE(Rules::StepFee(fees, 5));
    EXPECT_FALSE(Rules::StepFee(fees, 7)) << "67 is facility E's top";
    EXPECT_TRUE(Rules::StepFee(fees, 9));
    EXPECT_FALSE(Rules::StepFee(fees, 9));
    EXPECT_FALSE(Rules::StepFee(fees, 10));
    EXPECT_EQ(fees, (Rules::Fees{8, 0, 104, 67, 432}));
}

// The sum of 4'000'000'005 passes the signed 32-bit limit of 2'147'483'647, though each line fits.
TEST_F(AirportOwnershipRulesTest, IncomeLinesSumInSixtyFourBits) {
    State().slotIncome = 2'000'000'000;
    State().otherIncome = 2'000'000'000;
    State().facilityDIncome = 5;
    EXPECT_EQ(Rules::IncomeLines(State())[3], 5);
    EXPECT_EQ(Rules::IncomeTotal(State()), 4'000'000'005);
}

TEST_F(AirportOwnershipRulesTest, BusinessesArePricedByCrossedColumnsAndSellForNinetyPercent) {
    gm->airports[Airport].assetValueEleven = 100;
    gm->airports[Airport].assetValueTwelve = 1'000'001;
    gm->airports[Airport].assetValueThirteen = 5'000;
    EXPECT_EQ(Rules::BusinessPrice(*gm, Airport, 1), 5'000) << "B by the thirteenth column";
    EXPECT_EQ(Rules::BusinessPrice(*gm, Airport, 2), 1'000'001);
    EXPECT_EQ(Rules::BusinessSaleCredit(1'000'001), 900'000);
}

// Level -2 goes to 0 without stopping at -1. At level 7 the price is 0 and the capacity stays at
// 2'600.
TEST_F(AirportOwnershipRulesTest, UpgradePriceAndNextCapacityFollowTheLevel) {
    struct Case {
        int level;
        int32_t price, capacity;
        int next;
    };
    for (const Case c : {Case{0, 300'000, 400, 1}, Case{5, 750'000, 2'000, 6}, Case{6, 1'200'000, 2'600, 7},
                         Case{-2, 300'000, 200, 0}, Case{7, 0, 2'600, 8}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Rules::UpgradePrice(c.level), c.price);
        EXPECT_EQ(Rules::NextCapacity(c.level), c.capacity);
        EXPECT_EQ(Rules::NextLevel(c.level), c.next);
    }
}

}  // namespace
