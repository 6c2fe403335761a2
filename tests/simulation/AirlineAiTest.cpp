/*
 * Calls the steps of a rival airline's monthly turn one by one on a small prepared world and
 * compares the outcome with exact amounts. A test puts routes, aircraft and cash into the shared
 * GameManager, builds a Turn, runs a step such as RenewFleet or PruneRoutes on it, and then reads
 * the changed GameManager. The Turn has to be built after the routes are added, because it carries
 * counts of route ends. Tests that loop over cases keep one game throughout, so they put back what
 * the previous case changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "simulation/AirlineAi.h"
#include "simulation/AirlineAiDetail.h"
#include "simulation/SimFixture.h"
#include "state/ConstantData.h"

using namespace AirlineAiDetail;
using engine::LogCapture;

namespace {

// Index of the company under test in the per-company arrays. An airport's owner field holds the
// index plus one, so this rival appears there as 2.
constexpr int Rival = 1;

class AirlineAiTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        // A fixed seed makes random draws repeat from run to run. The debug variable is removed
        // because the shell running the tests might have set it.
        engine::Random::SeedForTests(7);
        unsetenv(DebugVariable);
        // Only airports 0..9 are open: capacity to spare, no demand, no owner.
        for (int a = 0; a < GameConstants::AirportSlots; ++a) {
            gm->airportFlag[a] = a < 10 ? 1 : 0;
            gm->airports[a].state = a < 10 ? 1 : 0;
            gm->airports[a].demandAScaled = 0.0f;
            gm->airports[a].demandBScaled = 0.0f;
            gm->airportStates[a] = AirportState{};
            gm->airportStates[a].capacity = 1000;
            for (int c = 0; c < Companies; ++c) gm->companyAirports[c][a] = CompanyAirport{};
            for (int b = 0; b < 10; ++b) gm->airportPairs.Write(a, b) = AirportPair{};
        }
        // The three types are put on sale from month 0 to 1000, so tests can choose the current
        // month freely without losing them.
        for (int t : {TypeA, TypeB, TypeFreighter}) {
            gm->aircraftTypes[t].availableFromMonth = 0;
            gm->aircraftTypes[t].availableUntilMonth = 1000;
        }
        gm->scenarioChoice = 1;
        gm->gameSetupC = 5000;  // searches see every airport
        gm->companyHomeAirport[Rival] = 0;
        // Not long range, so a single route; short range, so a 200 km minimum.
        gm->aircraftTypes[TypeA].range = 5000;
    }
    // An idle delivered aircraft of type A; returns its fleet index.
    int AddIdle(int id, int serviceLife = 200) {
        // Route serial -1 marks an aircraft that flies no route. It carries a range of its own,
        // which is set to match the 5000 given to the type in SetUp.
        const int k = AddAircraft(Rival, id, TypeA, -1, serviceLife);
        Plane(Rival, k).range = 5000;
        return k;
    }
    void TearDown() override {
        unsetenv(DebugVariable);
        SimFixture::TearDown();
    }
    // Counts the route ends at the moment of the call. Routes added afterwards are not in t.ends,
    // so tests finish their set-up first.
    Turn NewTurn() {
        Turn t(*gm, Rival);
        CountEndpoints(t);
        return t;
    }
    int64_t& Cash() { return gm->companyMoney[Rival]; }
};

// ---- fleet renewal ----

TEST_F(AirlineAiTest, RenewalStartsAtTheOldestAndNeedsCashAbove70000) {
    struct Case {
        const char* what;
        int64_t cash;
        int firstLife;
        bool renewed;
    };
    // Cash of exactly 70,000 is not enough. In the second case the first aircraft has 12 left and
    // ends the search, although the one behind it has only 3.
    for (const Case c : {Case{"cash 70,000", 70'000, 5, false},
                         Case{"first aircraft not old", 100'000'000, 12, false},
                         Case{"old and cash enough", 100'000'000, 5, true}}) {
        // The cases share one game, so fleet and routes are emptied here before the same two are
        // added again.
        gm->fleetCount[Rival] = 0;
        gm->routeCount[Rival] = 0;
        AddRoute(Rival, 1, 0, 5, {1});
        AddRoute(Rival, 2, 0, 6, {2});
        AddAircraft(Rival, 1, TypeA, 1, c.firstLife);
        AddAircraft(Rival, 2, TypeA, 2, 3);  // old, but behind a younger one in the first case
        Cash() = c.cash;
        Turn t = NewTurn();
        RenewFleet(t);
        if (!c.renewed) {
            EXPECT_EQ(gm->fleetCount[Rival], 2) << c.what;
            EXPECT_EQ(Plane(Rival, 0).id, 1) << c.what;
            continue;
        }
        // Both old aircraft replaced by new ones flying their routes.
        ASSERT_EQ(gm->fleetCount[Rival], 2) << c.what;
        // The new aircraft take the ids after the highest one in use, 2, and arrive at once. Each
        // route must name its new id, or route and aircraft would no longer point at each other.
        EXPECT_EQ(Plane(Rival, 0).id, 3);
        EXPECT_EQ(Plane(Rival, 0).routeSerial, 1);
        EXPECT_EQ(Plane(Rival, 0).deliveryMonths, 0);
        EXPECT_EQ(Plane(Rival, 1).id, 4);
        EXPECT_EQ(Plane(Rival, 1).routeSerial, 2);
        EXPECT_EQ(RouteAt(Rival, 0).aircraftIds[0], 3);
        EXPECT_EQ(RouteAt(Rival, 1).aircraftIds[0], 4);
        // Each old one sold at 60 % of its book value of 1,000,000.
        EXPECT_EQ(gm->companies[Rival].aircraftSales[1], 2 * 600'000);
    }
}

TEST_F(AirlineAiTest, RenewalSellsIdleOldAircraftAndCopiesTheNewIdToBothLegs) {
    AddAircraft(Rival, 1, TypeA, -1, 0);
    // No route has serial 0, so this aircraft counts as idle just like the one with -1. Both are
    // sold without a replacement.
    AddAircraft(Rival, 2, TypeA, 0, 0);
    AddRoute(Rival, 5, 0, 3, {3}, 1);
    AddRoute(Rival, 6, 3, 6, {3}, 2);
    // The aircraft holds only the serial of the first leg, 5, while both legs hold its id. A
    // renewal that followed the serial alone would leave the old id 3 on leg 6.
    AddAircraft(Rival, 3, TypeA, 5, 1);
    Plane(Rival, 0).bookValue = 100'000;
    Plane(Rival, 1).bookValue = 50'000;
    Cash() = 10'000'000;
    Turn t = NewTurn();
    RenewFleet(t);
    ASSERT_EQ(gm->fleetCount[Rival], 1);
    EXPECT_EQ(Plane(Rival, 0).id, 4);
    EXPECT_EQ(RouteAt(Rival, 0).aircraftIds[0], 4);
    EXPECT_EQ(RouteAt(Rival, 1).aircraftIds[0], 4);
    // 60 % of each book value: 100,000 and 50,000 for the idle pair, and 1,000,000 for the
    // aircraft that was replaced.
    EXPECT_EQ(gm->companies[Rival].aircraftSales[1], 60'000 + 30'000 + 600'000);
}

TEST_F(AirlineAiTest, ReplacementTypeFollowsTheSeatBandsRangeAndKind) {
    // The old aircraft has 150 seats; route 0-5 is about 555 km.
    gm->aircraftTypes[TypeA].seats = 150;
    const int32_t d = gm->GetDistance(0, 5);
    struct Case {
        const char* what;
        int seats, range, cabinClasses;
        bool taken;
    };
    // The outer seat limits are inclusive: 50 and 500 are taken, 49 and 501 are not. The range
    // must exceed the distance, since an equal one is refused.
    const std::vector<Case> cases = {
        {"100 seats, pass 1", 100, 10'000, 2, true},
        {"300 seats, pass 1", 300, 10'000, 2, true},
        {"50 seats, pass 2", 50, 10'000, 2, true},
        {"500 seats, pass 2", 500, 10'000, 2, true},
        {"49 seats", 49, 10'000, 2, false},
        {"501 seats", 501, 10'000, 2, false},
        {"range equal to the distance", 150, d, 2, false},
        {"freighter for a passenger route", 150, 10'000, 0, false},
    };
    constexpr int Candidate = 20;
    for (const Case& c : cases) {
        // With the other types off sale, the candidate is the only possible replacement. A refusal
        // therefore shows up as entry 0 not being of that type.
        for (int ty = 0; ty < GameConstants::AircraftTypeCount; ++ty)
            if (ty != TypeA) gm->aircraftTypes[ty].availableUntilMonth = -1;
        gm->aircraftTypes[TypeA].availableUntilMonth = -1;  // the own type is off sale too
        AircraftType& T = gm->aircraftTypes[Candidate];
        T = AircraftType{};
        T.seats = c.seats;
        T.range = c.range;
        T.cabinClasses = c.cabinClasses;
        T.price = 1'000'000;
        T.speed = Mach;
        T.availableUntilMonth = 1000;
        gm->fleetCount[Rival] = 0;
        gm->routeCount[Rival] = 0;
        AddRoute(Rival, 1, 0, 5, {1});
        AddAircraft(Rival, 1, TypeA, 1, 0);
        Cash() = 10'000'000;
        Turn t = NewTurn();
        RenewFleet(t);
        EXPECT_EQ(Plane(Rival, 0).typeIndex == Candidate, c.taken) << c.what;
    }
}

// ---- cash reserve and airport purchase ----

TEST_F(AirlineAiTest, AirportPurchaseTakesTheBestFreeAirportWithSlotsAboveScore200) {
    gm->currentMonth = 102;  // a quarter month
    auto Demand = [&](int a, float x, float y) {
        gm->airports[a].demandAScaled = x;
        gm->airports[a].demandBScaled = y;
        gm->companyAirports[Rival][a].slots = 10;
    };
    // Scores are the sum of both demands. Airport 1 has 400 and is the only one that qualifies: 2
    // has exactly 200, and 3 and 4 score higher but are owned or without slots.
    Demand(1, 300, 100);
    gm->airportStates[1].level = 3;
    Demand(2, 150, 50);                     // score 200: never taken
    Demand(3, 900, 0);                      // owned
    gm->airportStates[3].owner = 3;
    Demand(4, 800, 0);                      // no slots of the company
    gm->companyAirports[Rival][4].slots = 0;
    gm->companies[Rival].reserveCash = 800'000;
    Cash() = 2'100'000;
    Turn t = NewTurn();
    KeepReserveAndBuyAirport(t);
    EXPECT_EQ(gm->airportStates[1].owner, Rival + 1);
    // The price of 2,080,000 is more than the 1,300,000 left above the reserve. The reserve does
    // not hold back the purchase and is 0 afterwards.
    EXPECT_EQ(Cash(), 2'100'000 - 2'080'000);
    EXPECT_EQ(gm->companies[Rival].reserveCash, 0);

    // Levels outside the table are clamped: below 0 costs nothing, and above 7 costs the same as
    // 7.
    EXPECT_EQ(AirportTier(-1), 0);
    EXPECT_EQ(AirportTier(0), 300'000);
    EXPECT_EQ(AirportTier(7), 4'600'000);
    EXPECT_EQ(AirportTier(12), 4'600'000);
}

TEST_F(AirlineAiTest, ReserveFallsToTheCashButNotBelowZero) {
    // The reserve becomes the smaller of itself and the cash, with 0 as the floor. Plenty of cash
    // does not raise it: 5000 leaves it at 1000.
    for (const auto [cash, reserve, after] : {std::array<int64_t, 3>{500, 1000, 500},
                                              std::array<int64_t, 3>{-500, 1000, 0},
                                              std::array<int64_t, 3>{5000, 1000, 1000}}) {
        Cash() = cash;
        gm->companies[Rival].reserveCash = static_cast<int32_t>(reserve);
        Turn t = NewTurn();
        KeepReserveAndBuyAirport(t);
        EXPECT_EQ(gm->companies[Rival].reserveCash, after) << cash;
    }
}

// ---- expansion ----

TEST_F(AirlineAiTest, ExpansionCapByMonth) {
    struct Case {
        int month, scenario, cap;
    };
    // Month 600 still has 350,000 and month 601 has 400,000, so the step comes just after the
    // round number. The scenario matters too: at month 60 it is 150,000 for 0 and 100,000 for 1.
    for (const Case c : {Case{600, 1, 350'000}, Case{601, 1, 400'000}, Case{60, 0, 150'000}, Case{60, 1, 100'000},
                         Case{61, 2, 150'000}, Case{121, 0, 200'000}, Case{361, 0, 300'000}})
        EXPECT_EQ(ExpansionPriceCap(c.month, c.scenario), c.cap) << c.month;
}

TEST_F(AirlineAiTest, ExpansionBuysABatchOfOneTypeWhenTheCompanyGrew) {
    // Leaves a single type on sale, priced below the cap, so growth, scenario and cash alone
    // decide how many are bought.
    for (int ty = 0; ty < GameConstants::AircraftTypeCount; ++ty) gm->aircraftTypes[ty].availableUntilMonth = -1;
    gm->aircraftTypes[TypeA].availableUntilMonth = 1000;
    gm->aircraftTypes[TypeA].price = 100'000;
    gm->aircraftTypes[TypeA].range = 3000;
    gm->currentMonth = 400;
    struct Case {
        const char* what;
        int scenario;
        int64_t growth, cash;
        int bought;
    };
    // Growth is the newest company value less the one twelve entries back, and it must be more
    // than 300. In the last case 430,000 less the reserve of 100,000 leaves 330,000, which pays
    // for three aircraft at 110,000 each, a tenth above the list price.
    for (const Case c : {Case{"grew 300", 2, 300, 100'000'000, 0}, Case{"grew 301, easy", 0, 301, 100'000'000, 2},
                         Case{"grew 301, hardest", 2, 301, 100'000'000, 6},
                         Case{"cash for three", 2, 301, 100'000 + 3 * 110'000, 3}}) {
        gm->fleetCount[Rival] = 0;
        gm->scenarioChoice = c.scenario;
        gm->companies[Rival].valueHistory[0] = 1000 + c.growth;
        gm->companies[Rival].valueHistory[12] = 1000;
        gm->companies[Rival].reserveCash = 100'000;
        Cash() = c.cash;
        Turn t = NewTurn();
        BuyForExpansion(t);
        EXPECT_EQ(gm->fleetCount[Rival], c.bought) << c.what;
        for (int i = 0; i < gm->fleetCount[Rival]; ++i) {
            EXPECT_EQ(Plane(Rival, i).typeIndex, TypeA);
            // Expansion aircraft wait two months for delivery, while a renewal arrives with 0.
            // That difference tells the two kinds of purchase apart.
            EXPECT_EQ(Plane(Rival, i).deliveryMonths, 2);
        }
    }
}

// ---- pruning ----

TEST_F(AirlineAiTest, PruningClosesWeakAndEmptyRoutesAndMovesTheRestDown) {
    gm->currentMonth = 121;  // month of year 1
    struct Case {
        const char* what;
        int scenario;
        bool oldFlag;
        int openedAgo, result;
        bool closed;
    };
    // A route is judged from its seventh month on. It closes at 699 and stays at 700, but with the
    // old-aircraft flag the bar is higher: 1000 closes and 1200 stays.
    const std::vector<Case> cases = {
        {"easiest never prunes", 0, false, 20, 0, false},
        {"six months old is not judged", 1, false, 6, 0, false},
        {"seven months old and weak", 1, false, 7, 699, true},
        {"result 700 stays", 1, false, 20, 700, false},
        {"old flag: 1000 closes", 1, true, 20, 1000, true},
        {"old flag: 1200 stays", 1, true, 20, 1200, false},
    };
    for (const Case& c : cases) {
        gm->scenarioChoice = c.scenario;
        gm->fleetCount[Rival] = 0;
        gm->routeCount[Rival] = 0;
        for (auto& cell : gm->companyAirports[Rival]) cell.slots = 100;
        AddRoute(Rival, 1, 0, 5, {1});
        AddRoute(Rival, 2, 1, 6, {2});
        AddRoute(Rival, 3, 2, 7, {3});
        AddAircraft(Rival, 1, TypeA, 1);
        AddAircraft(Rival, 2, TypeA, 2);
        AddAircraft(Rival, 3, TypeA, 3);
        // The outer routes are made old and profitable so that they stay open. Only the middle one
        // varies, which leaves a gap that route 3 has to fill.
        for (int j = 0; j < 3; ++j) {
            RouteAt(Rival, j).openMonth = 0;
            DetailAt(Rival, j).resultHistory[0] = 5000;
        }
        RouteAt(Rival, 1).openMonth = gm->currentMonth - c.openedAgo;
        DetailAt(Rival, 1).resultHistory[0] = c.result;
        Turn t = NewTurn();
        // Set by hand after the Turn is built, so the flag does not depend on the age of the
        // aircraft added above.
        t.oldAircraft = c.oldFlag;
        // The easiest case goes through the whole monthly turn, which checks that no step of it
        // closes a route.
        if (c.scenario >= 1)
            PruneRoutes(t);
        else
            AirlineAi::MonthlyTurn(*gm, Rival);
        if (!c.closed) {
            EXPECT_EQ(gm->routeCount[Rival], 3) << c.what;
            continue;
        }
        ASSERT_EQ(gm->routeCount[Rival], 2) << c.what;
        EXPECT_EQ(RouteAt(Rival, 1).serial, 3) << c.what;
        // Closing gives up 10 slots at each end of the route, 100 down to 90.
        EXPECT_EQ(gm->companyAirports[Rival][1].slots, 90) << c.what;
        EXPECT_EQ(gm->companyAirports[Rival][6].slots, 90) << c.what;
        // With the flag set, the freed aircraft is sold at 80 % of its book value of 1,000,000.
        // Otherwise it stays in the fleet without a route.
        if (c.oldFlag) {
            EXPECT_EQ(gm->fleetCount[Rival], 2) << c.what;
            EXPECT_EQ(gm->companies[Rival].aircraftSales[1], 800'000) << c.what;
        } else {
            EXPECT_EQ(gm->fleetCount[Rival], 3) << c.what;
            EXPECT_EQ(Plane(Rival, 1).routeSerial, -1) << c.what;
        }
        // Sales add up across cases, so the total is cleared before the next one.
        gm->companies[Rival].aircraftSales[1] = 0;
    }
}

TEST_F(AirlineAiTest, PruningClosesTheLastEntryAndTwoLegServicesWhole) {
    gm->currentMonth = 126;
    AddRoute(Rival, 1, 0, 5, {1});
    AddRoute(Rival, 2, 1, 3, {2}, 1);
    AddRoute(Rival, 3, 3, 8, {2}, 2);
    AddRoute(Rival, 4, 2, 7, {-1});  // the last entry, with no aircraft
    AddAircraft(Rival, 1, TypeA, 1);
    AddAircraft(Rival, 2, TypeA, 2);
    for (int j = 0; j < 4; ++j) DetailAt(Rival, j).resultHistory[0] = 5000;
    // The two legs are judged by their sum and close together. Alone, the second leg's 1999 would
    // be above the 1200 at which a single route stays open.
    DetailAt(Rival, 1).resultHistory[0] = 1000;
    DetailAt(Rival, 2).resultHistory[0] = 1999;  // 2,999 together
    // Set after the routes are added, so each airport starts at 100 whatever the set-up did to its
    // slots.
    for (auto& cell : gm->companyAirports[Rival]) cell.slots = 100;
    Turn t = NewTurn();
    t.oldAircraft = true;
    PruneRoutes(t);
    // Route 4 closes despite its result of 5000, because it has no aircraft. Being last, it also
    // checks that the loop reaches the end of the list while entries are being removed.
    ASSERT_EQ(gm->routeCount[Rival], 1);
    EXPECT_EQ(RouteAt(Rival, 0).serial, 1);
    // The two-leg aircraft sold at its full book value.
    EXPECT_EQ(gm->fleetCount[Rival], 1);
    EXPECT_EQ(gm->companies[Rival].aircraftSales[1], 1'000'000);
    // The stop loses the flights of both legs.
    EXPECT_EQ(gm->companyAirports[Rival][3].slots, 80);
    EXPECT_EQ(gm->companyAirports[Rival][8].slots, 90);
}

// ---- route opening ----

TEST_F(AirlineAiTest, IdleDeliveredAircraftGetARouteFromHomeToTheBestDestination) {
    gm->airports[9].demandAScaled = 500;  // the busiest destination, about 1,000 km away
    gm->airports[4].demandAScaled = 400;
    AddIdle(1);
    AddIdle(2, 12);  // too little service life left
    AddIdle(3);
    Plane(Rival, 2).deliveryMonths = 1;  // not delivered
    Turn t = NewTurn();
    OpenRoutes(t);
    ASSERT_EQ(gm->routeCount[Rival], 1);
    EXPECT_EQ(RouteAt(Rival, 0).airports, (std::array<int32_t, 2>{0, 9}));
    EXPECT_EQ(Plane(Rival, 0).routeSerial, 1);
    EXPECT_EQ(Plane(Rival, 1).routeSerial, -1);
    EXPECT_EQ(Plane(Rival, 2).routeSerial, -1);
    // A new route is counted in both directions of the pair, so a later search finds it from
    // either end.
    EXPECT_EQ(gm->airportPairs[0][9].a[0], 1);
    EXPECT_EQ(gm->airportPairs[9][0].a[0], 1);
}

TEST_F(AirlineAiTest, OpeningSkipsFullPairsOwnPairsAndNearAirports) {
    gm->airports[9].demandAScaled = 900;  // three routes of any companies already
    // Only the direction from 0 to 9 is filled, which is the one looked up for a route starting at
    // home.
    gm->airportPairs.Write(0, 9).a[0] = 3;
    gm->airports[8].demandAScaled = 800;  // the rival flies it already
    // Entered as 8 to 0, the reverse of what the opener would try, so the rival's own pairs must
    // be recognised in both directions.
    AddRoute(Rival, 1, 8, 0, {1});
    AddAircraft(Rival, 1, TypeA, 1);
    gm->airports[1].demandAScaled = 700;  // 111 km: too near
    gm->airports[5].demandAScaled = 100;
    AddIdle(2);
    AddIdle(3);
    Turn t = NewTurn();
    OpenRoutes(t);
    ASSERT_EQ(gm->routeCount[Rival], 3);
    // With 9, 8 and 1 ruled out, airport 5 has the highest demand left, although its 100 is the
    // lowest of the four set here.
    EXPECT_EQ(RouteAt(Rival, 1).airports[1], 5);
    // The second idle aircraft sees the first one's route and takes another pair.
    EXPECT_NE(RouteAt(Rival, 2).airports[1], 5);
    EXPECT_NE(RouteAt(Rival, 2).airports[1], 1);
}

TEST_F(AirlineAiTest, OriginLeavesHomeOnceItHasTheHomeLimitOfRouteEnds) {
    gm->scenarioChoice = 0;  // H = 8
    gm->airports[3].demandAScaled = 50;  // 3 route ends, slots free: the next origin
    gm->airports[9].demandAScaled = 10;
    // Both loops together put eight route ends at home: two routes each to 4 and 5, three to 3 and
    // one to 2. Home is then at its limit, and airport 3 has the most ends of the others.
    for (int i = 0; i < 4; ++i) AddRoute(Rival, i + 1, 0, 4 + i % 2, {-1});
    for (int i = 0; i < 4; ++i) AddRoute(Rival, i + 5, 0, i < 3 ? 3 : 2, {-1});
    AddIdle(1);
    Turn t = NewTurn();
    ASSERT_EQ(t.ends[0], 8);
    OpenRoutes(t);
    ASSERT_EQ(gm->routeCount[Rival], 9);
    EXPECT_EQ(RouteAt(Rival, 8).airports[0], 3);
}

// ---- fares ----

TEST_F(AirlineAiTest, FareReviewSetsClassValuesFromLoadAndKeepsFaresInBounds) {
    gm->scenarioChoice = 1;
    gm->currentMonth = 12 * 10 + 1;  // February: its season factor and March's
    const float season = AiSeasonTable[1];
    AddRoute(Rival, 1, 0, 5, {1});
    AddAircraft(Rival, 1, TypeA, 1);
    const float base = static_cast<float>(gm->GetStandardFare(0, 5, 0)) * ConstantData::ClassFactorTable[2];
    struct Case {
        const char* what;
        int openedAgo, load, value, wantValue;
    };
    // Ten times the base fare, far from what a reset would give, so a kept value cannot be
    // mistaken for a reset one.
    const int v = 10 * static_cast<int>(base);
    // The review divides the load by the season factor, so the test multiplies first and rounds.
    // With a factor of 1.2, L(45) would be 54, which the review turns back into 45.
    auto L = [&](float x) { return static_cast<int>(x * season + 0.5f); };  // load giving x after the season
    // One month after opening, a low load resets the value to a multiple of the base. After a year
    // it moves by a tenth of the base instead, up at 95 % and down at 60 %. At three months
    // nothing changes.
    const std::vector<Case> cases = {
        {"opened last month at 45 %", 1, L(45), v, static_cast<int>(base * 1.3f)},
        {"opened last month at 15 %", 1, L(15), v, static_cast<int>(base)},
        {"opened last month at 55 %", 1, L(55), v, v},
        {"a year old at 95 %", 12, L(95), 1000, 1000 + static_cast<int>(base * 0.1f)},
        {"a year old at 80 %", 12, L(80), 1000, 1000},
        {"a year old at 60 %", 12, L(60), 1000, 1000 - static_cast<int>(base * 0.1f)},
        {"three months old", 3, L(95), 1000, 1000},
    };
    for (const Case& c : cases) {
        Route& r = RouteAt(Rival, 0);
        RouteDetail& d = DetailAt(Rival, 0);
        r.openMonth = gm->currentMonth - c.openedAgo;
        r.seatsOffered = {0, 0, 10};
        r.loadFactor = {0, 0, c.load};
        d.classValues = {0, 0, c.value};
        Turn t = NewTurn();
        ReviewFares(t);
        EXPECT_EQ(d.classValues[2], c.wantValue) << c.what;
        // The fare is bounded separately from the class value: even a value of ten times the base
        // gives a fare between 0.85 and 1.6 times the base.
        EXPECT_GE(r.fares[2], static_cast<int32_t>(0.85f * base)) << c.what;
        EXPECT_LE(r.fares[2], static_cast<int32_t>(1.6f * base)) << c.what;
        EXPECT_EQ(r.fares[0], 0) << "no seats, no fare";
    }
}

TEST_F(AirlineAiTest, FareReviewMonthsByDifficulty) {
    struct Case {
        int scenario, month;
        bool reviewed;
    };
    AddRoute(Rival, 1, 0, 5, {1});
    // Harder scenarios review in more months: 126 counts for 1 but not for 0, and 128 counts for
    // 2. The months are absolute, with 121 being the first of its year by remainder.
    for (const Case c : {Case{0, 121, true}, Case{0, 126, false}, Case{1, 126, true}, Case{1, 127, false},
                         Case{2, 128, true}, Case{2, 129, false}}) {
        gm->scenarioChoice = c.scenario;
        gm->currentMonth = c.month;
        RouteAt(Rival, 0).seatsOffered = {10, 0, 0};
        // An impossible fare serves as a marker. It survives only if the review did not touch the
        // route.
        RouteAt(Rival, 0).fares = {-5, 0, 0};
        Turn t = NewTurn();
        ReviewFares(t);
        EXPECT_EQ(RouteAt(Rival, 0).fares[0] != -5, c.reviewed) << c.scenario << " " << c.month;
    }
}

// ---- service ----

TEST_F(AirlineAiTest, ServiceReviewSpendsMoreOnEmptierRoutesAndLeavesFreightAlone) {
    gm->currentMonth = 126;
    gm->scenarioChoice = 0;
    const int j = AddRoute(Rival, 1, 0, 9, {1});
    const int freight = AddRoute(Rival, 2, 0, 8, {2});
    RouteAt(Rival, freight).kind = 1;
    RouteAt(Rival, freight).serviceSpend = 7;
    // The distance share of full spending. About 1,000 km gives roughly 0.093, so the full amount
    // is 0.093 * 69, cut to 6, and half of it is cut to 3.
    const float f = std::min(static_cast<float>(gm->GetDistance(0, 9)) / 12000.0f + 0.01f, 1.0f);
    struct Case {
        int load;
        int spend;
        float level;
    };
    // A load factor above 100 (a packed value whose count spilled into it) is a
    // full route: no spending, never a negative one.
    for (const Case c : {Case{100, 0, 0.0f}, Case{85, static_cast<int>(f * 69.0f * 0.5f), 50.0f},
                         Case{70, static_cast<int>(f * 69.0f), 100.0f}, Case{20, static_cast<int>(f * 69.0f), 100.0f},
                         Case{150, 0, 0.0f}}) {
        // Packs the load factor in the millions and a count below it: 85 is stored as 85,000,500.
        DetailAt(Rival, j).trafficHistory[0] = c.load * 1'000'000 + 500;
        Turn t = NewTurn();
        ReviewService(t);
        EXPECT_EQ(RouteAt(Rival, j).serviceSpend, c.spend) << c.load;
        EXPECT_FLOAT_EQ(RouteAt(Rival, j).serviceLevel, c.level) << c.load;
    }
    EXPECT_EQ(RouteAt(Rival, freight).serviceSpend, 7);
}

TEST_F(AirlineAiTest, ServiceDiagnosticsOnlyWithTheDebugVariable) {
    gm->currentMonth = 126;
    const int j = AddRoute(Rival, 1, 0, 9, {1});
    DetailAt(Rival, j).trafficHistory[0] = 30 * 1'000'000;
    {
        LogCapture log;
        Turn t = NewTurn();
        ReviewService(t);
        EXPECT_FALSE(log.Contains("rival service review"));
    }
    // Set after one review has already run, so the variable must be read again and not kept from
    // the first time. TearDown removes it.
    setenv(DebugVariable, "1", 1);
    {
        LogCapture log;
        Turn t = NewTurn();
        ReviewService(t);
        EXPECT_TRUE(log.Contains("rival service review: company Company 1 route Airport 0 - Airport 9 load factor 30"));
        EXPECT_TRUE(log.Contains("rival service review: service spend"));
    }
}

// ---- upkeep ----

TEST_F(AirlineAiTest, FuelStockRefillsBelowHalfAndEveryDifficultyPays) {
    gm->fuelPrice = 100.0f;
    gm->companyAirports[Rival][2].facilityD = 2;  // 80 units of storage
    gm->companies[Rival].fuelUsed = 0.0f;
    struct Case {
        int scenario;
        float stock;
        int64_t paid;
    };
    // Buying starts below half of the 80 units, so 40.0 buys nothing and 39.9 fills up. The price
    // falls with the scenario: 60 units at 100 cost 4,800, 4,200 or 3,600 for factors 0.8, 0.7 and
    // 0.6.
    for (const Case c : {Case{0, 40.0f, 0}, Case{0, 39.9f, static_cast<int64_t>((80.0f - 39.9f) * 100.0f * 0.8f)},
                         Case{1, 20.0f, static_cast<int64_t>(60.0f * 100.0f * 0.7f)},
                         Case{2, 20.0f, static_cast<int64_t>(60.0f * 100.0f * 0.6f)}}) {
        gm->scenarioChoice = c.scenario;
        gm->companyFuelStock[Rival] = c.stock;
        gm->companyFuelStockPrice[Rival] = 50;
        Cash() = 1'000'000;
        Turn t = NewTurn();
        Upkeep(t);
        EXPECT_EQ(Cash(), 1'000'000 - c.paid) << c.scenario << " " << c.stock;
        if (c.paid > 0) {
            EXPECT_FLOAT_EQ(gm->companyFuelStock[Rival], 80.0f);
            // The average of the old stock at 50 and the new fuel at 80.
            EXPECT_EQ(gm->companyFuelStockPrice[Rival],
                      static_cast<int32_t>((50.0f * c.stock + 80.0f * (80.0f - c.stock)) / 80.0f));
        }
    }
}

TEST_F(AirlineAiTest, EasiestRivalsBuildNoFacilitiesAndStaffLevelsFollowTheDifficulty) {
    // Home gets twelve route ends and the other airports at most two, so only home passes the
    // limit of 5 for a maintenance base.
    for (int i = 0; i < 12; ++i) AddRoute(Rival, i + 1, 0, 1 + i % 9, {-1});
    gm->companies[Rival].fuelUsed = 1e6f;
    gm->companyRegionFloat[Rival][2] = 95.0f;
    gm->companyFloatA[Rival] = 10.0f;
    gm->companies[Rival].grade = 4;
    for (int sc : {0, 2}) {
        for (auto& cell : gm->companyAirports[Rival]) cell = CompanyAirport{};
        gm->scenarioChoice = sc;
        int storage = 0;
        int bases = 0;
        int facilityC = 0;
        // Upkeep is repeated to give building time to happen. The counter is not written to the
        // current month, so the calendar does not move.
        for (int month = 0; month < 36; ++month) {
            Turn t = NewTurn();
            Upkeep(t);
        }
        for (const auto& cell : gm->companyAirports[Rival]) {
            storage += cell.facilityD;
            bases += cell.maintenanceBase;
            facilityC += cell.facilityC;
        }
        if (sc == 0) {
            EXPECT_EQ(storage + bases + facilityC, 0);
            EXPECT_EQ(gm->companyStaffLevel[Rival], 3);
            EXPECT_EQ(gm->companyRegionStaffLevel[Rival][0], 3);
            EXPECT_EQ(gm->companyIntB[Rival], 1);
        } else {
            EXPECT_GT(storage, 0);
            EXPECT_EQ(bases, 1);  // only home has more than 5 route ends
            EXPECT_EQ(facilityC, 1);
            EXPECT_EQ(gm->companyAirports[Rival][0].maintenanceBase, 1);
            EXPECT_EQ(gm->companyStaffLevel[Rival], 4);
            EXPECT_EQ(gm->companyRegionStaffLevel[Rival][0], 4);
            EXPECT_EQ(gm->companyIntB[Rival], 0);
        }
        // Region 2, whose value was set to 95, gets level 2 in both scenarios, while region 0
        // follows the difficulty.
        EXPECT_EQ(gm->companyRegionStaffLevel[Rival][2], 2);
        EXPECT_EQ(gm->companyIntA[Rival], 4);
    }
}

// ---- the whole turn ----

TEST_F(AirlineAiTest, TheSameSeedGivesTheSameTurn) {
    // Puts back what an earlier run changed, including the pair counts and held slots, since a
    // leftover route would alter the next search. The seed is set last, so that no draw made
    // during set-up shifts the sequence.
    auto Run = [&](uint32_t seed) {
        gm->fleetCount[Rival] = 0;
        gm->routeCount[Rival] = 0;
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b) gm->airportPairs.Write(a, b) = AirportPair{};
        for (int a = 0; a < 10; ++a) gm->airportStates[a].slotsHeld = 0;
        for (int i = 0; i < 5; ++i) AddIdle(i + 1);
        gm->gameSetupC = 0;
        Cash() = 50'000'000;
        engine::Random::SeedForTests(seed);
        AirlineAi::MonthlyTurn(*gm, Rival);
        std::vector<int32_t> ends;
        for (int j = 0; j < gm->routeCount[Rival]; ++j) ends.push_back(RouteAt(Rival, j).airports[1]);
        return ends;
    };
    // Compares the destinations in the order the routes were opened. Nothing is claimed about
    // different seeds, which may well agree.
    const auto first = Run(11);
    EXPECT_EQ(Run(11), first);
}

}  // namespace
