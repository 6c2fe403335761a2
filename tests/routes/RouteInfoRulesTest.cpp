// The rules of the route information screen: stepping through the list, fare
// bands, the aircraft offered for a route and the competition sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "routes/RouteInfoRules.h"
#include "routes/RouteTableFixture.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"

namespace {

// Calls the RouteInfoRules functions directly on a small hand-built game state, with no screen
// opened. Tests that need a world fill gm through the fixture's Add and Buy, then compare what a
// rule returns or leaves in gm->routePlan. The rules read gm when they are called, so changes to
// fleets, types or positions have to come first, and the competition rule also needs the pair
// table rebuilt after the last Add.
class RouteInfoRulesTest : public RouteTableFixture {};

TEST_F(RouteInfoRulesTest, SteppingWrapsAtBothEnds) {
    struct Case {
        int position, rows, previous, next;
    };
    // At 0 of 12 the previous row is 11, and at 11 of 12 the next is 0. With a single row both
    // steps stay on 0.
    for (const Case c : {Case{0, 12, 11, 1}, Case{11, 12, 10, 0}, Case{5, 12, 4, 6}, Case{0, 1, 0, 0}}) {
        EXPECT_EQ(RouteInfoRules::PreviousPosition(c.position, c.rows), c.previous) << c.position << " of " << c.rows;
        EXPECT_EQ(RouteInfoRules::NextPosition(c.position, c.rows), c.next) << c.position << " of " << c.rows;
    }
}

TEST_F(RouteInfoRulesTest, APositionNoEntryHoldsFindsNoRoute) {
    const std::vector<int32_t> listed{4, 7, 9};
    // positions is indexed by list entry and holds a display row, so a row is looked up by
    // searching for the entry that holds it: row 0 is held by entry 1, which is route 7, and row 2
    // by entry 0, which is route 4.
    gm->lists.routes.positions[0] = 2;
    gm->lists.routes.positions[1] = 0;
    gm->lists.routes.positions[2] = 1;
    EXPECT_EQ(RouteInfoRules::RouteAtPosition(*gm, listed, 0), 7);
    EXPECT_EQ(RouteInfoRules::RouteAtPosition(*gm, listed, 2), 4);
    EXPECT_EQ(RouteInfoRules::RouteAtPosition(*gm, listed, 3), -1);
}

TEST_F(RouteInfoRulesTest, EveryRouteThePlayerCanOwnIsListedAndReachable) {
    for (int i = 0; i < GameConstants::PlayerRouteCapacity; ++i) Add(0, {10 + i % 50, 100 + i % 50});
    const RouteInfoRules::Listed listed = RouteInfoRules::CollectListed(*gm, 0);
    ASSERT_EQ(listed.routes.size(), static_cast<size_t>(GameConstants::PlayerRouteCapacity));
    // The order is turned round, so display row 0 belongs to the last entry. A search that stopped
    // short of the full capacity would not find it.
    for (size_t e = 0; e < listed.routes.size(); ++e)
        gm->lists.routes.positions[e] = static_cast<int32_t>(listed.routes.size() - 1 - e);
    EXPECT_EQ(RouteInfoRules::RouteAtPosition(*gm, listed.routes, 0), GameConstants::PlayerRouteCapacity - 1);
    EXPECT_EQ(RouteInfoRules::RouteAtPosition(*gm, listed.routes, GameConstants::PlayerRouteCapacity - 1), 0);
}

TEST_F(RouteInfoRulesTest, FaresAreHeldToTheirBandWithoutWritingTheRoute) {
    Route& r = Add(0, {10, 11, 0, 7, 1});
    Buy(1, 1, {100, 20, 0});
    const int32_t s = RouteInfoRules::StandardFare(*gm, 0, r);
    // With a standard fare of 0 the tripled fare at the end would match without proving anything.
    ASSERT_GT(s, 0);
    struct Case {
        int seatClass;
        int32_t fare, kept;
    };
    const RouteInfoRules::Band economy = RouteInfoRules::FareBand(s, 0);
    const RouteInfoRules::Band business = RouteInfoRules::FareBand(s, 1);
    // One fare lies inside its band, one 500 above it and one belongs to a class without seats:
    // they come back unchanged, cut to the top of the band, and as 0.
    r.fares = {economy.low + 1, business.high + 500, 900};
    const std::array<int32_t, 3> stored = r.fares;
    const std::array<int32_t, 3> clamped = RouteInfoRules::ClampedFares(*gm, 0, r);
    EXPECT_EQ(clamped, (std::array<int32_t, 3>{economy.low + 1, business.high, 0}));
    EXPECT_EQ(r.fares, stored) << "working the fares out writes nothing";

    // The band of a class: 40 % to 160 % of its fare (standard x 1, 2.5, 5).
    EXPECT_EQ(RouteInfoRules::FareBand(1000, 0).low, 400);
    EXPECT_EQ(RouteInfoRules::FareBand(1000, 0).high, 1600);
    EXPECT_EQ(RouteInfoRules::FareBand(1000, 2).high, 8000);
    // The special type triples the standard fare.
    gm->fleets[0][0].typeIndex = 94;
    EXPECT_EQ(RouteInfoRules::StandardFare(*gm, 0, r), 3 * s);
}

TEST_F(RouteInfoRulesTest, CapacityAndAssignedAircraftCountOccupiedSlots) {
    Route& r = Add(0, {10, 11, 0, 14, 1});
    r.aircraftIds = {1, 2, -1, -1, -1};
    Buy(1, 1);
    Buy(2, 1);
    EXPECT_EQ(RouteInfoRules::CountAssignedAircraft(r), 2);
    EXPECT_EQ(RouteInfoRules::WeeklyCapacity(*gm, 0, 0), 2 * gm->GetWeeklyFlights(10, 11, 0.8f));
    r.aircraftIds = {0, -1, -1, -1, -1};  // id 0 is no aircraft
    EXPECT_EQ(RouteInfoRules::CountAssignedAircraft(r), 0);
    EXPECT_EQ(RouteInfoRules::WeeklyCapacity(*gm, 0, 0), 0);
}

TEST_F(RouteInfoRulesTest, TheAssignListOffersTheRoutesAircraftFirstAndStopsAt500) {
    Add(0, {10, 11, 0, 7, 1});
    Buy(1, 1);
    for (int k = 0; k < 600; ++k) Buy(k + 2, -1);
    Buy(700, 1);  // on the route, after the idle ones in the fleet
    // The list holds fleet indexes, not aircraft ids: aircraft 1 is index 0 and aircraft 700 is
    // index 601, behind the idle ones at 1 to 600. Of these 602 the last 102 idle ones no longer
    // fit.
    const std::vector<int32_t> list = RouteInfoRules::BuildAssignList(*gm, 0);
    ASSERT_EQ(list.size(), 500u);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 601);
    EXPECT_EQ(list[2], 1);
    EXPECT_EQ(gm->routePlan.fleetIndexes[0], 0);
    EXPECT_EQ(gm->routePlan.aircraftCount, 1);
    EXPECT_EQ(gm->routePlan.airports[2], -1);
}

