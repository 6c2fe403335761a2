// The route notice headless: the planned airports it names, and the reward
// badge its close raises for the player's own routes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "company/RunningTheCompanyFixture.h"
#include "engine/Text.h"
#include "reports/InfoHintPanel.h"

namespace {

// Sets up the route plan or the route counts in the game manager, opens the panel, and checks the
// label it fills or the flag its close leaves. Each test runs a table of cases on one manager, so
// state left by one case has to be cleared before the next.
class InfoHintPanelTest : public RunningTheCompanyTest {};

TEST_F(InfoHintPanelTest, TheNoticeNamesThePlannedAirportsInPlanOrder) {
    const auto name = [&](int a) { return gm->airports[a].name; };
    // A -1 in the third slot means no third airport: 12, 40, -1 gives two names, while 12, 40, 7
    // puts 7 last.
    const struct {
        std::array<int32_t, 3> planned;
        std::string route;
    } cases[] = {
        {{12, 40, -1}, name(12) + " \xe2\x80\x94 " + name(40)},
        {{12, 40, 7}, name(12) + " \xe2\x80\x94 " + name(40) + " \xe2\x80\x94 " + name(7)},
    };
    for (const auto& c : cases) {
        gm->routePlan.airports = c.planned;
        auto* p = Open<InfoHintPanel>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->routeLabel->text(), c.route);
        engine::GameObject::Destroy(&p->gameObject());
        engine::UiHarness::Step();
    }
}

TEST_F(InfoHintPanelTest, ClosingRaisesTheBadgeForAMilestoneOfThePlayersRoutesAndNeverTakesItDown) {
    // With two milestones claimed, 19 routes do not reach the next one and 20 do.
    const struct {
        int32_t playerRoutes, rivalRoutes, claimed;
        bool raised;
    } cases[] = {
        {1, 0, 0, true}, {19, 0, 2, false}, {20, 0, 2, true}, {100, 0, 5, false}, {0, 60, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playerRoutes << " " << c.claimed);
        gm->routeCount[0] = c.playerRoutes;
        gm->routeCount[1] = c.rivalRoutes;
        // The rival's case also views the rival, so counting the viewed company's 60 routes would
        // wrongly raise the badge.
        gm->selection.viewedCompany = c.rivalRoutes > 0 ? 1 : 0;
        gm->globalCounters[0] = c.claimed;
        // Closing does not lower the flag, so a raised one would carry over into the next case.
        gm->screens.optionalPanelShown = false;
        Open<InfoHintPanel>()->Close();
        engine::UiHarness::Step();
        EXPECT_EQ(gm->screens.optionalPanelShown, c.raised);
    }
    gm->routeCount[0] = 0;
    gm->screens.optionalPanelShown = true;
    Open<InfoHintPanel>()->Close();
    EXPECT_TRUE(gm->screens.optionalPanelShown);
}

}  // namespace
