#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Random.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/SimFixture.h"

using engine::Random;
using engine::SystemRandom;

namespace {

class RandomIncidentTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        gm->startMonth = 10;
        gm->currentMonth = 250;  // twenty years after the start
    }

    // A test seed under which the step's own generator (the first one created
    // after seeding) draws an incident among n candidates, picks candidate
    // `pick`, and is costly or not.
    static std::uint32_t SeedFor(int n, int pick, bool costly) {
        const int limit = n > 25 ? 2 : 50 / n;
        for (std::uint32_t seed = 1; seed < 100'000; ++seed) {
            Random::SeedForTests(seed);
            SystemRandom dice;
            if (dice.Next(0, limit) != 1) continue;
            if (dice.Next(0, n) != pick) continue;
            if ((dice.Next(0, 5) == 1) != costly) continue;
            Random::SeedForTests(seed);
            return seed;
        }
        ADD_FAILURE() << "no seed found";
        return 0;
    }
    // A test seed under which a month with n candidates has no incident.
    static void SeedForNoIncident(int n) {
        const int limit = n > 25 ? 2 : 50 / n;
        for (std::uint32_t seed = 1;; ++seed) {
            Random::SeedForTests(seed);
            if (SystemRandom().Next(0, limit) == 1) continue;
            Random::SeedForTests(seed);
            return;
        }
    }

    // Company c flies an overdue aircraft (id 1) on a single route 12-345.
    void OverdueOnRoute(int c) {
        AddRoute(c, 1, 12, 345, {2, 1});
        AddAircraft(c, 2, TypeA, 1);
        AddAircraft(c, 1, TypeB, 1, 0);
        Reindex();
    }
};

