// Selling owned aircraft, one or in bulk: the price shown is the price paid,
// sums over the fleet are 64-bit, the company value loses the rest of the book
// values, and the sold records leave a packed fleet whose id lookup follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/fleet/SellAircraft.h"
#include "engine/Debug.h"
#include "fleet/FleetFixture.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

namespace {

// Sells from a fleet where the test sets book value, remaining life, route and delivery by hand,
// then checks the plan against what the sale does. Plan gives the indexes, book values and price
// without selling; Perform pays that price into the cash and takes the unpaid rest of the book
// value off the company value. Indexes are places in the fleet and shift after a sale, so the
// tests identify the aircraft left by their ids.
class SellAircraftTest : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        gm->companyValue[Player] = 50'000'000;
        // The route some aircraft fly: serial 5.
        gm->routeCount[Player] = 1;
        gm->routes[Player][0].serial = 5;
    }
    Aircraft& At(int i) { return gm->fleets[Player][i]; }
    // Lists the ids in fleet order, so one comparison shows both which aircraft are left and that
    // they are packed without gaps.
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> ids;
        for (int i = 0; i < gm->fleetCount[Player]; ++i) ids.push_back(gm->fleets[Player][i].id);
        return ids;
    }
};

TEST_F(SellAircraftTest, OneAircraftFetchesSixtyPercentShownAndPaidAlike) {
    // The price is 60 % of the book value with the fraction dropped: 12,345,678 gives 7,407,406.8,
    // paid as 7,407,406, and a book value of 1 gives 0.
    const struct {
        int32_t book;
        int64_t price;
    } cases[] = {{1'000'000, 600'000}, {12'345'678, 7'407'406}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        SetFleet(3, 0, 100'000'000);
        // The fixture lives through all the cases, so the company value and the sales figure are
        // put back before each sale.
        gm->companyValue[Player] = 50'000'000;
        gm->companies[Player].aircraftSales[1] = 0;
        At(1).bookValue = c.book;
        const SellAircraft sale{1, false};
        EXPECT_EQ(sale.Plan(*gm).price, c.price) << "what the panel shows";
        const auto done = actions::Perform(*gm, sale);
        ASSERT_TRUE(done.ok());
        EXPECT_EQ(done.applied.price, c.price);
        EXPECT_EQ(gm->companyMoney[Player], 100'000'000 + c.price);
        EXPECT_EQ(gm->companies[Player].aircraftSales[1], c.price);
        EXPECT_EQ(gm->companyValue[Player], 50'000'000 - (c.book - c.price)) << "cash plus book values still add up";
        EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 3}));
    }
}

TEST_F(SellAircraftTest, ABulkSaleTakesEveryIdleOwnedAircraftWithNoMoreLifeLeftIn64Bits) {
    AddAircraft(8);
    // Four of these make a book value of 8,000,000,000 and a price of 4,800,000,000, both beyond
    // 32 bits, so a sum in int32_t anywhere on the way would show.
    const int32_t dear = 2'000'000'000;
    const struct {
        int32_t life;
        int32_t routeSerial;
        int32_t delivery;
        bool leased;
    } fleet[] = {
        {100, -1, 0, false},  // 0 sold: as much life left as the selected one
        {101, -1, 0, false},  // 1 kept: more
        {50, -1, 0, true},    // 2 kept: leased
        {80, 5, 0, false},    // 3 kept: flies route 5
        {90, -1, 2, false},   // 4 kept: on order
        {100, -1, 0, false},  // 5 sold: the selected one
        {60, 0, 0, false},    // 6 sold: serial 0 is no route
        {70, 77, 0, false},   // 7 sold: serial 77 names no route any more
    };
    for (int i = 0; i < 8; ++i) {
        At(i).serviceLifeMonths = fleet[i].life;
        At(i).routeSerial = fleet[i].routeSerial;
        At(i).deliveryMonths = fleet[i].delivery;
        At(i).bookValue = fleet[i].leased ? 0 : dear;
    }
    // Aircraft 5 sets the limit of 100 months: aircraft 0 with exactly 100 goes too, aircraft 1
    // with 101 stays.
    const SellAircraft sale{5, true};
    const SellAircraft::Sale plan = sale.Plan(*gm);
    // Removing a record moves the later ones down. From the top down the indexes still to be sold
    // stay right; with 0 taken first, 5 would name the former aircraft 6.
    EXPECT_EQ(plan.fleetIndexes, (std::vector<int32_t>{7, 6, 5, 0})) << "from the highest index down";
    EXPECT_EQ(plan.bookValues, 4 * static_cast<int64_t>(dear));
    EXPECT_EQ(plan.price, 4'800'000'000);

    const auto done = actions::Perform(*gm, sale);
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.count, 4);
    EXPECT_EQ(done.applied.price, plan.price);
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 + 4'800'000'000);
    // The value may go below zero: 8,000,000,000 of book value less the 4,800,000,000 paid is a
    // loss of 3,200,000,000, which leaves -3,150,000,000.
    EXPECT_EQ(gm->companyValue[Player], 50'000'000 - 3'200'000'000);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 3, 4, 5})) << "the kept aircraft, packed in their order";
    for (int i = 0; i < gm->fleetCount[Player]; ++i) EXPECT_EQ(gm->companyAircraftIndex[Player][At(i).id], i);
    // Sold ids must lead nowhere, or a lookup would find the aircraft that moved into their place.
    for (const int id : {1, 6, 7, 8}) EXPECT_EQ(gm->companyAircraftIndex[Player][id], -1) << id;
}

TEST_F(SellAircraftTest, WhatCannotBeSoldIsRefusedAndNothingChanges) {
    AddAircraft(4);
    AddAircraft(1, Passenger, true);
    At(1).routeSerial = 5;
    At(2).deliveryMonths = 3;
    At(3).deliveryMonths = -1;  // waiting: sold alone, but never in bulk
    // A long life keeps this idle aircraft out of the bulk sale chosen with aircraft 3. Were it
    // within that limit, the sale would find something to sell and not be refused.
    At(0).serviceLifeMonths = 300;
    const uint64_t before = WorldDigest(*gm);
    const struct {
        SellAircraft sale;
        const char* logged;
    } cases[] = {{{-1, false}, "the player has no aircraft -1"},
                 {{5, false}, "the player has no aircraft 5"},
                 {{4, false}, "aircraft 4 is leased, on order or flies a route"},
                 {{1, false}, "aircraft 1 is leased, on order or flies a route"},
                 {{2, true}, "aircraft 2 is leased, on order or flies a route"},
                 {{3, true}, "no idle owned aircraft to sell with 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::LogCapture log;
        EXPECT_EQ(actions::Perform(*gm, c.sale).verdict, actions::Verdict::Refuse(MessageId::ActionUnavailable));
        EXPECT_TRUE(log.Contains(std::string("aircraft sale: ") + c.logged));
    }
    EXPECT_EQ(WorldDigest(*gm), before);
    // Comes after the digest check because it changes the world. The aircraft just refused in bulk
    // sells alone.
    EXPECT_TRUE(actions::Perform(*gm, SellAircraft{3, false}).ok());
}

}  // namespace
