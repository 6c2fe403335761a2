// The rules of an order: the checks before a type is chosen and their order,
// the set-up of the cabin, the order panel's 30 % rule, and the placing of
// purchases, leases, freighters and immediate orders.
#include <gtest/gtest.h>

#include "actions/fleet/FleetEdits.h"
#include "engine/PlayerPrefs.h"
#include "fleet/AircraftOrder.h"
#include "fleet/FleetFixture.h"
#include "state/PrefKey.h"

using actions::Verdict;
using engine::PlayerPrefs;

namespace {

// The helpers lead an order through the calls that must come before it is placed: StartOrder, the
// choice of type, PrepareOrder, then RefreshTotals once the figures are set. The tests go on from
// there with the checks and PlaceOrder, and read the result from the shared game state.
class AircraftOrderTest : public FleetFixture {
protected:
    // The order block as the chain leaves it before the panel: a purchase (or
    // a lease) of `q` aircraft of the type, base figure d, options e.
    void Prepare(bool purchase, int type) {
        // The type is selected between the two calls because PrepareOrder works out the price,
        // comfort and cabin from the selected type.
        AircraftOrder::StartOrder(*gm, purchase);
        gm->selection.aircraftType = type;
        AircraftOrder::PrepareOrder(*gm);
    }
    void Order(bool purchase, int type, int q, int32_t d, int32_t e = 0) {
        Prepare(purchase, type);
        gm->order.quantity = q;
        // PrepareOrder has already filled in the type's own price, so the test's figures must be
        // written after it, and the totals refreshed after them. For a lease this figure is the
        // rate, not a price.
        gm->order.basePrice = d;
        gm->order.optionsPrice = e;
        AircraftOrder::RefreshTotals(*gm);
    }
    // Writes one class of a kept cabin to the preferences, where PrepareOrder looks for it. The
    // code packs the service level and the option flags into one number, with the flags starting
    // at 8.
    void SetCabin(int type, int c, int seats, int pitch, int code) {
        PlayerPrefs::SetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::Seats, type, c), seats);
        PlayerPrefs::SetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::Pitch, type, c), pitch);
        PlayerPrefs::SetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::BufferE, type, c), code);
    }
    const Aircraft& Fleet(int i) const { return gm->fleets[Player][i]; }
};

