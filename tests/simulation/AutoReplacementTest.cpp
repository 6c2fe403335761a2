/*
 * Runs the monthly step that hands an overdue aircraft's route to an idle one, and checks the
 * choice, the slots, the announcement and the fares. The tests fill company 0's fleet and route
 * table through the shared fixture, call Reindex once the records are in, then run RouteTurnSteps
 * on the game state. An overdue aircraft is one with 0 months left. Choice is tested by type,
 * route length, seats, range and months left. Two tests go past the assignment step: one retires
 * the replaced aircraft after it, the other compares its fare clamp with the monthly one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "simulation/RouteSimulation.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/SimFixture.h"

namespace {

class AutoReplacementTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        gm->companies[0].autoAssign = 1;
    }
    // Starts company 0 again with an empty fleet and route table.
    void ClearPlayer() {
        // Only the counts are reset, so old records stay in the arrays until AddAircraft and
        // AddRoute write over them. Tests that loop over cases need this, since the state carries
        // over from one case to the next.
        gm->fleetCount[0] = 0;
        gm->routeCount[0] = 0;
        gm->news.clear();
    }
    // An overdue aircraft flying its own single route; returns the route index.
    int OverdueOn(int id, int type, int serial, int from, int to) {
        const int j = AddRoute(0, serial, from, to, {id});
        AddAircraft(0, id, type, serial, 0);
        return j;
    }
};

TEST_F(AutoReplacementTest, NothingChangesWhenSwitchedOffOrMarkedForTakeOver) {
    struct Case {
        int autoAssign, takeoverMark;
    };
    // Either condition alone must block the step: the first case has the switch off and no mark,
    // the second has the switch on and the mark set.
    for (const Case c : {Case{0, 0}, Case{1, -1}}) {
        ClearPlayer();
        gm->companies[0].autoAssign = c.autoAssign;
        gm->companies[0].takeoverMark = c.takeoverMark;
        OverdueOn(1, TypeA, 1, 0, 1);
        AddAircraft(0, 2, TypeA, -1);
        Reindex();
        RouteTurnSteps::AutoAssignAircraft(*gm);
        EXPECT_EQ(RouteAt(0, 0).aircraftIds[0], 1);
        EXPECT_EQ(Plane(0, 0).routeSerial, 1);
        EXPECT_EQ(Plane(0, 1).routeSerial, -1);
        EXPECT_TRUE(gm->news.empty());
    }
}

TEST_F(AutoReplacementTest, AnIdleAircraftWithTenMonthsLeftTakesOverAndIsAnnounced) {
    OverdueOn(1, TypeA, 7, 0, 1);
    // Nine months is one short of the limit and ten just meets it, so aircraft 3 wins although
    // aircraft 2 comes first in the fleet.
    AddAircraft(0, 2, TypeA, -1, 9);
    AddAircraft(0, 3, TypeA, -1, 10);
    Plane(0, AddAircraft(0, 4, TypeA, -1)).deliveryMonths = 1;  // not delivered yet
    Reindex();
    RouteTurnSteps::AutoAssignAircraft(*gm);
    EXPECT_EQ(RouteAt(0, 0).aircraftIds, (Slots{3, -1, -1, -1, -1}));
    EXPECT_EQ(Plane(0, 0).routeSerial, -1);
    EXPECT_EQ(Plane(0, 1).routeSerial, -1);
    EXPECT_EQ(Plane(0, 2).routeSerial, 7);
    ASSERT_EQ(gm->news.size(), 1u);
    EXPECT_EQ(gm->news[0].kind, 19);
    // The route serial comes first, then two aircraft types. Both are TypeA here, so this check
    // cannot tell their order.
    EXPECT_EQ(gm->news[0].args, (std::array<int32_t, 3>{7, TypeA, TypeA}));
    EXPECT_EQ(gm->news[0].month, 101);
}

// Pass 1 asks every overdue aircraft for its own type before pass 2 tries any
// other: the only TypeB candidate goes to the TypeB aircraft on the shorter route.
TEST_F(AutoReplacementTest, TheSameTypeIsPreferredEvenForALaterOverdueAircraft) {
    OverdueOn(1, TypeA, 1, 0, 9);
    OverdueOn(2, TypeB, 2, 0, 1);
    AddAircraft(0, 3, TypeB, -1);
    Reindex();
    RouteTurnSteps::AutoAssignAircraft(*gm);
    EXPECT_EQ(RouteAt(0, 0).aircraftIds[0], 1);
    EXPECT_EQ(RouteAt(0, 1).aircraftIds[0], 3);
}

TEST_F(AutoReplacementTest, TheLongerRouteGetsTheOnlyCandidate) {
    // The longest route is neither first nor last in the table, so picking by table order would
    // give the candidate to the wrong route.
    OverdueOn(1, TypeA, 1, 0, 2);
    OverdueOn(2, TypeA, 2, 0, 6);
    OverdueOn(3, TypeA, 3, 0, 4);
    AddAircraft(0, 4, TypeA, -1);
    Reindex();
    RouteTurnSteps::AutoAssignAircraft(*gm);
    EXPECT_EQ(RouteAt(0, 0).aircraftIds[0], 1);
    EXPECT_EQ(RouteAt(0, 1).aircraftIds[0], 4);
    EXPECT_EQ(RouteAt(0, 2).aircraftIds[0], 3);
}

TEST_F(AutoReplacementTest, AnotherTypeMustBeAlikeInCabinKindAndSeats) {
    struct Case {
        int seats, cabinClasses;
        bool taken;
    };
    // The old aircraft is a 100-seat passenger type; the widest band is 60 to 140.
    const std::vector<Case> cases = {
        {59, 2, false}, {60, 2, true}, {87, 2, true}, {113, 2, true}, {140, 2, true}, {141, 2, false}, {100, 0, false},
    };
    constexpr int Other = 30;
    for (const Case& c : cases) {
        ClearPlayer();
        DefineType(Other, c.seats, 1'000'000, c.cabinClasses);
        OverdueOn(1, TypeA, 1, 0, 1);
        AddAircraft(0, 2, Other, -1);
        Reindex();
        RouteTurnSteps::AutoAssignAircraft(*gm);
        // Compares two truth values: slot 0 must hold aircraft 2 exactly when the case says it is
        // taken.
        EXPECT_EQ(RouteAt(0, 0).aircraftIds[0] == 2, c.taken) << c.seats << " seats, " << c.cabinClasses;
    }
    // A freighter is replaced by a freighter only.
    ClearPlayer();
    // These are the seats and cabin classes that suit a 100-seat passenger aircraft, so only the
    // freighter on the route can cause the refusal.
    DefineType(Other, 100, 1'000'000, 2);
    OverdueOn(1, TypeFreighter, 1, 0, 1);
    AddAircraft(0, 2, Other, -1);
    Reindex();
    RouteTurnSteps::AutoAssignAircraft(*gm);
    EXPECT_EQ(RouteAt(0, 0).aircraftIds[0], 1);
}

// Both fit some pass; the narrower band is tried first, whatever the fleet order.
TEST_F(AutoReplacementTest, TheNarrowestSeatBandIsTriedFirst) {
    // 86 seats falls just outside the narrower band and 87 just inside it. The 86-seat aircraft is
    // added first, so a single pass over the wide band would pick it.
    DefineType(30, 86, 1'000'000, 2);
    DefineType(31, 87, 1'000'000, 2);
    OverdueOn(1, TypeA, 1, 0, 1);
    AddAircraft(0, 2, 30, -1);
    AddAircraft(0, 3, 31, -1);
    Reindex();
    RouteTurnSteps::AutoAssignAircraft(*gm);
    EXPECT_EQ(RouteAt(0, 0).aircraftIds[0], 3);
}

TEST_F(AutoReplacementTest, OnAServiceTheCandidateMustReachBothLegsAndTakesTheSameSlotOnEach) {
    // Legs of about 222 and 667 km.
    for (const int range : {600, 700}) {
        ClearPlayer();
        // The overdue aircraft 1 sits in the second slot on both legs, behind aircraft 5 which has
        // time left. The replacement must go into that slot on both routes and leave slot 0 alone.
        AddRoute(0, 1, 0, 2, {5, 1}, 1);
        AddRoute(0, 2, 2, 8, {5, 1}, 2);
        AddAircraft(0, 5, TypeA, 1);
        AddAircraft(0, 1, TypeA, 1, 0);
        Plane(0, AddAircraft(0, 2, TypeA, -1)).range = range;
        Reindex();
        RouteTurnSteps::AutoAssignAircraft(*gm);
        const Slots expected = range == 700 ? Slots{5, 2, -1, -1, -1} : Slots{5, 1, -1, -1, -1};
        EXPECT_EQ(RouteAt(0, 0).aircraftIds, expected) << range;
        EXPECT_EQ(RouteAt(0, 1).aircraftIds, expected) << range;
    }
}

TEST_F(AutoReplacementTest, TheReplacedAircraftIsSoldInTheSameTurn) {
    OverdueOn(1, TypeA, 1, 0, 1);
    AddAircraft(0, 2, TypeA, -1);
    Reindex();
    RouteTurnSteps::AutoAssignAircraft(*gm);
    // Must run after the assignment, which has by then taken aircraft 1 off its route. The
    // survivor then moves up to fleet index 0.
    RouteTurnSteps::RetireAircraft(*gm);
    ASSERT_EQ(gm->fleetCount[0], 1);
    EXPECT_EQ(Plane(0, 0).id, 2);
    EXPECT_EQ(NewsCount(3), 1);
    EXPECT_EQ(gm->companyMoney[0], 600'000);
}

// A passenger route of 1000 km: standard fare 227, so class 0 fares lie in 89..364.
TEST_F(AutoReplacementTest, TheFaresAreFittedToTheNewCabinAfterAReplacement) {
    // Positions are in radians, so kilometres are divided by the earth's radius. The extra half
    // kilometre keeps float rounding from turning 1000 into 999.
    gm->airports[7].position = {1000.5f / 6378.0f, 0.0f};
    ASSERT_EQ(gm->GetDistance(0, 7), 1000);
    ASSERT_EQ(gm->GetStandardFare(0, 7, 0), 227);
    constexpr int Premium = 94;
    DefineType(Premium, 100, 1'000'000, 2);
    struct Case {
        const char* what;
        int newType, kind;
        std::array<int32_t, 3> faresBefore, faresAfter;
    };
    // The band runs from four tenths of the fare less 1 to sixteen tenths plus 1, in whole
    // numbers: 227 gives 90 - 1 = 89 and 363 + 1 = 364. The premium type triples the fare first:
    // 681 gives 1089 + 1 = 1090, and 3405 gives 1362 - 1 = 1361. On the freight route the first
    // fare stays and the other two become 0.
    const std::vector<Case> cases = {
        {"too high, too low, no business seats", TypeA, 0, {10'000, 500, 1}, {364, 0, 1'135 * 4 / 10 - 1}},
        {"inside the band", TypeA, 0, {200, 500, 1'500}, {200, 0, 1'500}},
        {"premium type: three times the fare", Premium, 0, {10'000, 500, 1}, {1'090, 0, 1'361}},
        {"freight route", TypeA, 1, {10'000, 500, 1}, {10'000, 0, 0}},
    };
    for (const Case& c : cases) {
        ClearPlayer();
        const int j = OverdueOn(1, TypeA, 1, 0, 7);
        RouteAt(0, j).kind = c.kind;
        RouteAt(0, j).fares = c.faresBefore;
        const int k = AddAircraft(0, 2, c.newType, -1);
        // With no seats in the middle class its fare must become 0, whatever it was before.
        Plane(0, k).seats = {80, 0, 20};
        Reindex();
        RouteTurnSteps::AutoAssignAircraft(*gm);
        ASSERT_EQ(RouteAt(0, j).aircraftIds[0], 2) << c.what;
        EXPECT_EQ(RouteAt(0, j).fares, c.faresAfter) << c.what;
    }
}

// The replacement's clamp is the month's clamp: on a route whose far end is no
// airport both clamp around a fare of 0 and read no airport.
TEST_F(AutoReplacementTest, TheReplacementClampsFaresAsTheMonthDoes) {
    for (const int farEnd : {7, -1, 100'000}) {
        ClearPlayer();
        gm->airports[7].position = {1000.5f / 6378.0f, 0.0f};
        const int j = OverdueOn(1, TypeA, 1, 0, 7);
        // Overwritten after the route is built, so -1 and 100,000 reach the clamp as indexes
        // outside the airport table.
        RouteAt(0, j).airports[1] = farEnd;
        Plane(0, 0).seats = {80, 0, 20};
        Reindex();
        RouteAt(0, j).fares = {10'000, 500, 1};
        RouteTurnSteps::ClampRouteFares(*gm, 0, j);
        const std::array<int32_t, 3> afterReplacement = RouteAt(0, j).fares;
        // The first clamp changed the fares in place, so they are set back to give the monthly
        // clamp the same input.
        RouteAt(0, j).fares = {10'000, 500, 1};
        RouteSimulation::ClampFares(*gm);
        EXPECT_EQ(afterReplacement, RouteAt(0, j).fares) << farEnd;
        if (farEnd != 7) {
            // Around a fare of 0 the band is -1 to 1: 10,000 drops to 1, the fare of 1 stays, and
            // the class without seats gets 0.
            EXPECT_EQ(afterReplacement, (std::array<int32_t, 3>{1, 0, 1})) << farEnd;
        }
    }
}

}  // namespace
