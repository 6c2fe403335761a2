// The actions on one route of the player that the screens only offer for a
// route the table holds: an index out of it is refused and logged, and nothing
// changes. Their effects are played from the screens' drafts in the rules tests.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "actions/routes/AssignRouteAircraft.h"
#include "actions/routes/SetRouteService.h"
#include "actions/routes/SetRouteTag.h"
#include "engine/Debug.h"
#include "simulation/WorldDigest.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"

namespace {

class RouteIndexTest : public StateTest {};

TEST_F(RouteIndexTest, ARouteTheTableDoesNotHoldIsRefusedAndNothingChanges) {
    GameManager& gm = Start();
    gm.routeCount[0] = 2;
    gm.companyMoney[0] = 1000;
    struct Case {
        const char* action;
        std::function<actions::Verdict(int32_t)> perform;
        const char* logged;
    };
    const Case cases[] = {
        {"aircraft",
         [&](int32_t i) { return actions::Perform(gm, AssignRouteAircraft{i, {0, -1, -1, -1, -1}, 3}).verdict; },
         "aircraft assignment: the player has no route"},
        {"service", [&](int32_t i) { return actions::Perform(gm, SetRouteService{i, 1}).verdict; },
         "route service: the player has no route"},
        {"tag", [&](int32_t i) { return actions::Perform(gm, SetRouteTag{i, 2}).verdict; },
         "route tag: the player has no route"},
    };
    const uint64_t before = WorldDigest(gm);
    for (const Case& c : cases)
        for (const int32_t index : {-1, 2, 5000}) {
            engine::LogCapture log;
            EXPECT_EQ(c.perform(index), actions::Verdict::Refuse(MessageId::RouteMissing)) << c.action << " " << index;
            EXPECT_TRUE(log.Contains(c.logged)) << c.action << " " << index;
        }
    EXPECT_EQ(WorldDigest(gm), before);
}

TEST_F(RouteIndexTest, ATagIsHeldToNoneOrOneOfTheFiveColours) {
    GameManager& gm = Start();
    gm.routeCount[0] = 1;
    for (const auto& [given, kept] : {std::pair{3, 3}, std::pair{0, 0}, std::pair{9, 5}, std::pair{-2, 0}}) {
        ASSERT_TRUE(actions::Perform(gm, SetRouteTag{0, given}).ok());
        EXPECT_EQ(gm.routeDetails[0][0].userTag, kept) << given;
    }
}

}  // namespace