TEST_F(AircraftOrderTest, TheLeaseChoiceChecksMoneyThenTheThirtyPercentRuleThenTheFleetTable) {
    struct Case {
        const char* what;
        int64_t cash;
        int owned, leased;
        Verdict expected;
    };
    // The share counts the fleet as it stands, without the new aircraft. With three, 0.3 x 3 = 0.9
    // and one lease reaches it; with four the limit is 1.2 and one lease passes; with ten, two
    // leased and one more make exactly 3, which is refused. The first row breaks both the money
    // and the table rule, so its answer shows which comes first.
    const Case cases[] = {
        {"short of the deposit with a full fleet", 149'999, 7000, 0, Verdict::Refuse(44)},
        {"three aircraft: any lease reaches 30 %", 150'000, 3, 0, Verdict::Refuse(104)},
        {"four aircraft, none leased", 150'000, 4, 0, Verdict::Ok()},
        {"ten aircraft, two leased", 150'000, 8, 2, Verdict::Refuse(104)},
        {"a full fleet", 150'000, 7000, 0, Verdict::Refuse(73, "7000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFleet(c.owned, c.leased, c.cash);
        EXPECT_EQ(AircraftOrder::CheckLeaseChoice(*gm, Passenger), c.expected);
    }
}

TEST_F(AircraftOrderTest, ThePurchaseChoiceChecksThePlainPriceThenTheFleetTable) {
    gm->companyMoney[Player] = 999'999;
    EXPECT_EQ(AircraftOrder::CheckPurchaseChoice(*gm, Passenger), Verdict::Refuse(44));
    gm->companyMoney[Player] = 1'000'000;
    // One place is left in a table of 7000, and the next call fills it. The cash stays at exactly
    // the price, so the money check passes both times and the table alone decides.
    AddAircraft(6999);
    EXPECT_EQ(AircraftOrder::CheckPurchaseChoice(*gm, Passenger), Verdict::Ok());
    AddAircraft(1);
    EXPECT_EQ(AircraftOrder::CheckPurchaseChoice(*gm, Passenger), Verdict::Refuse(73, "7000"));
}

TEST_F(AircraftOrderTest, ATypeWithoutPriceOrSeatsIsRefusedNotDividedBy) {
    gm->aircraftTypes[Passenger].seats = 0;
    gm->aircraftTypes[TwoClass].price = 0;
    gm->aircraftTypes[Freighter].cabinClasses = 5;
    // Three types are spoilt in different ways, and 155 and -1 stand for bad indexes. The same
    // refusal is expected for all of them, for purchase and lease alike.
    for (int type : {Passenger, TwoClass, Freighter, 155, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(AircraftOrder::CheckPurchaseChoice(*gm, type), Verdict::Refuse(2));
        EXPECT_EQ(AircraftOrder::CheckLeaseChoice(*gm, type), Verdict::Refuse(2));
    }
}

TEST_F(AircraftOrderTest, ANewCabinGetsTheDefaultSplitAndTheTypesComfort) {
    Prepare(true, Passenger);
    EXPECT_EQ(gm->order.basePrice, 1'000'000);
    EXPECT_FLOAT_EQ(gm->order.comfort, 1000.0f) << "base 40 in 1960: 40 x 1000 / 40";
    EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{70, 8, 2}));
    EXPECT_EQ(gm->cabin.seatPitch, (std::array<int32_t, 3>{33, 55, 74}));
    EXPECT_EQ(gm->cabin.serviceCodes, (std::array<int32_t, 3>{0, 0, 0}));

    // A freighter stops after the price and the comfort: its buffers stay.
    gm->cabin.seats = {1, 2, 3};
    // Ten years on, the comfort divisor has grown from 40 to 50, so the same base of 40 gives 40 x
    // 1000 / 50 = 800.
    gm->currentMonth = 120;
    Prepare(true, Freighter);
    EXPECT_EQ(gm->order.basePrice, 1'000'000);
    EXPECT_FLOAT_EQ(gm->order.comfort, 40'000.0f / 50.0f);
    EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{1, 2, 3}));
}

TEST_F(AircraftOrderTest, AKeptCabinComesBackCutToItsEra) {
    // Level 4 with all four options in every class.
    const int code = 4 + 8 + 16 + 32 + 64;
    // Each class gets its own seats and pitch (20/30, 21/50, 22/70), so classes mixed up on
    // reading would show.
    for (int c = 0; c < 3; ++c) SetCabin(Passenger, c, 20 + c, 30 + 20 * c, code);
    struct Case {
        int month, level;
        bool flags;
    };
    // The same stored code is read in years 5, 35 and 45. The last case still finds level 4, so
    // the cut applies to the order's cabin and must not be written back to the preferences.
    for (const Case c : {Case{5 * 12, 0, false}, Case{35 * 12, 3, true}, Case{45 * 12, 4, true}}) {
        SCOPED_TRACE(c.month);
        gm->currentMonth = c.month;
        Prepare(true, Passenger);
        EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{20, 21, 22}));
        EXPECT_EQ(gm->cabin.seatPitch, (std::array<int32_t, 3>{30, 50, 70}));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(gm->cabin.serviceLevels[k], c.level);
            for (bool flag : gm->cabin.optionFlags[k]) EXPECT_EQ(flag, c.flags);
        }
    }
    // A kept pitch of 0 (an edited preference file) is no cabin to start from.
    SetCabin(Passenger, 1, 21, 0, 0);
    // One bad class discards the whole kept cabin: classes 0 and 2 still hold usable values, yet
    // their seats return to the defaults too.
    Prepare(true, Passenger);
    EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{70, 8, 2}));
    EXPECT_EQ(gm->cabin.seatPitch[1], 55);
}

