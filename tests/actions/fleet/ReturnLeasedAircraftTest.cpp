// Giving a leased aircraft back: the later records move down one place, no
// money or figure of the accounts moves, and only an idle leased aircraft goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/fleet/ReturnLeasedAircraft.h"
#include "engine/Debug.h"
#include "fleet/FleetFixture.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

namespace {

// Builds small mixed fleets, gives aircraft back by their place in the fleet and checks the
// records, the id lookup, the cash and the company value that remain. A return closes the gap it
// leaves, so an index names another aircraft afterwards.
class ReturnLeasedAircraftTest : public FleetFixture {};

TEST_F(ReturnLeasedAircraftTest, TheAircraftLeavesAndTheLaterOnesMoveDownWithoutMoney) {
    AddAircraft(1);
    AddAircraft(2, Passenger, true);
    AddAircraft(1);
    gm->fleets[Player][2].deliveryMonths = -1;  // waiting: may go back too
    gm->companyValue[Player] = 9'000'000;
    // The same index goes back twice: the first call removes id 2, id 3 moves down to place 1, and
    // the second call removes that one. Ids 1 and 4 remain, and the lookup of id 4 must now give 1
    // instead of 3.
    ASSERT_TRUE(actions::Perform(*gm, ReturnLeasedAircraft{1}).ok());
    ASSERT_TRUE(actions::Perform(*gm, ReturnLeasedAircraft{1}).ok());
    ASSERT_EQ(gm->fleetCount[Player], 2);
    EXPECT_EQ(gm->fleets[Player][0].id, 1);
    EXPECT_EQ(gm->fleets[Player][1].id, 4);
    EXPECT_EQ(gm->companyAircraftIndex[Player][4], 1);
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000);
    EXPECT_EQ(gm->companyValue[Player], 9'000'000);
}

TEST_F(ReturnLeasedAircraftTest, AnOwnedOrderedOrFlyingAircraftIsNotGivenBack) {
    AddAircraft(1);
    AddAircraft(2, Passenger, true);
    // The serial on the aircraft has to match a route in the table, so that aircraft 1 really
    // flies one.
    gm->routeCount[Player] = 1;
    gm->routes[Player][0].serial = 3;
    gm->fleets[Player][1].routeSerial = 3;
    gm->fleets[Player][2].deliveryMonths = 2;
    const uint64_t before = WorldDigest(*gm);
    for (const int32_t index : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(index);
        engine::LogCapture log;
        EXPECT_EQ(actions::Perform(*gm, ReturnLeasedAircraft{index}).verdict,
                  actions::Verdict::Refuse(MessageId::ActionUnavailable));
        EXPECT_TRUE(log.Contains("lease return: "));
    }
    EXPECT_EQ(WorldDigest(*gm), before);
}

}  // namespace
