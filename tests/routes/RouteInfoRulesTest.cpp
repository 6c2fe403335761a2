// The rules of the route information screen: stepping through the list,
// closing and reversing routes (and what the airport-pair table makes of it),
// fare bands, the aircraft offered for a route and the competition sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "routes/RouteInfoRules.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/RouteFixture.h"

namespace {

struct Shape {
    int origin = 10, destination = 11;
    int leg = 0;
    int weekly = 7;
    int aircraft = -1;  // the id in slot 0
    int kind = 0;
};

class RouteInfoRulesTest : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        gm->companyCount = 2;
        gm->companies[0].active = 1;
        gm->companies[1].active = 1;
        AircraftType& type = gm->aircraftTypes[0];
        type = AircraftType{};
        type.cabinClasses = 2;
        type.range = 9000;
        gm->aircraftTypes[1] = type;
        gm->aircraftTypes[1].cabinClasses = 0;  // a freighter
        Place(10, 0.0f, 0.0f);
        PlaceEast(11, 10, 3000);
    }

    Route& Add(int company, const Shape& s) {
        const int i = gm->routeCount[company]++;
        Route& r = gm->routes[company][i];
        r = {};
        r.serial = i + 1;
        r.kind = s.kind;
        r.airports = {s.origin, s.destination};
        r.legIndex = s.leg;
        r.weeklyFlights = s.weekly;
        r.aircraftIds.fill(-1);
        r.aircraftIds[0] = s.aircraft;
        gm->routeDetails[company][i] = {};
        if (company == 0)
            for (const int end : r.airports) gm->companyAirports[0][end].weeklyFlights += s.weekly;
        return r;
    }
    RouteDetail& DetailAt(int company, int i) { return gm->routeDetails[company][i]; }

    Aircraft& Buy(int id, int routeSerial, std::array<int32_t, 3> seats = {100, 20, 0}, int type = 0) {
        Aircraft& a = gm->fleets[0][gm->fleetCount[0]++];
        a = {};
        a.id = id;
        a.typeIndex = type;
        a.routeSerial = routeSerial;
        a.seats = seats;
        a.speed = 0.8f;
        a.range = 9000;
        a.serviceLifeMonths = 100;
        return a;
    }

    std::vector<int32_t> Serials() const {
        std::vector<int32_t> s;
        for (int i = 0; i < gm->routeCount[0]; ++i) s.push_back(gm->routes[0][i].serial);
        return s;
    }

    // The pair table as the month turn's rebuild has it for the world as it is now.
    void ExpectPairTableRebuilt() {
        std::vector<AirportPair> now(gm->airportPairs.begin(), gm->airportPairs.end());
        RouteSimulation::RebuildPairTable(*gm);
        const std::vector<AirportPair> rebuilt(gm->airportPairs.begin(), gm->airportPairs.end());
        ASSERT_EQ(now.size(), rebuilt.size());
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i].a != rebuilt[i].a || now[i].b != rebuilt[i].b) {
                ADD_FAILURE() << "pair cell " << i / 487 << "-" << i % 487 << " differs from the rebuild";
                return;
            }
    }
};

TEST_F(RouteInfoRulesTest, SteppingWrapsAtBothEnds) {
    struct Case {
        int position, rows, previous, next;
    };
    for (const Case c : {Case{0, 12, 11, 1}, Case{11, 12, 10, 0}, Case{5, 12, 4, 6}, Case{0, 1, 0, 0}}) {
        EXPECT_EQ(RouteInfoRules::PreviousPosition(c.position, c.rows), c.previous) << c.position << " of " << c.rows;
        EXPECT_EQ(RouteInfoRules::NextPosition(c.position, c.rows), c.next) << c.position << " of " << c.rows;
    }
}