TEST_F(AircraftOrderTest, ALeaseCannotBeRaisedToThirtyPercentOfTheFleet) {
    AddAircraft(10);
    Order(false, Passenger, 1, 13'000);
    // 0.3 x 10 = 3: one leased and a quantity of 1 may go to 2, not to 3.
    EXPECT_EQ(AircraftOrder::CheckQuantityStep(*gm, 0), Verdict::Ok());
    // The sum is 1 + 1 + 1 = 3, and reaching the limit is already too much; with 0 in the call
    // above it is 2.
    EXPECT_EQ(AircraftOrder::CheckQuantityStep(*gm, 1), Verdict::Refuse(104));
    gm->order.purchase = true;
    EXPECT_EQ(AircraftOrder::CheckQuantityStep(*gm, 9), Verdict::Ok()) << "a purchase has no such rule";
}

TEST_F(AircraftOrderTest, APurchaseChargesItsTotalAndAppendsOwnedAircraftWithTheirOptions) {
    AddAircraft(2);
    gm->fleets[Player][0].id = 9;  // ids out of order: the next is one past the largest
    Order(true, Passenger, 3, 1'000'150, 300'000);
    gm->order.engineOption = 3;
    gm->order.extraOption = 1;
    gm->order.comfort = 802.25f;
    ASSERT_TRUE(AircraftOrder::CheckOrder(*gm).ok());
    ASSERT_TRUE(AircraftOrder::PlaceOrder(*gm, false).ok());

    // The options are paid for each aircraft: 1,000,150 + 300,000 = 1,300,150, and three of them
    // cost 3,900,450.
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 - 3 * 1'300'150);
    EXPECT_EQ(gm->companies[Player].aircraftPurchases[1], 3 * 1'300'150);
    ASSERT_EQ(gm->fleetCount[Player], 5);
    for (int i = 2; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Aircraft& a = Fleet(i);
        EXPECT_EQ(a.id, 10 + (i - 2));
        EXPECT_EQ(a.typeIndex, Passenger);
        EXPECT_EQ(a.bookValue, 1'300'150);
        EXPECT_EQ(a.leaseRate, 0);
        EXPECT_EQ(a.condition, 802);
        EXPECT_EQ(a.deliveryMonths, 3);
        EXPECT_EQ(a.serviceLifeMonths, 240);
        EXPECT_EQ(a.routeSerial, -1);
        EXPECT_EQ(a.seats, (std::array<int32_t, 3>{70, 8, 2}));
        // Engine option 3 and the extra option: range and fuel two tenths up, speed one.
        EXPECT_EQ(a.range, 6'000);
        // The tenths add up on the type's base and do not compound: 1.5 x 1.2 = 1.8, where 1.1 x
        // 1.1 would give 1.815.
        EXPECT_FLOAT_EQ(a.fuelEfficiency, 1.8f);
        EXPECT_FLOAT_EQ(a.speed, 0.88f);
    }
    // The cabin is the type's next default; the pitches go back to the defaults.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::Seats, Passenger, 2)), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::Pitch, Passenger, 1)), 55);
    EXPECT_EQ(gm->cabin.seatPitch, (std::array<int32_t, 3>{33, 55, 74}));
}

TEST_F(AircraftOrderTest, ALeasePaysTheDepositsOnceAndOwnsNothing) {
    AddAircraft(20);
    Order(false, Passenger, 2, 13'001);
    ASSERT_TRUE(AircraftOrder::PlaceOrder(*gm, false).ok());
    // The rate of 13,001 is not charged when the order is placed; the two deposits are all that
    // leaves the account.
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 - 2 * 150'000);
    for (int i = 20; i < 22; ++i) {
        EXPECT_EQ(Fleet(i).bookValue, 0);
        EXPECT_EQ(Fleet(i).leaseRate, 13'001);
    }
    EXPECT_EQ(fleet_edits::LeasedCount(*gm), 2);
}

TEST_F(AircraftOrderTest, AFreighterLeaseKeepsTheTypesComfortAndItsOwnRate) {
    AddAircraft(10);
    gm->cabin.seats = {50, 10, 5};  // an earlier cabin left in the buffers
    gm->cabin.seatPitch = {30, 50, 70};
    AircraftOrder::StartOrder(*gm, false);
    gm->selection.aircraftType = Freighter;
    // Takes the place of PrepareOrder for a leased freighter and sets the rate itself.
    AircraftOrder::PrepareFreighterLease(*gm);
    EXPECT_EQ(gm->order.basePrice, 13'000);
    gm->order.quantity = 1;
    ASSERT_TRUE(AircraftOrder::PlaceOrder(*gm, false).ok());
    const Aircraft& a = Fleet(10);
    EXPECT_EQ(a.leaseRate, 13'000);
    EXPECT_EQ(a.condition, 1000);
    // The type's whole capacity goes into the first slot, and nothing of the earlier cabin may
    // reach the aircraft or, as the last check shows, the preferences.
    EXPECT_EQ(a.seats, (std::array<int32_t, 3>{100, 0, 0}));
    EXPECT_EQ(a.seatPitch, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(a.classC, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKey::CabinValueKey(PrefKey::CabinValue::Seats, Freighter, 0)));
}

TEST_F(AircraftOrderTest, AnOrderTheFleetTableCannotHoldIsRefusedBeforeAnythingIsCharged) {
    AddAircraft(6995);
    // 6995 + 10 is over 7000, while the money would suffice. The order is refused whole, not cut
    // to the 5 that fit.
    Order(true, Passenger, 10, 1'000'000);
    EXPECT_EQ(AircraftOrder::PlaceOrder(*gm, false).verdict, Verdict::Refuse(73, "7000"));
    EXPECT_EQ(gm->fleetCount[Player], 6995);
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000);
    gm->order.quantity = 5;
    EXPECT_TRUE(AircraftOrder::PlaceOrder(*gm, false).ok());
    EXPECT_EQ(gm->fleetCount[Player], 7000);
}

TEST(AircraftOrderPointsTest, TheDeliveryQuestionCountsItsPointsInWords) {
    const struct {
        int64_t points;
        const char* text;
    } cases[] = {{1, "1 point"}, {2, "2 points"}, {90'001, "90,001 points"}};
    for (const auto& c : cases) EXPECT_EQ(AircraftOrder::PointsText(c.points), c.text);
}

TEST_F(AircraftOrderTest, TotalsOfDearTypesAreCountedIn64Bits) {
    Define(Passenger, 3, 900'000'000);
    // One aircraft costs 1,100,000,000, which still fits in 32 bits; ten cost 11,000,000,000,
    // which does not.
    Order(true, Passenger, 10, 900'000'000, 200'000'000);
    EXPECT_EQ(gm->order.total, 11'000'000'000);
    EXPECT_EQ(gm->order.optionsMoney, 2'000'000'000);
    // One point for each 100,000 of the base price, plus one: 9,000,000,000 / 100,000 + 1 =
    // 90,001. The options do not count.
    EXPECT_EQ(AircraftOrder::ImmediateCost(*gm), 90'001);
    gm->companyMoney[Player] = 10'999'999'999;
    EXPECT_EQ(AircraftOrder::CheckOrder(*gm), Verdict::Refuse(44));
    gm->companyMoney[Player] = 11'000'000'000;
    ASSERT_TRUE(AircraftOrder::PlaceOrder(*gm, false).ok());
    EXPECT_EQ(gm->companyMoney[Player], 0);
}

TEST_F(AircraftOrderTest, AnImmediateOrderIsPaidFromTheSecondBalanceAndDeliveredAtOnce) {
    Order(true, Passenger, 2, 1'000'000);
    const int64_t cost = AircraftOrder::ImmediateCost(*gm);
    EXPECT_EQ(cost, 21);
    // One short of the 21 points. The refusal must leave the fleet and the company's money
    // untouched.
    gm->secondBalance = 20;
    EXPECT_EQ(AircraftOrder::PlaceOrder(*gm, true).verdict, Verdict::Refuse(58));
    EXPECT_EQ(gm->fleetCount[Player], 0);
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000);

    gm->secondBalance = 25;
    ASSERT_TRUE(AircraftOrder::PlaceOrder(*gm, true).ok());
    EXPECT_EQ(gm->secondBalance, 4);
    // After an immediate order this field holds the points paid, not the price of options.
    EXPECT_EQ(gm->order.optionsMoney, 21);
    EXPECT_EQ(Fleet(0).deliveryMonths, 0);
    EXPECT_EQ(Fleet(1).deliveryMonths, 0);
}

}  // namespace
