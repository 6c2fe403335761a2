// The reverse of a single route of the player: its ends change places.
#include <gtest/gtest.h>

#include <array>

#include "actions/routes/ReverseRoute.h"
#include "routes/RouteTableFixture.h"
#include "simulation/RouteSimulation.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

namespace {

// Reverses a route in place and checks its airports, the paired figures in its detail and the pair
// table, then tries the legs of a two-leg service and indexes outside the table.
class ReverseRouteTest : public RouteTableFixture {};

TEST_F(ReverseRouteTest, ReversingASingleRouteTwiceRestoresItAndKeepsThePairTable) {
    Route& r = Add(0, {30, 31});
    RouteDetail& d = DetailAt(0, 0);
    // Two different values, so that a missing swap shows: {2, 5} must become {5, 2} along with the
    // airports.
    d.pairB = {2, 5};
    Add(0, {32, 33, 1});
    Add(0, {33, 34, 2});
    // A rival flies the same two airports the other way round, so the pair table holds more than
    // the reversed route.
    Add(1, {31, 30});
    RouteSimulation::RebuildPairTable(*gm);
    ASSERT_TRUE(actions::Perform(*gm, ReverseRoute{0}).ok());
    EXPECT_EQ(r.airports, (std::array<int32_t, 2>{31, 30}));
    EXPECT_EQ(d.pairB, (std::array<int32_t, 2>{5, 2}));
    ExpectPairTableRebuilt();
    ASSERT_TRUE(actions::Perform(*gm, ReverseRoute{0}).ok());
    EXPECT_EQ(r.airports, (std::array<int32_t, 2>{30, 31}));
    EXPECT_EQ(d.pairB, (std::array<int32_t, 2>{2, 5}));
    // Legs are not reversed: the service would no longer join up.
    for (const int32_t leg : {1, 2})
        EXPECT_EQ(actions::Perform(*gm, ReverseRoute{leg}).verdict, actions::Verdict::Refuse(MessageId::RouteMissing));
    EXPECT_EQ(gm->routes[0][1].airports, (std::array<int32_t, 2>{32, 33}));
}

TEST_F(ReverseRouteTest, ARouteTheTableDoesNotHoldIsRefusedAndNothingChanges) {
    Add(0, {});
    const uint64_t before = WorldDigest(*gm);
    // With one route in the table, index 1 is the first past its end.
    for (const int32_t index : {-1, 1, 5000})
        EXPECT_EQ(actions::Perform(*gm, ReverseRoute{index}).verdict, actions::Verdict::Refuse(MessageId::RouteMissing))
            << index;
    EXPECT_EQ(WorldDigest(*gm), before);
}

}  // namespace
