// The levels the player sets for the cost items and the staff, and what they
// do to the month's accounts.
#include <gtest/gtest.h>

#include "actions/company/SetCostLevel.h"
#include "actions/company/SetStaffLevel.h"
#include "simulation/CompanyTurnSteps.h"
#include "simulation/SimFixture.h"

namespace {

using actions::Verdict;

class CostAndStaffLevelsTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        engine::Random::SeedForTests(31);
        gm->airportFlag.fill(1);
        for (int a = 0; a < GameConstants::AirportSlots; ++a) {
            gm->airportStates[a] = AirportState{};
            for (int c = 0; c < Companies; ++c) gm->companyAirports[c][a] = CompanyAirport{};
        }
        gm->fuelPrice = 0;
    }
    // The month's accounts of the world as it stands.
    void CloseTheMonth() {
        CompanyTurnSteps::UpdateCostItems(*gm);
        CompanyTurnSteps::MonthlyAccounts(*gm, false);
    }
    Company& Player() { return gm->companies[0]; }
};

TEST_F(CostAndStaffLevelsTest, ThePriceAndQuantityLevelsSetTheMonthsItemCost) {
    // Nothing but the head office: 10 units of airport staff and 1 of administration, scaled by 1.0017.
    const struct {
        int32_t price, quantity;
        int32_t itemCost;
    } cases[] = {
        {0, 0, 24},  // 8 x 3,000 / 1,000
        {4, 0, 33},  // 8 x 4,200
        {2, 4, 56},  // 14 x 3,600 + 1 x 6,000
        {0, 4, 47},  // 14 x 3,000 + 1 x 5,000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " " << c.quantity);
        ASSERT_TRUE(actions::Perform(*gm, SetCostLevel{SetCostLevel::Price, c.price}).ok());
        ASSERT_TRUE(actions::Perform(*gm, SetCostLevel{SetCostLevel::Quantity, c.quantity}).ok());
        CloseTheMonth();
        EXPECT_EQ(Player().itemCost[0], c.itemCost);
    }
    EXPECT_EQ((SetCostLevel{SetCostLevel::Price, 5}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));
    EXPECT_EQ((SetCostLevel{SetCostLevel::Quantity, -1}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));
    EXPECT_EQ((SetCostLevel{2, 1}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));
}

TEST_F(CostAndStaffLevelsTest, TheCompanyAndRegionalStaffLevelsSetTheMonthsStaffCost) {
    AddAircraft(0, 1, TypeA, 1);  // 100 seats: 6 crew
    AddRoute(0, 1, 0, 1, {1});    // 24 staff in the region of both ends
    Reindex();
    const int region = gm->countryRegion[gm->airports[0].country];
    ASSERT_TRUE(actions::Perform(*gm, SetStaffLevel{SetStaffLevel::CompanyWide, 3}).ok());
    ASSERT_TRUE(actions::Perform(*gm, SetStaffLevel{region, 4}).ok());
    CloseTheMonth();
    EXPECT_EQ(Player().staffCost[0], 38 + 96);  // 6 x 3^1.7 and 24 x 4^1.5 / 2

    ASSERT_TRUE(actions::Perform(*gm, SetStaffLevel{SetStaffLevel::CompanyWide, 0}).ok());
    ASSERT_TRUE(actions::Perform(*gm, SetStaffLevel{region, 7}).ok());
    CloseTheMonth();
    EXPECT_EQ(Player().staffCost[0], 222);  // no crew money at level 0; 24 x 7^1.5 / 2

    EXPECT_EQ((SetStaffLevel{region, 8}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));
    EXPECT_EQ((SetStaffLevel{GameConstants::RegionCount, 1}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));
    EXPECT_EQ((SetStaffLevel{SetStaffLevel::CompanyWide, -1}.Check(*gm)),
              Verdict::Refuse(MessageId::ActionUnavailable));
}

}  // namespace
