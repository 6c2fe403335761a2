// The cabin layout rules over the order block: the worked cabin as a
// purchase, a lease and a refit, the bulk refit with each aircraft's own age,
// the boundaries kept apart and the stepper states, and a one-class cabin.
#include <gtest/gtest.h>

#include "fleet/CabinPlan.h"
#include "fleet/FleetFixture.h"

namespace {

// Sets an order, a selection and seat pitches on the game state, lets CabinPlan::Refresh work out
// seats, price and comfort, and compares them with figures done by hand. The bulk refit is also
// carried out through actions::Perform, to check money, book value and condition. Purpose and the
// selected aircraft must be set before WorkedCabin, because Refresh prices the order as it then
// stands.
class CabinPlanTest : public FleetFixture {
protected:
    // The worked cabin: 100 seats priced 1,000,000, two classes at standard
    // pitch, the boundary at 0.25 giving 75 economy and 10 business seats.
    void WorkedCabin() {
        gm->selection.aircraftType = TwoClass;
        gm->cabin.seatPitch = {28, 46, 74};
        gm->cabin.serviceLevels = {0, 0, 0};
        for (auto& row : gm->cabin.optionFlags) row.fill(false);
        // A two-class cabin is divided by the second boundary alone, so the first stays 0:
        // business gets 0.25 of the cabin and economy 0.75, which is 75 of the 100 seats.
        CabinPlan::Refresh(*gm, {0.0f, 0.25f}, 0.0f);
    }
    // With both flags false the order is a lease; `one` false makes it a bulk order.
    void Purpose(bool purchase, bool refit, bool one = true) {
        gm->order.purchase = purchase;
        gm->order.refit = refit;
        gm->cabin.singleAircraft = one;
    }
};

TEST_F(CabinPlanTest, TheWorkedCabinAsPurchaseLeaseAndRefit) {
    AddAircraft(2, TwoClass);
    // One month decides the charge: at 180 months left a refit costs the whole 100,150, at 181 it
    // costs 40 %, 100,150 * 0.4 = 40,060.
    gm->fleets[Player][0].serviceLifeMonths = 180;
    gm->fleets[Player][1].serviceLifeMonths = 181;
    struct Case {
        const char* what;
        bool purchase, refit;
        int aircraft;
        int32_t cost;
    };
    // The lease is 13 thousandths of the purchase price, rounded down: 1,000,150 * 13 / 1000 =
    // 13,001.95 gives 13,001.
    const Case cases[] = {
        {"purchase", true, false, 0, 1'000'150},
        {"lease, per month", false, false, 0, 13'001},
        {"refit", false, true, 0, 100'150},
        {"refit with 181 months left", false, true, 1, 40'060},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Purpose(c.purchase, c.refit);
        gm->selection.aircraft = c.aircraft;
        WorkedCabin();
        EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{75, 10, 0}));
        EXPECT_EQ(gm->order.basePrice, c.cost);
        // A refit's comfort depends on the aircraft's age, so it is checked on its own after the
        // loop.
        if (!c.refit) {
            EXPECT_FLOAT_EQ(gm->order.comfort, 802.25f);
        }
    }
    // The refit comfort is cut for age: (180 + 24) / 240 = 0.85.
    Purpose(false, true);
    gm->selection.aircraft = 0;
    WorkedCabin();
    EXPECT_EQ(gm->cabin.unitCost, 100'150);
    EXPECT_FLOAT_EQ(gm->order.comfort, CabinPlan::NewComfort(*gm) * 0.85f);
}

TEST_F(CabinPlanTest, ABulkRefitGivesEachAircraftItsOwnAgeAndCharge) {
    AddAircraft(4, TwoClass);
    gm->fleets[Player][0].serviceLifeMonths = 180;  // aged: comfort times 0.85, the whole unit
    gm->fleets[Player][1].serviceLifeMonths = 240;  // new: full comfort, 40 % of the unit
    gm->fleets[Player][2].bookValue = 0;            // leased: not refitted
    gm->fleets[Player][3].typeIndex = Passenger;    // another type
    for (int i = 0; i < 4; ++i) gm->fleets[Player][i].condition = 500;
    gm->order.fleetThreshold = 60;
    gm->selection.typeFilter = TwoClass;
    gm->selection.aircraft = 0;  // the comfort shown is that aircraft's
    Purpose(false, true, false);
    WorkedCabin();
    EXPECT_EQ(gm->order.basePrice, 100'150 + 40'060);

    gm->currentMonth = 7;
    const auto done = actions::Perform(*gm, CabinPlan::Refit(*gm, true));
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.count, 2);
    EXPECT_EQ(done.applied.charged, 140'210);
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 - 140'210);
    const float comfort = CabinPlan::NewComfort(*gm);
    const Aircraft& aged = gm->fleets[Player][0];
    const Aircraft& young = gm->fleets[Player][1];
    EXPECT_EQ(aged.condition, static_cast<int32_t>(comfort * 0.85f));
    EXPECT_NE(aged.condition, young.condition);
    // At 240 months the age formula would give (240 + 24) / 240 = 1.1; plain comfort is expected,
    // so the factor stops at 1.
    EXPECT_EQ(young.condition, static_cast<int32_t>(comfort));
    // Half of what an aircraft was charged is added to its book value: 100,150 / 2 = 50,075 and
    // 40,060 / 2 = 20,030.
    EXPECT_EQ(aged.bookValue, 500'000 + 50'075);
    EXPECT_EQ(young.bookValue, 500'000 + 20'030);
    EXPECT_EQ(young.seats, (std::array<int32_t, 3>{75, 10, 0}));
    EXPECT_EQ(young.refitMonth, 7);
    EXPECT_EQ(gm->fleets[Player][2].condition, 500);
    EXPECT_EQ(gm->fleets[Player][3].condition, 500);
}

TEST_F(CabinPlanTest, BoundariesStayApartAndTheSteppersStopAtThem) {
    const float gap = 0.05f;
    CabinPlan::Boundaries b{0.58f, 0.6f};
    // With index 0 the first boundary gives way to the second: 0.6 - 0.05 = 0.55.
    b = CabinPlan::KeepApart(3, 0, b, gap);
    EXPECT_FLOAT_EQ(b.s1, 0.55f);
    // StepperStates takes the selection first and counts boundaries from 1, while KeepApart takes
    // the class count first and counts from 0. Exactly one gap apart, neither boundary may step
    // towards the other.
    EXPECT_FALSE(CabinPlan::StepperStates(1, 3, b, gap).plus);
    EXPECT_TRUE(CabinPlan::StepperStates(1, 3, b, gap).minus);
    EXPECT_FALSE(CabinPlan::StepperStates(2, 3, b, gap).minus);
    EXPECT_TRUE(CabinPlan::StepperStates(2, 3, b, gap).plus);
    // The second boundary gives way only in a three-class cabin.
    EXPECT_FLOAT_EQ(CabinPlan::KeepApart(3, 1, {0.5f, 0.52f}, gap).s2, 0.55f);
    EXPECT_FLOAT_EQ(CabinPlan::KeepApart(2, 1, {0.5f, 0.52f}, gap).s2, 0.52f);
    // At the ends of the bar; nothing selected moves nothing.
    EXPECT_FALSE(CabinPlan::StepperStates(2, 2, {0, 1.0f}, 0).plus);
    EXPECT_FALSE(CabinPlan::StepperStates(2, 2, {0, 0.0f}, 0).minus);
    EXPECT_FALSE(CabinPlan::StepperStates(0, 1, {}, 0).minus);
    EXPECT_FALSE(CabinPlan::StepperStates(0, 1, {}, 0).plus);
}

TEST_F(CabinPlanTest, TheBoundariesStartAtTheBuffersShares) {
    const CabinMaths::Shares share{0.7f, 0.2f, 0.1f};
    const CabinPlan::Boundaries three = CabinPlan::InitialBoundaries(3, share, 0.05f);
    CabinMaths::Shares back{};
    // The gap must be the one given to InitialBoundaries, or the shares would not come back.
    CabinMaths::SharesFromBoundaries(3, three.s1, three.s2, 0.05f, back);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back[c], share[c], 1e-6) << c;
    EXPECT_FLOAT_EQ(CabinPlan::InitialBoundaries(2, {0.8f, 0.2f, 0}, 0).s2, 0.2f);
    EXPECT_EQ(CabinPlan::InitialSelection(1), 0);
    // Two classes have just the second boundary to move, so the editor starts on it; one class has
    // none, hence 0.
    EXPECT_EQ(CabinPlan::InitialSelection(2), 2);
    EXPECT_EQ(CabinPlan::InitialSelection(3), 1);
}

// The boundaries passed in have no effect with one class: 100 * 28 / 33 = 84.8, rounded down to 84
// seats.
TEST_F(CabinPlanTest, AOneClassCabinIsAllEconomyAndACabinlessTypeCountsNoSeats) {
    Define(Passenger, 1);
    gm->selection.aircraftType = Passenger;
    gm->cabin.seatPitch = {33, 55, 74};
    Purpose(true, false);
    CabinPlan::Refresh(*gm, {0.3f, 0.6f}, 0.0f);
    EXPECT_EQ(gm->cabin.shares, (CabinMaths::Shares{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{84, 0, 0})) << "100 seats at 33 over 28";

    gm->selection.aircraftType = Freighter;
    CabinPlan::Refresh(*gm, {0.3f, 0.6f}, 0.0f);
    EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(gm->order.basePrice, 1'000'000 - 100);
}

TEST_F(CabinPlanTest, ServiceCodesPackLevelAndOptions) {
    gm->cabin.serviceLevels = {1, 2, 4};
    for (auto& row : gm->cabin.optionFlags) row.fill(false);
    gm->cabin.optionFlags[1][0] = true;
    gm->cabin.optionFlags[2][3] = true;
    // The level sits in the low three bits and the options above them: option 0 adds 8 and option
    // 3 adds 64, so the last class packs to 4 + 64 = 68.
    CabinPlan::PackServiceCodes(*gm);
    EXPECT_EQ(gm->cabin.serviceCodes, (std::array<int32_t, 3>{1, 2 + 8, 4 + 64}));
}

}  // namespace
