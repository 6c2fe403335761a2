// The batch edit of the player's routes: the steppers' limits, the fare levels
// and units, and which routes a batch touches and how.
#include <gtest/gtest.h>

#include "routes/RouteBatchRules.h"
#include "routes/RouteRulesFixture.h"

namespace {

// Presses a button until a limit stops it; the value reached.
int32_t PressToLimit(BatchEditSettings& s, int button, const int32_t& value) {
    // Step returns false once a limit stops it, which ends the loop. The bound of 1000 presses
    // keeps a stepper that never stops from hanging the test.
    for (int n = 0; n < 1000 && s.Step(button); ++n) {
    }
    // The value is a reference to a field of the same settings, so it shows the figure after the
    // last press. A field of other settings would not move.
    return value;
}

TEST(BatchEditSettingsTest, FareAndFlightSteppersStopAtTheirLimits) {
    struct Case {
        const char* what;
        int fareInMoney, button;
        int32_t limit;
    };
    // Buttons 0 to 2 lower a fare and 3 to 5 raise it; the remainder by 3 is the class (economy,
    // business, first). So button 5 is first class up. In money the limits differ by class, 300,
    // 600 and 900; in percent the cases stop at 50.
    const Case cases[] = {
        {"money: business down", 1, 1, -600},  {"money: first up", 1, 5, 900},  {"money: economy up", 1, 3, 300},
        {"percent: business down", 0, 1, -50}, {"percent: first up", 0, 5, 50},
    };
    for (const Case& c : cases) {
        BatchEditSettings s;
        s.fareInMoney = c.fareInMoney;
        EXPECT_EQ(PressToLimit(s, c.button, s.fareChange[static_cast<size_t>(c.button % 3)]), c.limit) << c.what;
        // The limit is one positive number that holds in both directions, hence the sign is taken
        // off.
        EXPECT_EQ(s.FareLimit(c.button % 3), c.limit < 0 ? -c.limit : c.limit) << c.what;
    }
    BatchEditSettings s;
    EXPECT_EQ(PressToLimit(s, 10, s.flightsChange), -50);
    EXPECT_EQ(PressToLimit(s, 11, s.flightsChange), 50);
}

TEST(BatchEditSettingsTest, LoadFactorBoundsPushEachOtherAndStayInOrder) {
    struct Case {
        int32_t low, high;
        int button;
        int32_t newLow, newHigh;
        bool stepped;
    };
    // Buttons 6 and 8 lower and raise the low bound, 7 and 9 the high one. The low bound stays
    // below the high one: from 60/61, raising the low gives 61/62. A step is refused when the push
    // would leave 0 to 100, as with 99/100. From 98/100 there is room, so only the low bound
    // moves.
    const Case cases[] = {
        {60, 61, 8, 61, 62, true},    {60, 61, 7, 59, 60, true},  {0, 1, 7, 0, 1, false},
        {99, 100, 8, 99, 100, false}, {0, 100, 6, 0, 100, false}, {0, 100, 9, 0, 100, false},
        {98, 100, 8, 99, 100, true},
    };
    for (const Case& c : cases) {
        BatchEditSettings s;
        s.loadFactorLow = c.low;
        s.loadFactorHigh = c.high;
        EXPECT_EQ(s.Step(c.button), c.stepped) << c.low << "/" << c.high << " button " << c.button;
        EXPECT_EQ(s.loadFactorLow, c.newLow) << c.low << "/" << c.high << " button " << c.button;
        EXPECT_EQ(s.loadFactorHigh, c.newHigh) << c.low << "/" << c.high << " button " << c.button;
    }
}

TEST(BatchEditSettingsTest, AFareLevelKeepsTheNumberThatAStepBringsBack) {
    BatchEditSettings s;
    // Two presses make the economy change 2. That is the number the levels below must keep.
    s.Step(3);
    s.Step(3);
    s.ChooseFareLevel(2);  // economy, the highest fare
    EXPECT_EQ(s.fareChange[0], BatchEditSettings::HighestFare);
    s.ChooseFareLevel(0);  // a level over a level keeps the number
    EXPECT_EQ(s.fareChange[0], BatchEditSettings::LowestFare);
    // The step leaves the level and goes on from the kept 2, giving 3. Had the second level stored
    // the first one as the number, the 2 would be lost.
    s.Step(3);
    EXPECT_EQ(s.fareChange[0], 3);

    s.flightsChange = 7;
    s.ToggleFlightsUnit();
    EXPECT_EQ(s.flightsChange, 7) << "the flights unit keeps the value";
    s.ToggleFareUnit();
    EXPECT_EQ(s.fareChange, (std::array<int32_t, 3>{})) << "the fare unit starts the changes again";
    EXPECT_EQ(s.fareInMoney, 1);
}

class RouteBatchApplyTest : public RouteRulesFixture {
protected:
    // A route flown by one aircraft, with an economy and a business fare but none for first class.
    // The aircraft holds the route's serial and the route holds the aircraft's id, so the two
    // sides agree.
    Route& Flown(int origin, int destination, int leg, int32_t weekly, int load) {
        Route& r = AddRoute(origin, destination, leg, weekly);
        Aircraft& a = AddAircraft(0, r.serial);
        r.aircraftIds[0] = a.id;
        r.fares = {500, 1000, 0};
        // The load factor sits above the lowest six digits of the history figure: a load of 70
        // gives 70'000'040. The 40 below must not affect which routes are selected.
        DetailOf(r).trafficHistory[0] = load * 1'000'000 + 40;
        return r;
    }
};

TEST_F(RouteBatchApplyTest, ABatchTouchesTheSelectedRoutesAndKeepsTheTablesInStep) {
    for (int a = 1; a <= 4; ++a) SetSlots(a, 200, 0);
    Route& single = Flown(1, 2, 0, 10, 70);
    Route& lowLoad = Flown(1, 3, 0, 10, 20);
    Route& freight = Flown(1, 4, 0, 10, 70);
    freight.kind = 1;
    Route& grounded = AddRoute(3, 4, 0, 5);  // no aircraft
    DetailOf(grounded).trafficHistory[0] = 70 * 1'000'000;
    grounded.fares = {400, 0, 0};
    Route& leg1 = Flown(2, 3, 1, 10, 70);
    Route& leg2 = AddRoute(3, 4, 2, 10);
    leg2.aircraftIds = leg1.aircraftIds;
    leg2.fares = {400, 0, 0};
    DetailOf(leg2).trafficHistory[0] = 70 * 1'000'000;
    // Adds the flights of every route to both its airports, as the game's tables would hold them:
    // 30, 20, 35 and 25 for airports 1 to 4. The batch changes these sums by differences, so they
    // must be right beforehand.
    for (int k = 0; k < gm->routeCount[0]; ++k)
        for (int a : gm->routes[0][k].airports)
            gm->companyAirports[0][a].weeklyFlights += gm->routes[0][k].weeklyFlights;
    RouteSimulation::RebuildPairTable(*gm);
    // Marker values that the batch must leave as they are.
    gm->routePlan.fleetIndexes = {9, 9, 9, 9, 9};
    gm->routePlan.aircraftCount = 5;

    BatchEditSettings s;
    s.loadFactorLow = 50;
    s.flightsChange = 20;
    s.Step(3);  // economy +1 %
    struct Expect {
        Route* route;
        int32_t weekly, economy;
    };
    // The four are the single route, the grounded one and the two legs. The low load of 20 is
    // under the bound of 50, and the freight route is not selected. Flights rise by 20 percent, 10
    // to 12, on the single route only; the grounded route drops to 0 for lack of aircraft, and the
    // legs keep their 10.
    EXPECT_EQ(actions::Perform(*gm, RouteBatchRules::Edit(*gm, s, 0, 0)).applied.routes, 4);
    const int32_t raised = 500 + 5;
    for (const Expect& e : {Expect{&single, 12, raised}, Expect{&lowLoad, 10, 500}, Expect{&freight, 10, 500},
                            Expect{&grounded, 0, 404}, Expect{&leg1, 10, raised}, Expect{&leg2, 10, 404}}) {
        EXPECT_EQ(e.route->weeklyFlights, e.weekly) << e.route->serial;
        EXPECT_EQ(e.route->fares[0], e.economy) << e.route->serial;
        EXPECT_EQ(e.route->fares[2], 0) << e.route->serial << ": a class without a fare keeps none";
    }
    // 1: single +2; 2: single +2; 3: grounded -5; 4: grounded -5.
    EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 30 + 2);
    EXPECT_EQ(gm->companyAirports[0][2].weeklyFlights, 20 + 2);
    EXPECT_EQ(gm->companyAirports[0][3].weeklyFlights, 35 - 5);
    EXPECT_EQ(gm->companyAirports[0][4].weeklyFlights, 25 - 5);
    EXPECT_EQ(gm->airportPairs[3][4].a[0], 2) << "the grounded route still serves the pair, with the second leg";
    EXPECT_EQ(gm->airportPairs[4][3].b[0], 10);
    ExpectPairTableRebuilt();
    EXPECT_EQ(gm->routePlan.fleetIndexes, (std::array<int32_t, 5>{9, 9, 9, 9, 9}))
        << "the planner's choice is left alone";
    EXPECT_EQ(gm->routePlan.aircraftCount, 5);

    // The route list's two-leg filter: only the legs, and only their fares.
    EXPECT_EQ(actions::Perform(*gm, RouteBatchRules::Edit(*gm, s, 0, 3)).applied.routes, 2);
    // One percent of 505 is 5.05 and the fare rises by 6, so a fraction counts as a whole unit. In
    // the first pass one percent of 500 was exactly 5 and stayed 5.
    EXPECT_EQ(leg1.fares[0], raised + 6);
    EXPECT_EQ(leg1.weeklyFlights, 10);
    EXPECT_EQ(single.fares[0], raised);
}

}  // namespace
