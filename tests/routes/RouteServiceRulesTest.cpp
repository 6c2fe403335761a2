// The service values of a route leg, their packing, the paid option's check
// and the commit of a planned route from the plan.
#include <gtest/gtest.h>

#include <random>

#include "routes/RouteRulesFixture.h"
#include "routes/RouteServiceRules.h"
#include "state/MessageIds.h"

using Rules = RouteServiceRules;

namespace {

// Options 1 and 7 are worth 3 points on a 12,000 km leg and five times that, 15, on 1,000 km. All
// options together already reach 40 at 9,000 km, so on the short leg the factor runs into the cap.
TEST(RouteServiceValues, OptionsScaleUpOnShortLegsToAtMostForty) {
    Rules::Options all{};
    all.fill(true);
    const Rules::OptionValues far = Rules::ComputeOptionValues(all, 9000.0f);
    EXPECT_FLOAT_EQ(far.level, 40.0f);
    EXPECT_FLOAT_EQ(far.cost, 40.45f);
    EXPECT_FLOAT_EQ(Rules::ComputeOptionValues(all, 1000.0f).level, 40.0f) << "capped";
    Rules::Options two{};
    two[1] = two[7] = true;  // 2 + 1 points
    EXPECT_FLOAT_EQ(Rules::ComputeOptionValues(two, 1000.0f).level, 15.0f) << "five times on a 1000 km leg";
    EXPECT_FLOAT_EQ(Rules::ComputeOptionValues(two, 12000.0f).level, 3.0f);
    EXPECT_FLOAT_EQ(Rules::ComputeOptionValues(two, 12000.0f).cost, 0.25f);
}

TEST(RouteServiceValues, CateringCountsAPairOnceAndReachesFortyAtTheLegsFullTotal) {
    struct Case {
        Rules::Slots slots;
        float distance, total, level;
        int count;
    };
    // Items 5 and 9 total 20 in slots 0 and 3 but 10 in the neighbouring slots 0 and 1, while the
    // count is 2 both times. At 15,000 km the level is total x 40 / 50, giving 16 and 8. In the
    // last row a total of 53 on a short leg ends at the ceiling of 40.
    const Case cases[] = {
        {{5, 0, 0, 9, 0, 0}, 15000.0f, 20.0f, 16.0f, 2},
        {{5, 9, 0, 0, 0, 0}, 15000.0f, 10.0f, 8.0f, 2},
        {{0, 0, 0, 0, 0, 0}, 15000.0f, 0.0f, 0.0f, 0},
        {{28, 29, 30, 28, 31, 32}, 3000.0f, 53.0f, 40.0f, 6},
    };
    for (const Case& c : cases) {
        const Rules::CateringValues v = Rules::ComputeCateringValues(c.slots, c.distance);
        EXPECT_FLOAT_EQ(v.total, c.total);
        EXPECT_FLOAT_EQ(v.level, c.level);
        EXPECT_EQ(v.count, c.count);
    }
}

// The first slot is the most significant digit: 50^5 = 312,500,000. Six digits reach 50^6 - 1 =
// 15,624,999,999, which does not fit 32 bits, so a packed value must be kept in a 64-bit integer.
TEST(RouteServiceValues, SlotsPackIntoSixBaseFiftyDigitsAndBack) {
    EXPECT_EQ(Rules::PackSlots({1, 0, 0, 0, 0, 0}), 312500000);
    EXPECT_EQ(Rules::PackSlots({0, 0, 0, 0, 0, 1}), 1);
    // The fixed seed makes a failing set of slots come up again on the next run. The digits stop
    // at 49, the largest that base fifty can hold.
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> digit(0, 49);
    for (int n = 0; n < 200; ++n) {
        Rules::Slots s{};
        for (int32_t& v : s) v = digit(random);
        EXPECT_EQ(Rules::UnpackSlots(Rules::PackSlots(s)), s);
    }
    // Both sides are compared as options and not as masks, so a mask bit that belongs to no option
    // could not fail this check.
    EXPECT_EQ(Rules::OptionsOfMask(Rules::OptionMask(Rules::OptionsOfMask(0x2A5B))), Rules::OptionsOfMask(0x2A5B));
}

// The upper limit belongs to the lower count: exactly 5,000 km is still one section, and one
// kilometre more starts the second.
TEST(RouteServiceValues, SectionsFollowTheLegsLength) {
    EXPECT_EQ(Rules::SectionCount(5000.0f), 1);
    EXPECT_EQ(Rules::SectionCount(5001.0f), 2);
    EXPECT_EQ(Rules::SectionCount(10000.0f), 2);
    EXPECT_EQ(Rules::SectionCount(10001.0f), 3);
}

// Commits plans that PlanRoute writes straight into the game, without the planner screens. Company
// 0 starts with two aircraft and 10,000 in cash, so a charge of 300 or 600 shows up exactly.
class RouteCommitTest : public RouteRulesFixture {
protected:
    void SetUp() override {
        RouteRulesFixture::SetUp();
        AddAircraft(0);  // 0
        AddAircraft(0);  // 1
        gm->companyMoney[0] = 10'000;
        gm->currentMonth = 250;
    }
    // Passing -1 for c plans a single route; an airport number there adds a second leg. The masks
    // hold the service options of the first and second leg, and both aircraft are planned at 9
    // weekly flights.
    void PlanRoute(int a, int b, int c, std::array<int32_t, 2> masks) {
        gm->routePlan.planning = true;
        gm->routePlan.airports[0] = a;
        gm->routePlan.airports[1] = b;
        gm->routePlan.airports[2] = c;
        gm->routePlan.airportPicks[0] = gm->routePlan.airportPicks[1] = gm->routePlan.airportPicks[2] = 0;
        gm->routePlan.kind = 0;
        // These are fleet indexes, in the order 1, 0. The route record stores aircraft ids, one
        // higher, so it must come out as 2, 1.
        gm->routePlan.fleetIndexes = {1, 0, -1, -1, -1};
        gm->routePlan.aircraftCount = 2;
        gm->routePlan.frequency = 9;
        gm->routePlan.faresEconomy = {300, 310};
        gm->routePlan.faresBusiness = {700, 710};
        gm->routePlan.faresFirst = {0, 0};
        gm->routePlan.serviceOptions = masks;
        gm->routePlan.cateringSlots = {Rules::PackSlots({5, 0, 0, 0, 0, 0}), 0};
        gm->routePlan.serviceSpend = {13, 0};
        gm->routePlan.serviceLevel = {36.0f, 20.0f};
        gm->routePlan.stepsDone.fill(true);
    }
};

TEST_F(RouteCommitTest, ATwoLegPlanBecomesTwoRecordsFlownUnderTheFirstLegsSerial) {
    // The highest serial, 30, is not on the last record, which has 8. New serials must continue
    // from the highest, giving 31 and 32; counting on from the last record would give 9.
    AddRoute(3, 4).serial = 30;  // a serial taken over from a rival
    AddRoute(3, 4).serial = 8;
    // Airport 2 starts with 5 weekly flights, so after the commit it must show 5 + 2 x 9 = 23.
    SetSlots(2, 100, 5);
    // Both masks contain the paid option's bit, so it is charged once for each leg, 2 x 300. The
    // second mask, 1 | 4, must arrive in the second record as 5.
    PlanRoute(1, 2, 3, {1, 1 | 4});
    const auto done = actions::Perform(*gm, Rules::PlannedRoute(*gm));
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.routeIndex, 2);

