#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "simulation/RouteSimulation.h"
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
            companies.push_back(gm->companies[c]);
        }
    }

    void Restore() {
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c) {
            std::copy(routes[c].begin(), routes[c].end(), gm->routes[c].begin());
            gm->companies[c] = companies[c];
        }
    }

    GameManager* gm = nullptr;
    std::vector<std::vector<Route>> routes;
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

}  // namespace