TEST_F(RandomIncidentTest, APlayersOverdueAircraftIsWrittenOffAndThePlayerIsTold) {
    OverdueOnRoute(0);
    SeedFor(1, 0, false);
    RouteTurnSteps::RandomIncident(*gm);

    ASSERT_EQ(gm->eventCount, 1);
    EXPECT_EQ(gm->eventLog[0].kind, 16);
    EXPECT_EQ(gm->eventLog[0].args, (std::array<int32_t, 3>{12, 345, 0}));
    EXPECT_EQ(gm->eventLog[0].month, 251);
    ASSERT_EQ(gm->news.size(), 1u);
    EXPECT_EQ(gm->news[0].kind, 13);
    EXPECT_EQ(gm->news[0].args, (std::array<int32_t, 3>{12'345, TypeB, 0}));
    EXPECT_EQ(gm->news[0].month, 251);
    EXPECT_EQ(Plane(0, 1).routeSerial, -1);
    EXPECT_EQ(Plane(0, 1).bookValue, 1);
    EXPECT_EQ(RouteAt(0, 0).aircraftIds, (Slots{2, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(0, 0).weeklyFlights, 10);  // cut later by the frequency update
    EXPECT_EQ(gm->companyMoney[0], 0);

    // The retirement step then removes it without a sale.
    RouteTurnSteps::RetireAircraft(*gm);
    ASSERT_EQ(gm->fleetCount[0], 1);
    EXPECT_EQ(Plane(0, 0).id, 2);
    EXPECT_EQ(gm->companyMoney[0], 0);
    EXPECT_EQ(NewsCount(3), 0);
}

TEST_F(RandomIncidentTest, ACostlyIncidentOfARivalIsLoggedWithoutNewsAndCharged) {
    OverdueOnRoute(2);
    gm->companyMoney[2] = 100;
    SeedFor(1, 0, true);
    RouteTurnSteps::RandomIncident(*gm);
    ASSERT_EQ(gm->eventCount, 1);
    EXPECT_EQ(gm->eventLog[0].kind, 17);
    EXPECT_EQ(gm->eventLog[0].args, (std::array<int32_t, 3>{12, 345, 2}));
    EXPECT_TRUE(gm->news.empty());
    // 30 % of the 2,000,000 type price; cash may go below zero.
    EXPECT_EQ(gm->companyMoney[2], 100 - 600'000);
}

TEST_F(RandomIncidentTest, AnIncidentOnAServiceTakesTheAircraftOffBothLegs) {
    AddRoute(1, 1, 0, 1, {1, 2}, 1);
    AddRoute(1, 2, 1, 2, {1, 2}, 2);
    AddAircraft(1, 1, TypeA, 1, -5);
    AddAircraft(1, 2, TypeA, 1);
    Reindex();
    SeedFor(1, 0, false);
    RouteTurnSteps::RandomIncident(*gm);
    EXPECT_EQ(RouteAt(1, 0).aircraftIds, (Slots{2, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 1).aircraftIds, (Slots{2, -1, -1, -1, -1}));
}

TEST_F(RandomIncidentTest, OnlyDeliveredOverdueAircraftOnRoutesOfStrongCompaniesAreCandidates) {
    AddRoute(1, 1, 0, 1, {1, 2});
    AddRoute(2, 1, 0, 1, {1});
    AddRoute(3, 1, 0, 1, {1});
    Plane(1, AddAircraft(1, 1, TypeA, 1, 0)).deliveryMonths = 1;  // not delivered
    AddAircraft(1, 2, TypeA, 1, 1);                               // not overdue
    AddAircraft(1, 3, TypeA, -1, -3);                             // idle
    AddAircraft(2, 1, TypeA, 1, -3);
    gm->companies[2].level = 2;  // too small
    AddAircraft(3, 1, TypeA, 1, -3);
    gm->companies[3].active = 0;
    Reindex();
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random::SeedForTests(seed);
        RouteTurnSteps::RandomIncident(*gm);
    }
    EXPECT_EQ(gm->eventCount, 0);
    for (int c = 1; c < 4; ++c) EXPECT_EQ(Plane(c, 0).bookValue, 1'000'000) << c;
}

TEST_F(RandomIncidentTest, NothingHappensBeforeTwentyYearsOrWithoutTheDraw) {
    OverdueOnRoute(1);
    gm->currentMonth = gm->startMonth + 239;
    SeedFor(1, 0, true);
    RouteTurnSteps::RandomIncident(*gm);
    EXPECT_EQ(gm->eventCount, 0);

    gm->currentMonth = gm->startMonth + 240;
    SeedForNoIncident(1);
    RouteTurnSteps::RandomIncident(*gm);
    EXPECT_EQ(gm->eventCount, 0);
    EXPECT_EQ(Plane(1, 1).routeSerial, 1);
}

// The link repairs run after this step: an aircraft naming a route that is
// gone can be drawn, and then nothing happens rather than a read outside the
// route table.
TEST_F(RandomIncidentTest, ADrawnAircraftWhoseRouteIsGoneIsLeftToTheRepairs) {
    AddAircraft(1, 1, TypeA, 44, -1);
    Reindex();
    SeedFor(1, 0, true);
    RouteTurnSteps::RandomIncident(*gm);
    EXPECT_EQ(gm->eventCount, 0);
    EXPECT_EQ(Plane(1, 0).routeSerial, 44);
    EXPECT_EQ(gm->companyMoney[1], 0);
}

// The chance is one in 50 / n, and one in two from 26 candidates on: the draw
// that picks among 30 candidates can reach the last one.
TEST_F(RandomIncidentTest, ManyCandidatesAreDrawnFromInCompanyAndFleetOrder) {
    for (int id = 1; id <= 30; ++id) {
        AddRoute(2, id, 0, 1, {id});
        AddAircraft(2, id, TypeA, id, -id);
    }
    Reindex();
    SeedFor(30, 29, false);
    RouteTurnSteps::RandomIncident(*gm);
    EXPECT_EQ(Plane(2, 29).bookValue, 1);
    EXPECT_EQ(Plane(2, 28).bookValue, 1'000'000);
}

}  // namespace
