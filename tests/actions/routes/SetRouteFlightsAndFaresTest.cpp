// The route set-up's commit on its own: the rules test plays it from the plan.
#include <gtest/gtest.h>

#include "actions/routes/SetRouteFlightsAndFares.h"
#include "engine/Debug.h"
#include "simulation/WorldDigest.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"

namespace {

class SetRouteFlightsAndFaresTest : public StateTest {};

TEST_F(SetRouteFlightsAndFaresTest, ARouteTheTableDoesNotHoldIsRefusedAndNothingChanges) {
    GameManager& gm = Start();
    // Valid indices are now 0 and 1, so the loop tries one just below the table, one just past its
    // end and one far beyond.
    gm.routeCount[0] = 2;
    gm.routes[0][1].weeklyFlights = 4;
    const uint64_t before = WorldDigest(gm);
    for (const int32_t index : {-1, 2, 5000}) {
        // A fresh capture per index keeps an earlier refusal's message from satisfying this pass.
        engine::LogCapture log;
        const auto done = actions::Perform(gm, SetRouteFlightsAndFares{index, 9, {50, 0, 0}});
        EXPECT_EQ(done.verdict, actions::Verdict::Refuse(MessageId::RouteMissing)) << index;
        EXPECT_TRUE(log.Contains("the player has no route")) << index;
    }
    EXPECT_EQ(WorldDigest(gm), before);
    // The same order on the last held route goes through, so the refusals came from the index, not
    // the flights or fares.
    EXPECT_EQ(actions::Perform(gm, SetRouteFlightsAndFares{1, 9, {50, 0, 0}}).applied.weeklyFlights, 9);
}

}  // namespace
