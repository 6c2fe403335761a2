#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "simulation/RouteSimulation.h"
#include "simulation/RouteSimulationDetail.h"
#include "simulation/SimFixture.h"
#include "state/ConstantData.h"

namespace {

class RouteSimulationTest : public SimFixture {
protected:
    static constexpr int Home = 20;
    static constexpr int Far = 21;
    static constexpr int Special = 94;

    void SetUp() override {
        SimFixture::SetUp();
        gm->airports[Home].position = {0.0f, 0.0f};
        DefineType(Special, 100, 1'000'000, 1);
    }

    // Puts airport `b` on the equator exactly `km` from Home.
    void PlaceAt(int b, int km) {
        float lon = 2.0f * (static_cast<float>(km) + 0.5f) / 12756.0f;
        gm->airports[b].position = {lon, 0.0f};
        for (int i = 0; i < 1000 && gm->GetDistance(Home, b) < km; ++i) gm->airports[b].position[0] += 1e-6f;
        for (int i = 0; i < 1000 && gm->GetDistance(Home, b) > km; ++i) gm->airports[b].position[0] -= 1e-6f;
        ASSERT_EQ(gm->GetDistance(Home, b), km);
    }

    int AddCabinAircraft(int c, int id, int type, std::array<int32_t, 3> seats, float speed = Mach) {
        const int i = AddAircraft(c, id, type, 1);
        Plane(c, i).seats = seats;
        Plane(c, i).speed = speed;
        return i;
    }
};

// ---- frequencies and seats ----

TEST_F(RouteSimulationTest, FrequencyIsCutToWhatTheAircraftFlyAndSeatsCountOnlyTheFlownFlights) {
    PlaceAt(Far, 5000);
    AddCabinAircraft(1, 1, TypeA, {100, 20, 0}, 0.8f);
    AddCabinAircraft(1, 2, TypeA, {50, 0, 10}, 0.65f);
    ASSERT_EQ(gm->GetWeeklyFlights(Home, Far, 0.8f), 10);
    ASSERT_EQ(gm->GetWeeklyFlights(Home, Far, 0.65f), 8);
    struct Case {
        int asked;
        std::array<int32_t, 5> slots;
        int flown;
        std::array<int32_t, 3> seats;
    };
    const Case cases[] = {
        {14, {1, 2, -1, -1, -1}, 14, {4 * (10 * 100 + 4 * 50), 4 * (10 * 20), 4 * (4 * 10)}},
        {30, {1, 2, -1, -1, -1}, 18, {4 * (10 * 100 + 8 * 50), 4 * (10 * 20), 4 * (8 * 10)}},
        {6, {1, 2, -1, -1, -1}, 6, {4 * 6 * 100, 4 * 6 * 20, 0}},
        {14, {-1, -1, -1, -1, -1}, 0, {0, 0, 0}},
        // An id the fleet does not know is passed over; slots after an empty one are not read.
        {14, {9, 2, -1, -1, -1}, 8, {4 * 8 * 50, 0, 4 * 8 * 10}},
        {14, {1, -1, 2, -1, -1}, 10, {4 * 10 * 100, 4 * 10 * 20, 0}},
    };
    for (const Case& c : cases) {
        const int r = AddRoute(1, gm->routeCount[1] + 1, Home, Far, {}, 0, c.asked);
        RouteAt(1, r).aircraftIds = c.slots;
        RouteAt(1, r).seatsOffered = {1, 1, 1};
    }
    Reindex();
    RouteSimulation::UpdateFrequencies(*gm);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(RouteAt(1, r).weeklyFlights, cases[r].flown) << r;
        EXPECT_EQ(RouteAt(1, r).seatsOffered, cases[r].seats) << r;
    }
}

