#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "simulation/AirportTurnSteps.h"
#include "simulation/CompanyTurnSteps.h"
#include "simulation/MonthTurn.h"
#include "simulation/RouteSimulation.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/WorldDigest.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/GrownWorld.h"

namespace {

// The month turn runs some route steps in one walk over the routes. On a grown
// world (taken-over and underpaid companies, overworked airports, two-leg and
// freight routes, routes with demand counts) each walk must leave the world as
// the steps it stands for, run one after another, leave it.
class FusedRouteWalksTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        grown_world::Grow(*gm);
        // The grown world has been through the steps: fares out of their
        // limits (some of the classes without seats), qualities to work out
        // again and demand counts to pack and charge.
        int n = 0;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c) {
            for (Route& route : gm->routes[c]) {
                route.fares = {n % 3 == 0 ? 1 : route.fares[0] * 3, route.fares[1] + 5000, n % 4 == 0 ? 0 : 9000};
                route.quality = n % 50;
                route.passengers = {n % 900, n % 70, n % 20};
                ++n;
            }
        }
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c) {
            routes.emplace_back(gm->routes[c].begin(), gm->routes[c].end());
            details.emplace_back(gm->routeDetails[c].begin(), gm->routeDetails[c].end());
            companies.push_back(gm->companies[c]);
        }
    }

    void Restore() {
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c) {
            std::copy(routes[c].begin(), routes[c].end(), gm->routes[c].begin());
            std::copy(details[c].begin(), details[c].end(), gm->routeDetails[c].begin());
            gm->companies[c] = companies[c];
        }
    }

    // A newly grown world (the same seed grows the same one) in which every
    // third route asks for 40 more flights than its aircraft fly.
    void RegrowAskingForMoreFlights() {
        engine::Runtime::ResetForTests();
        GameManager::ResetStaticsForTests();
        gm = &Start();
        grown_world::Grow(*gm);
        int n = 0;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c)
            for (Route& route : gm->routes[c])
                if (n++ % 3 == 0) route.weeklyFlights += 40;
    }

    GameManager* gm = nullptr;
    std::vector<std::vector<Route>> routes;
    std::vector<std::vector<RouteDetail>> details;
    std::vector<Company> companies;
};

TEST_F(FusedRouteWalksTest, EachWalkGivesTheWorldOfItsStepsOneAfterAnother) {
    using Step = void (*)(GameManager&);
    struct Case {
        const char* walk;
        Step fused;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"fares and quality",
         RouteSimulation::ClampFaresAndUpdateQuality,
         {RouteSimulation::ClampFares, RouteSimulation::UpdateServiceQuality, RouteSimulation::ApplyStaffShortage}},
        {"counters and economics",
         RouteSimulation::PackCountersAndRouteEconomics,
         {RouteSimulation::PackRouteCounters, RouteSimulation::RouteEconomics}},
    };
    const uint64_t start = WorldDigest(*gm);
    for (const Case& c : cases) {
        Restore();
        for (Step step : c.steps) step(*gm);
        const uint64_t apart = WorldDigest(*gm);
        EXPECT_NE(apart, start) << c.walk << ": the steps changed nothing, so the comparison shows nothing";
        Restore();
        ASSERT_EQ(WorldDigest(*gm), start);
        c.fused(*gm);
        EXPECT_EQ(WorldDigest(*gm), apart) << c.walk;
    }
}

// The pair table and the weekly flights at each company's airports come from
// one walk. Stale figures are left in both first, in inactive companies too,
// whose cells neither way may touch.
TEST_F(FusedRouteWalksTest, OneWalkRebuildsThePairsAndRecountsTheEndpointsAsTheTwoSteps) {
    const auto leaveStaleFigures = [this] {
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c)
            for (CompanyAirport& cell : gm->companyAirports[c]) cell.weeklyFlights = 7;
        gm->airportPairs.Write(7, 8).a = {9, 9};
    };
    const auto pairs = [this] { return std::vector<AirportPair>(gm->airportPairs.begin(), gm->airportPairs.end()); };
    const auto endpoints = [this] {
        std::vector<int32_t> flights;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c)
            for (const CompanyAirport& cell : gm->companyAirports[c]) flights.push_back(cell.weeklyFlights);
        return flights;
    };
    gm->companies[5].active = 0;  // its routes stay, and count nowhere
    leaveStaleFigures();
    const std::vector<int32_t> stale = endpoints();
    RouteSimulation::RebuildPairTable(*gm);
    AirportTurnSteps::RecountRouteEndpoints(*gm);
    const std::vector<AirportPair> pairsApart = pairs();
    const std::vector<int32_t> endpointsApart = endpoints();
    ASSERT_NE(endpointsApart, stale);
    leaveStaleFigures();
    RouteSimulation::RebuildPairTableAndRecountEndpoints(*gm);
    const std::vector<AirportPair> pairsFused = pairs();
    EXPECT_TRUE(std::equal(pairsFused.begin(), pairsFused.end(), pairsApart.begin(), pairsApart.end(),
                           [](const AirportPair& x, const AirportPair& y) { return x.a == y.a && x.b == y.b; }));
    EXPECT_EQ(endpoints(), endpointsApart);
}

