// The close of a route of the player: a two-leg service goes with both legs,
// its aircraft, flights and news with it, and the later routes move up.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "actions/routes/CloseRoute.h"
#include "actions/routes/RouteEdits.h"
#include "engine/Debug.h"
#include "routes/RouteTableFixture.h"
#include "simulation/RouteSimulation.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

namespace {

// Rebuilds the same four routes, three aircraft and five news items for each case, closes one
// route by its index and checks the tables that refer to it. Routes are found by serial because
// their indexes shift when one goes. Weekly flights are compared with figures read just before the
// close, and the pair table is checked last.
class CloseRouteTest : public RouteTableFixture {};

TEST_F(CloseRouteTest, ClosingTakesThePartnerLegNewsAircraftAndFlights) {
    struct Case {
        const char* what;
        int index;
        std::vector<int32_t> serialsLeft;
        std::vector<int> idle;  // aircraft ids idle afterwards
        std::array<int, 5> cellDrop;  // weekly flights lost at airports 20..24
    };
    // Serials 2 and 3 are the legs of one service, so closing index 1 or 2 has the same result.
    // Each leg has 5 weekly flights, and airport 23, where they meet, loses 10. The last route
    // flies between 25 and 26, outside the airports watched, so its drops are all 0.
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
        // Clears the airport figures of the previous case, which the new routes would otherwise
        // add to.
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
        // Snapshots are held by route index, not by serial. This one belongs to serial 4 and has
        // to move with it when an earlier route closes.
        gm->routeSnapshots[0][3] = {9, {100, 0, 0}};
        gm->news = {{19, {2, 0, 0}, 0}, {19, {3, 0, 0}, 0}, {19, {1, 0, 0}, 0}, {19, {4, 0, 0}, 0}, {5, {2, 0, 0}, 0}};
        gm->newsCount = 5;
        RouteSimulation::RebuildPairTable(*gm);
        std::array<int32_t, 5> cells{};
        for (int a = 0; a < 5; ++a) cells[a] = gm->companyAirports[0][20 + a].weeklyFlights;
        // Read before the close, since the index may name another route afterwards. For either leg
        // it is the serial of the first leg, 2, which the service's news carries.
        const int32_t firstSerial = gm->routes[0][route_edits::ServiceLegs(*gm, c.index).first].serial;

        const auto done = actions::Perform(*gm, CloseRoute{c.index});
        ASSERT_TRUE(done.ok());
        EXPECT_EQ(done.applied.legs, 4 - static_cast<int32_t>(c.serialsLeft.size()));
        EXPECT_EQ(done.applied.kind, 0);

        EXPECT_EQ(Serials(), c.serialsLeft);
        for (int k = 0; k < gm->fleetCount[0]; ++k) {
            const Aircraft& a = gm->fleets[0][k];
            const bool idle = std::find(c.idle.begin(), c.idle.end(), a.id) != c.idle.end();
            EXPECT_EQ(a.routeSerial == -1, idle) << "aircraft " << a.id;
        }
        for (int a = 0; a < 5; ++a)
            EXPECT_EQ(gm->companyAirports[0][20 + a].weeklyFlights, cells[a] - c.cellDrop[a]) << "airport " << 20 + a;
        // Only the news naming what was closed goes.
        EXPECT_EQ(gm->newsCount, static_cast<int32_t>(gm->news.size()));
        for (const NewsItem& n : gm->news) EXPECT_FALSE(n.kind == 19 && n.args[0] == firstSerial);
        // One item of five goes in each case. With the service closed, the item of kind 19 for
        // serial 3 stays, and so does the one of kind 5 whose first argument is also 2.
        EXPECT_EQ(gm->newsCount, 4);
        // The route that moved up keeps its own snapshot.
        if (c.index < 3) {
            EXPECT_EQ(gm->routes[0][gm->routeCount[0] - 1].serial, 4);
            EXPECT_EQ(gm->routeSnapshots[0][gm->routeCount[0] - 1].count, 9);
        }
        ExpectPairTableRebuilt();
    }
}

TEST_F(CloseRouteTest, ARouteTheTableDoesNotHoldIsRefusedAndNothingChanges) {
    Add(0, {});
    const uint64_t before = WorldDigest(*gm);
    for (const int32_t index : {-1, 1, 5000}) {
        engine::LogCapture log;
        EXPECT_EQ(actions::Perform(*gm, CloseRoute{index}).verdict, actions::Verdict::Refuse(MessageId::RouteMissing))
            << index;
        EXPECT_TRUE(log.Contains("route closing refused: the player has no route")) << index;
    }
    EXPECT_EQ(WorldDigest(*gm), before);
}

}  // namespace