TEST_F(RouteInfoRulesTest, AStopNeedsALongRangeTypeAndAFreightRouteAFreighter) {
    Place(12, 0.5f, 0.0f);
    Add(0, {10, 11, 1, 7, 1});
    Add(0, {11, 12, 2, 7, 1});
    Buy(1, 1);  // the service's aircraft holds its first leg's serial
    Aircraft& shortType = Buy(2, -1);
    Aircraft& longType = Buy(3, -1);
    Buy(4, -1, {40, 0, 0}, 1);  // a freighter
    gm->aircraftTypes[2] = gm->aircraftTypes[0];
    // Type 2 is a copy of type 0, so range alone tells them apart: 9800 is enough for a service
    // with a stop and 9799 is not.
    gm->aircraftTypes[2].range = 9800;
    gm->aircraftTypes[0].range = 9799;
    longType.typeIndex = 2;
    shortType.range = 20000;  // its own range would do; its type's does not
    const std::vector<int32_t> list = RouteInfoRules::BuildAssignList(*gm, 0);
    // Index 0 is offered because it already flies the route. Index 1 fails on its type's range and
    // index 3 is a freighter, which a passenger route does not take.
    EXPECT_EQ(list, (std::vector<int32_t>{0, 2}));
    // The plan joins the legs 10-11 and 11-12 into one chain of three airports.
    EXPECT_EQ(gm->routePlan.airports[0], 10);
    EXPECT_EQ(gm->routePlan.airports[1], 11);
    EXPECT_EQ(gm->routePlan.airports[2], 12);
}

TEST_F(RouteInfoRulesTest, CompetitionCountsTheOtherRoutesOfTheKindOnThePair) {
    const RouteInfoRules::CompetitionWords words{"No competitors", "routes", "route", "flights a week"};
    Route& own = Add(0, {10, 11, 0, 7});
    // The competition is read from the pair table, so the table is rebuilt after routes are added
    // and before the rule is asked.
    RouteSimulation::RebuildPairTable(*gm);
    EXPECT_EQ(RouteInfoRules::CompetitionSentence(RouteInfoRules::CompetitionOf(*gm, own), words), "No competitors");
    Add(1, {11, 10, 0, 9});
    Add(0, {10, 11, 0, 3, -1, 1});  // freight: another kind
    RouteSimulation::RebuildPairTable(*gm);
    EXPECT_EQ(RouteInfoRules::CompetitionSentence(RouteInfoRules::CompetitionOf(*gm, own), words), "1 route, 9 flights a week");
    Add(1, {10, 11, 0, 12});
    RouteSimulation::RebuildPairTable(*gm);
    const RouteInfoRules::Competition c = RouteInfoRules::CompetitionOf(*gm, own);
    EXPECT_EQ(c.routes, 2);
    // 9 + 12 flights, whichever way round the pair is flown. The route's own 7 and the 3 of the
    // freight route stay out.
    EXPECT_EQ(c.weeklyFlights, 21);
    EXPECT_EQ(RouteInfoRules::CompetitionSentence(c, words), "2 routes, 21 flights a week");
}

}  // namespace