TEST_F(RouteInfoRulesTest, APositionNoEntryHoldsFindsNoRoute) {
    const std::vector<int32_t> listed{4, 7, 9};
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
    for (size_t e = 0; e < listed.routes.size(); ++e)
        gm->lists.routes.positions[e] = static_cast<int32_t>(listed.routes.size() - 1 - e);
    EXPECT_EQ(RouteInfoRules::RouteAtPosition(*gm, listed.routes, 0), GameConstants::PlayerRouteCapacity - 1);
    EXPECT_EQ(RouteInfoRules::RouteAtPosition(*gm, listed.routes, GameConstants::PlayerRouteCapacity - 1), 0);
}

TEST_F(RouteInfoRulesTest, DeletingTakesThePartnerLegNewsAircraftAndFlights) {
    struct Case {
        const char* what;
        int index;
        std::vector<int32_t> serialsLeft;
        std::vector<int> idle;  // aircraft ids idle afterwards
        std::array<int, 5> cellDrop;  // weekly flights lost at airports 20..24
    };
    const Case cases[] = {
        {"a single route", 0, {2, 3, 4}, {1}, {7, 7, 0, 0, 0}},
        {"the first leg", 1, {1, 4}, {2}, {0, 0, 5, 10, 5}},
        {"the second leg", 2, {1, 4}, {2}, {0, 0, 5, 10, 5}},
        {"the last route", 3, {1, 2, 3}, {3}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->routeCount[0] = 0;
        gm->fleetCount[0] = 0;
        for (int a = 20; a <= 26; ++a) gm->companyAirports[0][a] = {};
        gm->routeCount[1] = 0;
        Add(0, {20, 21, 0, 7, 1});
        Add(0, {22, 23, 1, 5, 2});
        Add(0, {23, 24, 2, 5, 2});
        Add(0, {25, 26, 0, 3, 3});
        Add(1, {21, 20, 0, 4});  // a rival on the first pair
        Buy(1, 1);
        Buy(2, 2);
        Buy(3, 4);
        gm->routeSnapshots[0][3] = {9, {100, 0, 0}};
        gm->news = {{19, {2, 0, 0}, 0}, {19, {3, 0, 0}, 0}, {19, {1, 0, 0}, 0}, {19, {4, 0, 0}, 0}, {5, {2, 0, 0}, 0}};
        gm->newsCount = 5;
        RouteSimulation::RebuildPairTable(*gm);
        std::array<int32_t, 5> cells{};
        for (int a = 0; a < 5; ++a) cells[a] = gm->companyAirports[0][20 + a].weeklyFlights;
        const int32_t firstSerial = gm->routes[0][RouteInfoRules::LegsOf(*gm, 0, c.index).first].serial;

        ASSERT_TRUE(RouteInfoRules::DeleteRoute(*gm, c.index));

        EXPECT_EQ(Serials(), c.serialsLeft);
        for (int k = 0; k < gm->fleetCount[0]; ++k) {
            const Aircraft& a = gm->fleets[0][k];
            const bool idle = std::find(c.idle.begin(), c.idle.end(), a.id) != c.idle.end();
            EXPECT_EQ(a.routeSerial == -1, idle) << "aircraft " << a.id;
        }
        for (int a = 0; a < 5; ++a)
            EXPECT_EQ(gm->companyAirports[0][20 + a].weeklyFlights, cells[a] - c.cellDrop[a]) << "airport " << 20 + a;
        // Only the opening news of what was closed goes.
        EXPECT_EQ(gm->newsCount, static_cast<int32_t>(gm->news.size()));
        for (const NewsItem& n : gm->news) EXPECT_FALSE(n.kind == 19 && n.args[0] == firstSerial);
        EXPECT_EQ(gm->newsCount, 4);
        // The route that moved up keeps its own snapshot.
        if (c.index < 3) {
            EXPECT_EQ(gm->routes[0][gm->routeCount[0] - 1].serial, 4);
            EXPECT_EQ(gm->routeSnapshots[0][gm->routeCount[0] - 1].count, 9);
        }
        ExpectPairTableRebuilt();
    }
}

TEST_F(RouteInfoRulesTest, NoRouteAtTheIndexRefusesAndChangesNothing) {
    Add(0, {});
    for (const int index : {-1, 1, 5000}) {
        EXPECT_FALSE(RouteInfoRules::DeleteRoute(*gm, index)) << index;
        EXPECT_FALSE(RouteInfoRules::ReverseRoute(*gm, index)) << index;
    }
    EXPECT_EQ(gm->routeCount[0], 1);
}

TEST_F(RouteInfoRulesTest, ReversingASingleRouteTwiceRestoresItAndKeepsThePairTable) {
    Route& r = Add(0, {30, 31});
    RouteDetail& d = DetailAt(0, 0);
    d.pairB = {2, 5};
    Add(0, {32, 33, 1});
    Add(0, {33, 34, 2});
    Add(1, {31, 30});
    RouteSimulation::RebuildPairTable(*gm);
    ASSERT_TRUE(RouteInfoRules::ReverseRoute(*gm, 0));
    EXPECT_EQ(r.airports, (std::array<int32_t, 2>{31, 30}));
    EXPECT_EQ(d.pairB, (std::array<int32_t, 2>{5, 2}));
    ExpectPairTableRebuilt();
    ASSERT_TRUE(RouteInfoRules::ReverseRoute(*gm, 0));
    EXPECT_EQ(r.airports, (std::array<int32_t, 2>{30, 31}));
    EXPECT_EQ(d.pairB, (std::array<int32_t, 2>{2, 5}));
    // Legs are not reversed: the service would no longer join up.
    EXPECT_FALSE(RouteInfoRules::ReverseRoute(*gm, 1));
    EXPECT_FALSE(RouteInfoRules::ReverseRoute(*gm, 2));
}

TEST_F(RouteInfoRulesTest, FaresAreHeldToTheirBandOnlyWhenCommitted) {
    Route& r = Add(0, {10, 11, 0, 7, 1});
    Buy(1, 1, {100, 20, 0});
    const int32_t s = RouteInfoRules::StandardFare(*gm, 0, r);
    ASSERT_GT(s, 0);
    struct Case {
        int seatClass;
        int32_t fare, kept;
    };
    const RouteInfoRules::Band economy = RouteInfoRules::FareBand(s, 0);
    const RouteInfoRules::Band business = RouteInfoRules::FareBand(s, 1);
    r.fares = {economy.low + 1, business.high + 500, 900};
    const std::array<int32_t, 3> stored = r.fares;
    const std::array<int32_t, 3> clamped = RouteInfoRules::ClampedFares(*gm, 0, r);
    EXPECT_EQ(clamped, (std::array<int32_t, 3>{economy.low + 1, business.high, 0}));
    EXPECT_EQ(r.fares, stored) << "working the fares out writes nothing";
    ASSERT_TRUE(RouteInfoRules::ClampFares(*gm, 0));
    EXPECT_EQ(r.fares, clamped);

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
    gm->aircraftTypes[2].range = 9800;
    gm->aircraftTypes[0].range = 9799;
    longType.typeIndex = 2;
    shortType.range = 20000;  // its own range would do; its type's does not
    const std::vector<int32_t> list = RouteInfoRules::BuildAssignList(*gm, 0);
    EXPECT_EQ(list, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(gm->routePlan.airports[0], 10);
    EXPECT_EQ(gm->routePlan.airports[1], 11);
    EXPECT_EQ(gm->routePlan.airports[2], 12);
}

TEST_F(RouteInfoRulesTest, CompetitionCountsTheOtherRoutesOfTheKindOnThePair) {
    const RouteInfoRules::CompetitionWords words{"No competitors", "routes", "route", "flights a week"};
    Route& own = Add(0, {10, 11, 0, 7});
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
    EXPECT_EQ(c.weeklyFlights, 21);
    EXPECT_EQ(RouteInfoRules::CompetitionSentence(c, words), "2 routes, 21 flights a week");
}

}  // namespace
