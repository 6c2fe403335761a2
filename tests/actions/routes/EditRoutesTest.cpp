// The batch edit's arithmetic, and its refusal of a route the table does not
// hold; which routes a batch touches and what it writes is played from the
// settings in the route batch rules test.
#include <gtest/gtest.h>

#include "actions/routes/EditRoutes.h"
#include "engine/Debug.h"
#include "simulation/WorldDigest.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"

namespace {

// Checks the two calculations of the batch edit as plain functions, without a game world, and then
// the whole edit in a world with two routes. A new fare is held between 0.4 and 1.6 times the
// standard fare; new weekly flights are capped by the free slots and by what the aircraft can fly.
TEST(EditRoutesTest, FaresMoveAndStayInsideTheBand) {
    struct Case {
        int32_t standard, fare, change;
        bool money;
        int32_t result;
    };
    // Percentages are rounded, not cut: 333 + 3 % is 342.99 and gives 343. The three named changes
    // go by the standard fare alone, whatever the present fare or the money flag, so a fare of 1
    // becomes 1000.
    const Case cases[] = {
        {1000, 1000, -10, false, 900},
        {300, 333, 3, false, 343},
        {200, 100, -50, false, 80},  // the band's low end, 0.4 x 200
        {200, 310, 50, false, 320},  // its high end
        {1000, 1000, 300, true, 1300},
        {1000, 1000, EditRoutes::LowestFare, false, 400},
        {1000, 1, EditRoutes::StandardFare, true, 1000},
        {1000, 1000, EditRoutes::HighestFare, false, 1600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditRoutes::NewFare(c.fare, c.change, c.money, c.standard), c.result)
            << c.fare << " by " << c.change << " at standard " << c.standard;
}

TEST(EditRoutesTest, WeeklyFlightsStayWithinTheFreeSlotsAndTheAircraft) {
    struct Case {
        const char* what;
        int32_t weekly, change;
        bool inFlights;
        int32_t limit, aircraftFlights, result;
    };
    // The caps win over the minimum of one flight. Halving 1 still gives 1, but with no aircraft
    // or no free slot the result is 0, and a limit of -5 also gives 0 instead of a negative count.
    const Case cases[] = {
        {"+50 %", 14, 50, false, 100, 100, 21},
        {"+50 % at the tighter airport", 14, 50, false, 18, 100, 18},
        {"+50 % to what the aircraft fly", 14, 50, false, 100, 16, 16},
        {"one flight keeps one", 1, -50, false, 100, 100, 1},
        {"a route with aircraft but no flights gets one", 0, 0, false, 100, 100, 1},
        {"flights as a number", 10, -4, true, 100, 100, 6},
        {"no aircraft: none", 5, 10, true, 100, 0, 0},
        {"no free slot at all: none", 0, 0, false, 0, 100, 0},
        {"cells past their slots: never below none", 3, 0, false, -5, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditRoutes::NewWeeklyFlights(c.weekly, c.change, c.inFlights, c.limit, c.aircraftFlights),
                  c.result)
            << c.what;
}

class EditRoutesWorldTest : public StateTest {};

TEST_F(EditRoutesWorldTest, ARouteTheTableDoesNotHoldIsRefusedAndNothingChanges) {
    GameManager& gm = Start();
    gm.routeCount[0] = 2;
    const uint64_t before = WorldDigest(gm);
    for (const int32_t index : {-1, 2, 5000}) {
        engine::LogCapture log;
        EditRoutes edit;
        // Route 0 is in the table and comes first, so one wrong index has to refuse the whole
        // batch and not just its own entry.
        edit.routes = {0, index};
        edit.flightsChange = 5;
        edit.flightsInFlights = true;
        EXPECT_EQ(actions::Perform(gm, edit).verdict, actions::Verdict::Refuse(MessageId::RouteMissing)) << index;
        EXPECT_TRUE(log.Contains("the player has no route")) << index;
    }
    EXPECT_EQ(WorldDigest(gm), before);
}

}  // namespace