// The month turn's second frequency update runs company by company, each just
// ahead of the company's accounts. Each way starts from a newly grown world
// whose routes ask for more flights than their aircraft fly, with the same
// draws; with the custom start's run-ahead too, in which the player keeps no
// accounts but still flies.
TEST_F(FusedRouteWalksTest, FrequenciesAheadOfEachCompanysAccountsGiveTheWorldOfTheTwoSteps) {
    constexpr int FrequenciesAndAccountsGroup = 36;
    ASSERT_TRUE(
        MonthTurn::Groups[FrequenciesAndAccountsGroup].label.starts_with("Month end 36 frequencies updated again"));
    const auto run = [this](bool preRun, bool fused) {
        RegrowAskingForMoreFlights();
        const uint64_t start = WorldDigest(*gm);
        engine::Random::SeedForTests(31);
        if (fused) {
            MonthTurn::Groups[FrequenciesAndAccountsGroup].run(*gm, preRun);
        } else {
            RouteSimulation::UpdateFrequencies(*gm);
            CompanyTurnSteps::MonthlyAccounts(*gm, preRun);
        }
        const uint64_t end = WorldDigest(*gm);
        EXPECT_NE(end, start);
        return end;
    };
    for (const bool preRun : {false, true}) EXPECT_EQ(run(preRun, true), run(preRun, false)) << "run-ahead " << preRun;
}

// Two more month-end groups run a step company by company, each company's
// just after another step's walk over the same company. Each way starts from
// a newly grown world with what those steps repair: a fleet moved under its
// id table, an aircraft on two routes, a route naming an aircraft that is
// gone, an aircraft naming a route that does not list it, second legs that
// disagree with their first, routes asking for more flights than their
// aircraft fly, and a company out of play, whose frequencies are updated all
// the same and whose links and fares are left alone.
TEST_F(FusedRouteWalksTest, CompanyByCompanyGroupsGiveTheWorldOfTheirStepsOneAfterAnother) {
    using Step = void (*)(GameManager&);
    struct Case {
        int group;
        const char* label;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {1,
         "Month end 01 id tables recounted, double assignments checked, frequencies updated",
         {RouteTurnSteps::RecountAndCheckDoubleAssignment, RouteSimulation::UpdateFrequencies}},
        {19,
         "Month end 19 route links checked, fares clamped",
         {RouteTurnSteps::CheckRouteLinks, RouteSimulation::ClampFaresAndUpdateQuality}},
    };
    const auto grow = [this] {
        RegrowAskingForMoreFlights();
        for (const int c : {1, 2, 3, 4}) {
            ASSERT_GE(gm->FleetSize(c), 2);
            ASSERT_GE(gm->RouteTableSize(c), 4);
        }
        std::swap(gm->fleets[2][0], gm->fleets[2][1]);
        gm->routes[1][3].aircraftIds[1] = gm->routes[1][2].aircraftIds[0];
        gm->routes[3][0].aircraftIds[0] = GameConstants::AircraftIdLimit - 1;
        gm->fleets[4][0].routeSerial = gm->routes[4][3].serial;
        for (int r = 0; r + 1 < gm->RouteTableSize(1); ++r)
            if (gm->routes[1][r].legIndex == 1) gm->routes[1][r + 1].weeklyFlights += 3;
        gm->companies[5].active = 0;
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(MonthTurn::Groups[c.group].label.starts_with(c.label)) << c.group;
        grow();
        const uint64_t start = WorldDigest(*gm);
        for (Step step : c.steps) step(*gm);
        const uint64_t apart = WorldDigest(*gm);
        EXPECT_NE(apart, start) << c.label;
        grow();
        ASSERT_EQ(WorldDigest(*gm), start);
        MonthTurn::Groups[c.group].run(*gm, false);
        EXPECT_EQ(WorldDigest(*gm), apart) << c.label;
    }
}

}  // namespace
