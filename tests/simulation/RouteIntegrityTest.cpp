#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/SimFixture.h"
#include "state/RouteOps.h"

using engine::LogCapture;

namespace {

class RouteIntegrityTest : public SimFixture {
protected:
    // Every repair step in the order of the month turn.
    void RunAll() {
        RouteTurnSteps::CheckDoubleAssignment(*gm);
        RouteTurnSteps::CheckRouteSlots(*gm);
        RouteTurnSteps::CheckFleetRoutes(*gm);
        RouteTurnSteps::CheckAircraftBackLinks(*gm);
        RouteTurnSteps::CheckLegPairs(*gm);
    }

    // A consistent company 1: two single routes and a two-leg service.
    void BuildConsistentRival() {
        AddAircraft(1, 1, TypeA, 1);
        AddAircraft(1, 2, TypeA, 1);
        AddAircraft(1, 3, TypeA, 2);
        AddAircraft(1, 4, TypeA, 3);
        AddAircraft(1, 5, TypeA, -1);
        AddRoute(1, 1, 0, 1, {1, 2});
        AddRoute(1, 2, 1, 2, {3});
        AddRoute(1, 3, 2, 3, {4}, 1, 6);
        AddRoute(1, 4, 3, 4, {4}, 2, 6);
    }
};

TEST_F(RouteIntegrityTest, ConsistentLinksAreLeftAloneWithoutALogLine) {
    BuildConsistentRival();
    Reindex();
    LogCapture log;
    RunAll();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(RouteAt(1, 0).aircraftIds, (Slots{1, 2, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 3).aircraftIds, (Slots{4, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 3).weeklyFlights, 6);
    const int serials[] = {1, 1, 2, 3, -1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Plane(1, i).routeSerial, serials[i]) << i;
}

TEST_F(RouteIntegrityTest, ASlotNamingASoldAircraftIsClosedUpWithOneLineEach) {
    AddAircraft(2, 1, TypeA, 1);
    AddAircraft(2, 4, TypeA, 1);
    AddRoute(2, 1, 0, 1, {1, 7, 8, 4});  // 7 and 8 were sold
    Reindex();
    LogCapture log;
    RouteTurnSteps::CheckRouteSlots(*gm);
    EXPECT_EQ(RouteAt(2, 0).aircraftIds, (Slots{1, 4, -1, -1, -1}));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Company 2"));
    EXPECT_TRUE(log.Contains("aircraft 7"));
    EXPECT_TRUE(log.Contains("aircraft 8"));
    EXPECT_TRUE(log.Contains("Airport 0 - Airport 1"));
}

TEST_F(RouteIntegrityTest, AnAircraftOnTwoSingleRoutesStaysOnTheFirstAndNamesIt) {
    AddAircraft(1, 3, TypeA, 2);
    AddAircraft(1, 6, TypeA, 2);
    AddRoute(1, 1, 0, 1, {3});
    AddRoute(1, 2, 1, 2, {6, 3});
    Reindex();
    LogCapture log;
    RouteTurnSteps::CheckDoubleAssignment(*gm);
    EXPECT_EQ(RouteAt(1, 0).aircraftIds, (Slots{3, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 1).aircraftIds, (Slots{6, -1, -1, -1, -1}));
    EXPECT_EQ(Plane(1, 0).routeSerial, 1);
    EXPECT_EQ(Plane(1, 1).routeSerial, 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("count 2"));
}

// The id on the kept first leg's second leg is taken too; the leg-pair repair
// gives it back later in the same turn.
TEST_F(RouteIntegrityTest, ADoubleOnAServiceIsResolvedAndTheSecondLegRefilled) {
    AddAircraft(1, 4, TypeA, 3);
    AddRoute(1, 3, 2, 3, {4}, 1);
    AddRoute(1, 4, 3, 4, {4}, 2);
    AddRoute(1, 5, 5, 6, {4});
    Reindex();
    LogCapture log;
    RunAll();
    EXPECT_EQ(RouteAt(1, 0).aircraftIds, (Slots{4, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 1).aircraftIds, (Slots{4, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 2).aircraftIds, (Slots{-1, -1, -1, -1, -1}));
    EXPECT_EQ(Plane(1, 0).routeSerial, 3);
    // Two removals, then one refill of the second leg.
    EXPECT_EQ(log.lines().size(), 3u);
}

// An id twice on the routes whose aircraft the id table does not know: no
// record to point back, nothing read outside the fleet; the route slot repair
// then clears the kept copy.
TEST_F(RouteIntegrityTest, ADoubleOfAnUnknownAircraftIsRemovedWithoutALookup) {
    AddAircraft(1, 1, TypeA, 1);
    AddRoute(1, 1, 0, 1, {1, 9});
    AddRoute(1, 2, 1, 2, {9});
    Reindex();
    RouteTurnSteps::CheckDoubleAssignment(*gm);
    EXPECT_EQ(RouteAt(1, 1).aircraftIds, (Slots{-1, -1, -1, -1, -1}));
    RouteTurnSteps::CheckRouteSlots(*gm);
    EXPECT_EQ(RouteAt(1, 0).aircraftIds, (Slots{1, -1, -1, -1, -1}));
    EXPECT_EQ(Plane(1, 0).routeSerial, 1);
}

TEST_F(RouteIntegrityTest, AnAircraftNamingARouteThatDoesNotListItBecomesIdle) {
    struct Case {
        const char* what;
        int serial;
    };
    const std::vector<Case> cases = {
        {"serial of a deleted route", 9},
        {"a route that lists other aircraft", 2},
        {"serial past the lookup table", 25'000},
    };
    AddRoute(1, 1, 0, 1, {1});
    AddRoute(1, 2, 1, 2, {1});
    AddAircraft(1, 1, TypeA, 1);
    for (const Case& c : cases) AddAircraft(1, gm->fleetCount[1] + 1, TypeA, c.serial);
    Reindex();
    LogCapture log;
    RouteTurnSteps::CheckFleetRoutes(*gm);
    EXPECT_EQ(Plane(1, 0).routeSerial, 1);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Plane(1, i + 1).routeSerial, -1) << cases[i].what;
    EXPECT_EQ(log.lines().size(), cases.size());
}

TEST_F(RouteIntegrityTest, AListedAircraftNamingAnotherRouteIsPointedBack) {
    AddAircraft(3, 1, TypeA, 2);
    AddAircraft(3, 2, TypeA, 2);
    AddRoute(3, 1, 0, 1, {1, 30, 45'000});  // 30 unknown, 45000 past the id table
    AddRoute(3, 2, 1, 2, {2}, 1);
    AddRoute(3, 3, 2, 3, {1}, 2);  // second legs are not asked
    Reindex();
    LogCapture log;
    RouteTurnSteps::CheckAircraftBackLinks(*gm);
    EXPECT_EQ(Plane(3, 0).routeSerial, 1);
    EXPECT_EQ(Plane(3, 1).routeSerial, 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("route serial 2"));
}

TEST_F(RouteIntegrityTest, TheSecondLegTakesTheFirstLegsFrequencyAndAircraft) {
    AddRoute(1, 1, 0, 1, {1, 2, 3}, 1, 12);
    AddRoute(1, 2, 1, 2, {1, 9, -1, 7}, 2, 8);
    AddRoute(1, 3, 4, 5, {5}, 1, 4);  // a first leg at the end of the table: nothing to compare
    LogCapture log;
    RouteTurnSteps::CheckLegPairs(*gm);
    EXPECT_EQ(RouteAt(1, 1).weeklyFlights, 12);
    // Slot 3 holds 7 opposite an empty first-leg slot and is left alone.
    EXPECT_EQ(RouteAt(1, 1).aircraftIds, (Slots{1, 2, 3, 7, -1}));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(RouteAt(1, 2).aircraftIds, (Slots{5, -1, -1, -1, -1}));
}

// The month turn runs the four checks company by company: every kind of
// repair, in three companies at once, ends as the four walks leave it, with
// the same repair lines.
TEST_F(RouteIntegrityTest, CompanyByCompanyTheChecksMakeTheSameRepairsAsFourWalks) {
    struct Outcome {
        std::vector<Slots> slots;
        std::vector<int32_t> flights, serials;
        std::vector<std::string> lines;
    };
    auto play = [&](bool together) {
        for (int c = 1; c < Companies; ++c) gm->routeCount[c] = gm->fleetCount[c] = 0;
        for (int c = 1; c < Companies; ++c) {
            AddAircraft(c, 1, TypeA, 1);
            AddAircraft(c, 2, TypeA, 9);  // names a route that is gone
            AddAircraft(c, 3, TypeA, 1);  // listed on serial 2, names serial 1
            AddAircraft(c, 4, TypeA, 3);
            AddRoute(c, 1, 0, 1, {1, 7});  // 7 was sold
            AddRoute(c, 2, 1, 2, {3});
            AddRoute(c, 3, 2, 3, {4}, 1, 12);
            AddRoute(c, 4, 3, 4, {5}, 2, 8);  // the second leg disagrees with the first
        }
        Reindex();
        LogCapture log;
        if (together) {
            RouteTurnSteps::CheckRouteLinks(*gm);
        } else {
            RouteTurnSteps::CheckRouteSlots(*gm);
            RouteTurnSteps::CheckFleetRoutes(*gm);
            RouteTurnSteps::CheckAircraftBackLinks(*gm);
            RouteTurnSteps::CheckLegPairs(*gm);
        }
        Outcome o;
        for (int c = 1; c < Companies; ++c) {
            for (int j = 0; j < gm->routeCount[c]; ++j) {
                o.slots.push_back(RouteAt(c, j).aircraftIds);
                o.flights.push_back(RouteAt(c, j).weeklyFlights);
            }
            for (int i = 0; i < gm->fleetCount[c]; ++i) o.serials.push_back(Plane(c, i).routeSerial);
        }
        o.lines = log.lines();
        std::sort(o.lines.begin(), o.lines.end());
        return o;
    };
    const Outcome apart = play(false);
    const Outcome together = play(true);
    EXPECT_EQ(together.slots, apart.slots);
    EXPECT_EQ(together.flights, apart.flights);
    EXPECT_EQ(together.serials, apart.serials);
    EXPECT_EQ(together.lines, apart.lines);
    // In each company: two slots, two aircraft idled, one pointed back, one leg refilled.
    EXPECT_EQ(apart.lines.size(), 6u * (Companies - 1));
}

// The month turn recounts the id tables and checks double assignments company
// by company. The fleets were reordered since the last recount, so a check
// before its company's recount would point the wrong record back.
TEST_F(RouteIntegrityTest, RecountedAndCheckedCompanyByCompanyTheTablesAndRepairsAreTheSame) {
    struct Outcome {
        std::vector<Slots> slots;
        std::vector<int32_t> serials, cells;
        std::vector<std::string> lines;
    };
    auto play = [&](bool together) {
        for (int c = 1; c < Companies; ++c) gm->routeCount[c] = gm->fleetCount[c] = 0;
        for (int c = 1; c < Companies; ++c) {
            AddAircraft(c, 1, TypeA, 1);
            AddAircraft(c, 2, TypeA, 2);
            AddAircraft(c, 3, TypeA, 2);
            AddRoute(c, 1, 0, 1, {1});
            AddRoute(c, 2, 1, 2, {2, 1, 3});  // 1 is on route 1 too
            AddRoute(c, 3, 2, 3, {3});        // and 3 on route 2
        }
        Reindex();
        for (int c = 1; c < Companies; ++c) std::swap(Plane(c, 0), Plane(c, 2));
        LogCapture log;
        if (together) {
            RouteTurnSteps::RecountAndCheckDoubleAssignment(*gm);
        } else {
            RouteOps::RecountAll(*gm);
            RouteTurnSteps::CheckDoubleAssignment(*gm);
        }
        Outcome o;
        for (int c = 1; c < Companies; ++c) {
            for (int j = 0; j < gm->routeCount[c]; ++j) o.slots.push_back(RouteAt(c, j).aircraftIds);
            for (int i = 0; i < gm->fleetCount[c]; ++i) o.serials.push_back(Plane(c, i).routeSerial);
            for (int id = 0; id <= 3; ++id) o.cells.push_back(gm->companyAircraftIndex[c][id]);
            for (int serial = 0; serial <= 3; ++serial) o.cells.push_back(gm->companyRouteIndex[c][serial]);
        }
        o.lines = log.lines();
        return o;
    };
    const Outcome apart = play(false);
    const Outcome together = play(true);
    EXPECT_EQ(together.slots, apart.slots);
    EXPECT_EQ(together.serials, apart.serials);
    EXPECT_EQ(together.cells, apart.cells);
    EXPECT_EQ(together.lines, apart.lines);  // one company's lines after another's, either way
    // Aircraft 3, now first in the fleet, stays on route 2 and names it.
    EXPECT_EQ(apart.serials[0], 2);
    EXPECT_EQ(apart.lines.size(), 2u * (Companies - 1));
}

TEST_F(RouteIntegrityTest, InactiveCompaniesAreNotRepaired) {
    gm->companies[2].active = 0;
    AddAircraft(2, 1, TypeA, 9);
    AddRoute(2, 1, 0, 1, {1, 5});
    LogCapture log;
    RunAll();
    EXPECT_EQ(Plane(2, 0).routeSerial, 9);
    EXPECT_EQ(RouteAt(2, 0).aircraftIds, (Slots{1, 5, -1, -1, -1}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
