// An order on its own: its checks in their order, each refusal leaving the
// world as it was. The order rules test plays purchases, leases, freighters
// and immediate orders from the order block.
#include <gtest/gtest.h>

#include "actions/fleet/OrderAircraft.h"
#include "engine/Debug.h"
#include "fleet/FleetFixture.h"
#include "simulation/WorldDigest.h"

namespace {

using actions::Verdict;

// Runs orders against a fleet and cash balance set up per case and compares the verdict, the log
// and a digest of the world taken before and after. Several cases break two rules at once, so the
// verdict shows which check comes first: quantity and type, then cash, the leased share, room in
// the fleet and last the points. A second test covers the limit on aircraft ids.
class OrderAircraftTest : public FleetFixture {};

TEST_F(OrderAircraftTest, TheChecksRefuseInTheirOrderAndChangeNothing) {
    struct Case {
        const char* what;
        int type, quantity;
        bool purchase, immediate;
        int64_t cash;
        int owned, leased;
        bool logged;
        Verdict expected;
    };
    // The leased share counts the new leases against the fleet before the order: with 9 owned and
    // 1 leased, two more make 3 of 10, which is 30 % and refused, though 3 of 12 would be 25 %.
    // Room is exceeded by one: 6991 + 10 = 7001.
    const Case cases[] = {
        {"no aircraft", Passenger, 0, true, false, 100'000'000, 0, 0, true, Verdict::Refuse(2)},
        {"eleven aircraft", Passenger, 11, true, false, 100'000'000, 0, 0, true, Verdict::Refuse(2)},
        {"a type the table does not hold", 155, 1, true, false, 100'000'000, 0, 0, true, Verdict::Refuse(2)},
        {"short of the price, with a full fleet", Passenger, 1, true, false, 999'999, 7000, 0, false,
         Verdict::Refuse(44)},
        {"short of two deposits", Passenger, 2, false, false, 299'999, 10, 0, false, Verdict::Refuse(44)},
        {"a lease reaching 30 %, with a full fleet", Passenger, 1, false, false, 100'000'000, 4900, 2100, false,
         Verdict::Refuse(104)},
        {"two leases reaching 30 % of ten", Passenger, 2, false, false, 100'000'000, 9, 1, false, Verdict::Refuse(104)},
        {"no room for ten, and no points", Passenger, 10, true, true, 100'000'000, 6991, 0, false,
         Verdict::Refuse(73, "7000")},
        {"no points for an immediate order", Passenger, 1, true, true, 100'000'000, 0, 0, false, Verdict::Refuse(58)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFleet(c.owned, c.leased, c.cash);
        // With no points an immediate order cannot pass the last check, so the case without room
        // for ten also breaks the points rule and must still answer 73.
        gm->secondBalance = 0;
        const uint64_t before = WorldDigest(*gm);
        engine::LogCapture log;
        const OrderAircraft order{.aircraftType = c.type,
                                  .quantity = c.quantity,
                                  .purchase = c.purchase,
                                  .immediate = c.immediate,
                                  .basePrice = 1'000'000};
        EXPECT_EQ(actions::Perform(*gm, order).verdict, c.expected);
        EXPECT_EQ(log.Contains("aircraft order refused"), c.logged);
        EXPECT_EQ(WorldDigest(*gm), before);
    }
}

// The newest id is 39,995, so five more would end at 40,000 and are refused, while four end at
// 39,999 and pass. The verdict is that of a full fleet although one aircraft is held; the log
// tells the two apart.
TEST_F(OrderAircraftTest, AircraftIdsThatWouldReachTheirLimitAreRefusedAsAFullFleet) {
    AddAircraft(1);
    gm->fleets[Player][0].id = 39'995;
    const OrderAircraft order{.aircraftType = Passenger, .quantity = 5, .basePrice = 1'000'000};
    engine::LogCapture log;
    EXPECT_EQ(actions::Perform(*gm, order).verdict, Verdict::Refuse(73, "7000"));
    EXPECT_TRUE(log.Contains("the aircraft would reach id 40000"));
    EXPECT_EQ(gm->fleetCount[Player], 1);
    const auto done = actions::Perform(*gm, OrderAircraft{.aircraftType = Passenger, .quantity = 4});
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.firstIndex, 1);
    EXPECT_EQ(gm->fleets[Player][4].id, 39'999);
}

}  // namespace