TEST_F(RouteSimulationTest, BothLegsOfATwoLegServiceFlyTheFrequencyOfTheWholePath) {
    PlaceAt(Far, 2000);
    PlaceAt(22, 4500);
    AddCabinAircraft(1, 1, TypeA, {100, 0, 0});
    AddRoute(1, 1, Home, Far, {1}, 1, 40);
    AddRoute(1, 2, Far, 22, {1}, 2, 40);
    Reindex();
    RouteSimulation::UpdateFrequencies(*gm);
    const int path = gm->GetWeeklyFlightsVia(Home, Far, 22, Mach);
    ASSERT_LT(path, gm->GetWeeklyFlights(Home, Far, Mach));
    EXPECT_EQ(RouteAt(1, 0).weeklyFlights, path);
    EXPECT_EQ(RouteAt(1, 1).weeklyFlights, path);
    EXPECT_EQ(RouteAt(1, 1).seatsOffered[0], 4 * path * 100);
}

// The route steps work from kept pair distances; what they fly must be what
// the shared formulas give, over real airports and a spread of speeds.
TEST_F(RouteSimulationTest, KeptDistancesGiveTheSharedFormulasFigures) {
    auto& figures = route_sim_detail::PairFigures::Get(*gm);
    const float speeds[] = {0.0f, 0.35f, 0.8f, 0.84f, 2.0f};
    for (int a = 0; a < GameConstants::AirportSlots; a += 7) {
        for (int b = 3; b < GameConstants::AirportSlots; b += 11) {
            ASSERT_EQ(figures.Distance(a, b), gm->GetDistance(a, b)) << a << "-" << b;
            ASSERT_EQ(figures.StandardFare(a, b, 0), gm->GetStandardFare(a, b, 0));
            ASSERT_EQ(figures.StandardFare(a, b, 1), gm->GetStandardFare(a, b, 1));
            const int c = (a + b) % GameConstants::AirportsInUse;
            for (const float speed : speeds) {
                ASSERT_EQ(route_sim_detail::WeeklyFlightsForDistance(figures.Distance(a, b), speed),
                          gm->GetWeeklyFlights(a, b, speed));
                ASSERT_EQ(route_sim_detail::WeeklyFlightsForDistance(figures.Distance(a, b) + figures.Distance(b, c), speed),
                          gm->GetWeeklyFlightsVia(a, b, c, speed));
            }
        }
    }
    // Moved airports are seen at the next use.
    gm->airports[3].position = {1.0f, 0.5f};
    EXPECT_EQ(route_sim_detail::PairFigures::Get(*gm).Distance(0, 3), gm->GetDistance(0, 3));
    // The longest way, half round the globe, and a position that is no number
    // are kept as the formulas give them.
    gm->airports[5].position = {0.0f, 0.0f};
    gm->airports[6].position = {3.1415927f, 0.0f};
    gm->airports[7].position = {std::nanf(""), 0.0f};
    ASSERT_GT(gm->GetDistance(5, 6), 20'000);
    auto& moved = route_sim_detail::PairFigures::Get(*gm);
    for (const auto& [a, b] : {std::pair{5, 6}, std::pair{6, 5}, std::pair{5, 7}, std::pair{7, 7}}) {
        EXPECT_EQ(moved.Distance(a, b), gm->GetDistance(a, b)) << a << "-" << b;
        for (const int kind : {0, 1}) EXPECT_EQ(moved.StandardFare(a, b, kind), gm->GetStandardFare(a, b, kind));
    }
}

// Walks read their routes' pair figures a block ahead: every route gets its
// own figure, once and in order, whether or not the table fills its last block.
TEST(WalkWithFiguresAheadTest, EveryRouteGetsItsOwnFigureOnceInOrder) {
    for (const int count : {0, 1, 31, 32, 33, 64, 97}) {
        std::vector<int> read;
        std::vector<std::pair<int, int>> walked;
        route_sim_detail::WalkWithFiguresAhead(
            count,
            [&](int r) {
                read.push_back(r);
                return r * 7 + 3;
            },
            [&](int r, int figure) { walked.emplace_back(r, figure); });
        ASSERT_EQ(static_cast<int>(read.size()), count) << count;
        ASSERT_EQ(static_cast<int>(walked.size()), count) << count;
        for (int r = 0; r < count; ++r) {
            EXPECT_EQ(read[r], r);
            EXPECT_EQ(walked[r], std::pair(r, r * 7 + 3)) << count;
        }
    }
}

// ---- fare limits ----

TEST_F(RouteSimulationTest, FaresAreHeldBetweenFortyAndOneHundredSixtyPercentOfTheClassFare) {
    PlaceAt(Far, 1000);
    ASSERT_EQ(gm->GetStandardFare(Home, Far, 0), 227);
    AddCabinAircraft(1, 1, TypeA, {100, 20, 0});
    AddCabinAircraft(1, 2, Special, {100, 20, 0});
    AddCabinAircraft(1, 3, TypeFreighter, {100, 0, 0});
    struct Case {
        int kind;
        std::array<int32_t, 5> slots;
        std::array<int32_t, 3> fares;
        std::array<int32_t, 3> clamped;
    };
    const Case cases[] = {
        // Bounds 89..364 and 226..909; a class without seats charges nothing.
        {0, {1, -1, -1, -1, -1}, {10'000, 1, 500}, {364, 226, 0}},
        {0, {1, -1, -1, -1, -1}, {200, 500, 0}, {200, 500, 0}},
        // The special type in the first slot triples the standard fare: 271..1090.
        {0, {2, -1, -1, -1, -1}, {10'000, 1, 500}, {1090, 680, 0}},
        {0, {1, 2, -1, -1, -1}, {10'000, 1, 500}, {364, 226, 0}},
        // Freight keeps its own fare and charges nothing in the other classes.
        {1, {3, -1, -1, -1, -1}, {10'000, 7, 9}, {10'000, 0, 0}},
    };
    for (const Case& c : cases) {
        const int r = AddRoute(1, gm->routeCount[1] + 1, Home, Far, {});
        RouteAt(1, r).kind = c.kind;
        RouteAt(1, r).aircraftIds = c.slots;
        RouteAt(1, r).fares = c.fares;
    }
    Reindex();
    RouteSimulation::ClampFares(*gm);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(RouteAt(1, r).fares, cases[r].clamped) << r;
}

// ---- quality ----

TEST_F(RouteSimulationTest, QualityFollowsConditionServiceAndTheCompanyStandard) {
    gm->currentMonth = 0;
    gm->companyFloatA[1] = 1.0f;
    AddCabinAircraft(1, 1, TypeA, {100, 0, 0});
    Plane(1, 0).condition = 100;
    AddRoute(1, 1, 0, 5, {1});
    RouteAt(1, 0).serviceLevel = 100.0f;
    AddRoute(1, 2, 0, 5, {1});  // freight: 10 x 0.3 + 5 x 1 x 0.7 = 6.5, raised to 10
    RouteAt(1, 1).kind = 1;
    AddRoute(1, 3, 0, 5, {});
    Reindex();
    RouteSimulation::UpdateServiceQuality(*gm);
    // (100 / 10 x 0.008 + 0.2) x (100 x 0.5 + 100 / 20 x 1 x 0.5) = 14.7
    EXPECT_EQ(RouteAt(1, 0).quality, 14);
    EXPECT_EQ(RouteAt(1, 1).quality, 10);
    EXPECT_EQ(RouteAt(1, 2).quality, 0);
}

TEST_F(RouteSimulationTest, MonthsBeyondThePriceCurveUseItsLastEntry) {
    gm->companyFloatA[1] = 100.0f;
    AddCabinAircraft(1, 1, TypeA, {100, 0, 0});
    AddRoute(1, 1, 0, 5, {1});
    Reindex();
    gm->currentMonth = 849;
    RouteSimulation::UpdateServiceQuality(*gm);
    const int atEnd = RouteAt(1, 0).quality;
    gm->currentMonth = 2000;
    RouteSimulation::UpdateServiceQuality(*gm);
    EXPECT_EQ(RouteAt(1, 0).quality, atEnd);
    EXPECT_GT(atEnd, 10);
}

TEST_F(RouteSimulationTest, OverworkedAirportStaffAndPayBelowTheGradeCutQuality) {
    gm->companyIntB[1] = 2;  // threshold 90 %
    gm->companyAirports[1][0].utilisationA = 95.5f;
    gm->companyAirports[1][5].utilisationB = 120.0f;
    gm->companyAirports[2][0].utilisationA = 200.0f;
    AddRoute(1, 1, 0, 5, {});
    AddRoute(1, 2, 5, 6, {});
    AddRoute(1, 3, 0, 6, {});
    AddRoute(2, 1, 0, 5, {});
    RouteAt(1, 0).quality = 60;  // 60 - 5 - 30 = 25
    RouteAt(1, 1).quality = 30;  // 30 - 30 = 0, raised to 10
    RouteAt(1, 2).quality = 0;   // no aircraft: stays 0
    RouteAt(2, 0).quality = 60;
    gm->companies[2].takeoverMark = -1;  // marked for take-over: left as it is
    RouteSimulation::ApplyStaffShortage(*gm);
    EXPECT_EQ(RouteAt(1, 0).quality, 25);
    EXPECT_EQ(RouteAt(1, 1).quality, 10);
    EXPECT_EQ(RouteAt(1, 2).quality, 0);
    EXPECT_EQ(RouteAt(2, 0).quality, 60);

    gm->companies[1].grade = 3;
    gm->companyIntA[1] = 2;
    RouteAt(1, 0).quality = 60;
    gm->companyAirports[1][0].utilisationA = 0.0f;
    gm->companyAirports[1][5].utilisationB = 0.0f;
    RouteSimulation::ApplyStaffShortage(*gm);
    EXPECT_EQ(RouteAt(1, 0).quality, 30);
    EXPECT_EQ(RouteAt(1, 1).quality, 10);
    EXPECT_EQ(RouteAt(1, 2).quality, 0);
}

// ---- traffic counters ----

TEST_F(RouteSimulationTest, LoadFactorsRoundHalfUpAndTheTrafficHistoryShifts) {
    AddRoute(1, 1, 0, 5, {});
    RouteAt(1, 0).seatsOffered = {200, 201, 200};
    RouteAt(1, 0).passengers = {1, 1, 50};
    DetailAt(1, 0).trafficHistory = {77'000'123, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99};
    AddRoute(1, 2, 0, 5, {});
    RouteAt(1, 1).seatsOffered = {2'000'000, 0, 0};
    RouteAt(1, 1).passengers = {1'000'005, 0, 0};
    AddRoute(1, 3, 0, 5, {});
    RouteAt(1, 2).kind = 1;
    RouteAt(1, 2).seatsOffered = {400, 50, 0};
    RouteAt(1, 2).passengers = {300, 50, 0};
    gm->companies[1].passengersCarried = 999;
    RouteSimulation::PackRouteCounters(*gm);

    const Route& r0 = RouteAt(1, 0);
    const RouteDetail& d0 = DetailAt(1, 0);
    EXPECT_EQ(r0.loadFactor, (std::array<int32_t, 3>{1, 0, 25}));
    // 52 carried on 601 seats: 8.65 % -> 9; the old entries move back one month.
    EXPECT_EQ(d0.trafficHistory[0], 9'000'052);
    EXPECT_EQ(d0.trafficHistory[1], 77'000'123);
    EXPECT_EQ(d0.trafficHistory[2], 5);
    EXPECT_EQ(d0.trafficHistory[12], 0);
    // A count of a million or more is kept as 999,999, never spilt into the
    // load factor, and the load factor of the history entry is taken from what is kept.
    EXPECT_EQ(RouteAt(1, 1).loadFactor[0], 50);
    EXPECT_EQ(DetailAt(1, 1).trafficHistory[0], 50'999'999);
    EXPECT_EQ(DetailAt(1, 2).trafficHistory[0], 75'000'300);
    EXPECT_EQ(RouteAt(1, 2).loadFactor[1], 0);  // a freight route has class 0 only
    EXPECT_EQ(gm->companies[1].passengersCarried, 52 + 1'000'005);
    EXPECT_EQ(gm->companies[1].freightCarried, 300);
}

// ---- route results ----

TEST_F(RouteSimulationTest, TheRouteResultIsRevenueAndOnboardSalesLessAirportCharges) {
    PlaceAt(Far, 2000);
    AddCabinAircraft(1, 1, TypeA, {100, 0, 0});
    Plane(1, 0).fuelEfficiency = 1.0f;
    AddRoute(1, 1, Home, Far, {1}, 0, 10);
    Route& route = RouteAt(1, 0);
    route.seatsOffered = {40'000, 0, 0};
    route.passengers = {10'000, 0, 0};
    route.fares = {300, 0, 0};
    route.serviceSpend = 20;
    route.serviceOption = 1;
    DetailAt(1, 0).trafficHistory[0] = 10'000;  // what the counters wrote this month
    Reindex();
    RouteSimulation::RouteEconomics(*gm);
    // Tickets 10,000 x (300 - 20) x 0.001 = 2,800; onboard (32,000 / 2,000) x 10,000 / 1,000 = 160;
    // charges: type seats 100 x 0.05 x 40 monthly flights = 200.
    EXPECT_EQ(DetailAt(1, 0).resultHistory[0], 2800 + 160 - 200);
    // Fuel: 100 seats x 0.00017 x 40 flights x 2 (thousand km) / 1.0.
    EXPECT_NEAR(gm->companies[1].fuelUsed, 100 * 0.00017f * 40 * 2.0f, 1e-4f);
}

TEST_F(RouteSimulationTest, FuelOfARouteNeverLowersTheCompanyFuelUse) {
    PlaceAt(Far, 2000);
    AddCabinAircraft(1, 1, TypeA, {100, 0, 0});
    Plane(1, 0).fuelEfficiency = -1.0f;
    AddRoute(1, 1, Home, Far, {1}, 0, 10);
    Reindex();
    RouteSimulation::RouteEconomics(*gm);
    EXPECT_EQ(gm->companies[1].fuelUsed, 0.0f);
}

// ---- pair table and snapshot ----

TEST_F(RouteSimulationTest, ThePairTableCountsEachRouteBothWaysByKindForActiveCompaniesOnly) {
    AddRoute(1, 1, 0, 5, {}, 0, 7);
    AddRoute(2, 1, 5, 0, {}, 0, 3);
    AddRoute(2, 2, 0, 5, {}, 0, 4);
    RouteAt(2, 1).kind = 1;
    AddRoute(3, 1, 0, 5, {}, 0, 100);
    gm->companies[3].active = 0;
    gm->airportPairs.Write(7, 8).a = {9, 9};
    RouteSimulation::RebuildPairTable(*gm);
    for (const auto& [x, y] : {std::pair{0, 5}, std::pair{5, 0}}) {
        EXPECT_EQ(gm->airportPairs[x][y].a, (std::array<int32_t, 2>{2, 1}));
        EXPECT_EQ(gm->airportPairs[x][y].b, (std::array<int32_t, 2>{10, 4}));
    }
    EXPECT_EQ(gm->airportPairs[7][8].a, (std::array<int32_t, 2>{0, 0}));
}

TEST_F(RouteSimulationTest, TheSnapshotKeepsLastMonthsFrequencyAndFaresOfEveryCompany) {
    AddRoute(3, 1, 0, 5, {}, 0, 12);
    RouteAt(3, 0).fares = {100, 250, 500};
    gm->companies[3].active = 0;
    RouteSimulation::SnapshotLastMonth(*gm);
    EXPECT_EQ(gm->routeSnapshots[3][0].count, 12);
    EXPECT_EQ(gm->routeSnapshots[3][0].values, (std::array<int32_t, 3>{100, 250, 500}));
}

}  // namespace