    ASSERT_EQ(gm->routeCount[0], 4);
    const Route& first = gm->routes[0][2];
    const Route& second = gm->routes[0][3];
    EXPECT_EQ(first.serial, 31);
    EXPECT_EQ(second.serial, 32);
    // The legs of a two-leg service are numbered 1 and 2; a single route has leg index 0.
    EXPECT_EQ(first.legIndex, 1);
    EXPECT_EQ(second.legIndex, 2);
    EXPECT_EQ(first.airports, (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(second.airports, (std::array<int32_t, 2>{2, 3}));
    for (const Route* r : {&first, &second}) {
        EXPECT_EQ(r->aircraftIds, (std::array<int32_t, 5>{2, 1, -1, -1, -1}));
        EXPECT_EQ(r->weeklyFlights, 9);
        EXPECT_EQ(r->openMonth, 250);
    }
    EXPECT_EQ(first.fares, (std::array<int32_t, 3>{300, 700, 0}));
    EXPECT_EQ(second.fares, (std::array<int32_t, 3>{310, 710, 0}));
    // The record's money field holds the packed catering slots: item 5 in the first slot is 5 x
    // 50^5 = 1,562,500,000.
    EXPECT_EQ(first.money, 5 * 312500000LL);
    EXPECT_EQ(first.serviceSpend, 13);
    EXPECT_FLOAT_EQ(first.serviceLevel, 36.0f);
    EXPECT_EQ(second.serviceOption, 5);
    // An aircraft stores one route serial although it flies both legs, so the second leg has to be
    // reached through the first.
    EXPECT_EQ(gm->fleets[0][0].routeSerial, 31);
    EXPECT_EQ(gm->fleets[0][1].routeSerial, 31);
    EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 9);
    EXPECT_EQ(gm->companyAirports[0][2].weeklyFlights, 5 + 18) << "the stop takes both legs";
    EXPECT_EQ(gm->companyAirports[0][3].weeklyFlights, 9);
    EXPECT_EQ(gm->airportPairs[1][2].a[0], 1);
    EXPECT_EQ(gm->airportPairs[2][1].b[0], 9);
    EXPECT_EQ(gm->airportPairs[3][2].b[0], 9);
    ExpectPairTableRebuilt();
    EXPECT_EQ(gm->companyMoney[0], 10'000 - 600) << "the paid option on both legs";
    EXPECT_EQ(gm->FindRouteIndex(0, 32), 3);
}

// With no earlier routes the serials start at 1. The second mask is 0 and there is no second leg,
// so 300 is charged once and 9,700 remains.
TEST_F(RouteCommitTest, ASingleRouteGetsSerialOneAndPaysForItsOneOption) {
    PlanRoute(1, 2, -1, {1, 0});
    ASSERT_TRUE(actions::Perform(*gm, Rules::PlannedRoute(*gm)).ok());
    ASSERT_EQ(gm->routeCount[0], 1);
    EXPECT_EQ(gm->routes[0][0].serial, 1);
    EXPECT_EQ(gm->routes[0][0].legIndex, 0);
    EXPECT_EQ(gm->companyMoney[0], 10'000 - 300);
}

TEST_F(RouteCommitTest, APlanTheTableOrTheCashCannotTakeWritesNothing) {
    struct Case {
        const char* what;
        int32_t routes;
        int64_t cash;
        int c;
        std::array<int32_t, 2> masks;
        int message;
    };
    // Two legs need two records, so one free record is not enough. Two paid options cost 600, so
    // 599 is refused although it would cover one of them.
    const Case cases[] = {
        {"two legs on the last free record", GameConstants::PlayerRouteCapacity - 1, 10'000, 3, {0, 0},
         MessageId::RouteTableFull},
        {"a full table", GameConstants::PlayerRouteCapacity, 10'000, -1, {0, 0}, MessageId::RouteTableFull},
        {"two paid options on 599", 0, 599, 3, {1, 1}, MessageId::NotEnoughMoney},
    };
    for (const Case& c : cases) {
        gm->routeCount[0] = c.routes;
        gm->companyMoney[0] = c.cash;
        PlanRoute(1, 2, c.c, c.masks);
        // The last record is the one that a half-finished two-leg commit would fill in the first
        // case, so its serial is compared before and after.
        const Route before = gm->routes[0][GameConstants::PlayerRouteCapacity - 1];
        EXPECT_EQ(actions::Perform(*gm, Rules::PlannedRoute(*gm)).verdict.message(), c.message) << c.what;
        EXPECT_EQ(gm->routeCount[0], c.routes) << c.what;
        EXPECT_EQ(gm->companyMoney[0], c.cash) << c.what;
        EXPECT_EQ(gm->routes[0][GameConstants::PlayerRouteCapacity - 1].serial, before.serial) << c.what;
        EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 0) << c.what;
        EXPECT_TRUE(gm->routePlan.planning) << c.what << ": the plan stays";
    }
}

// The price of 300 is checked on top of the amount already owed: with 300 owed, 599 falls short
// and 600 is just enough. Cash equal to the sum is accepted.
TEST_F(RouteCommitTest, ThePaidOptionIsCheckedAgainstItsPriceOnTopOfWhatThePlanOwes) {
    struct Case {
        int64_t cash, owed;
        bool covered;
    };
    for (const Case c : {Case{299, 0, false}, Case{300, 0, true}, Case{599, 300, false}, Case{600, 300, true}}) {
        gm->companyMoney[0] = c.cash;
        const actions::Verdict v = Rules::PaidOptionCheck(*gm, c.owed);
        EXPECT_EQ(v, c.covered ? actions::Verdict::Ok() : actions::Verdict::Refuse(MessageId::NotEnoughMoney))
            << c.cash << " owing " << c.owed;
    }
}

TEST_F(RouteCommitTest, ThePaidOptionIsPaidWhenTheServiceIsWritten) {
    Route& r = AddRoute(1, 2);
    Rules::Options chosen{};
    chosen[Rules::PaidOption] = true;
    // Settle turns the chosen options, the catering slots and the leg's distance into the values
    // that a record stores, so the expected level is taken from its result.
    const Rules::LegSettings bought = Rules::Settle(chosen, {}, 3000.0f);

    gm->companyMoney[0] = 299;
    EXPECT_EQ(actions::Perform(*gm, Rules::ServiceChange(0, bought)).verdict,
              actions::Verdict::Refuse(MessageId::NotEnoughMoney));
    EXPECT_EQ(r.serviceOption, 0) << "nothing written";
    EXPECT_EQ(gm->companyMoney[0], 299);

    // 500 pays the price of 300 once and leaves 200, too little for a second charge. The next
    // change can therefore succeed only if an option already owned is neither checked nor charged
    // again.
    gm->companyMoney[0] = 500;
    EXPECT_TRUE(actions::Perform(*gm, Rules::ServiceChange(0, bought)).ok());
    EXPECT_EQ(r.serviceOption, 1);
    EXPECT_EQ(r.serviceLevel, bought.level);
    EXPECT_EQ(gm->companyMoney[0], 200);
    chosen[3] = true;
    EXPECT_TRUE(actions::Perform(*gm, Rules::ServiceChange(0, Rules::Settle(chosen, {}, 3000.0f))).ok());
    EXPECT_EQ(gm->companyMoney[0], 200) << "an option owned before is not paid again";
    EXPECT_FALSE(Rules::ServiceDiffers(r, Rules::Settle(chosen, {}, 3000.0f)));
    // One filled catering slot is enough to count as a difference, even with the options
    // unchanged.
    EXPECT_TRUE(Rules::ServiceDiffers(r, Rules::Settle(chosen, {1, 0, 0, 0, 0, 0}, 3000.0f)));
}

}  // namespace
