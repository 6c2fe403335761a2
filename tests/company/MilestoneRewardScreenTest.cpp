// The milestone grid headless: what each cell shows, a claim that pays once
// with its burst of sparks, the player's own figures whoever is viewed, and
// the HUD's reward badge that opens the grid and goes when nothing is left.
#include <gtest/gtest.h>

#include "actions/company/MilestoneTerms.h"
#include "company/MilestoneRewardScreen.h"
#include "company/RunningTheCompanyFixture.h"
#include "engine/ParticleEmitter.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "ui/WorldFixture.h"

using engine::UiHarness;
using Screen = MilestoneRewardScreen;

namespace {

// The player starts each test with seven routes, no passengers, no freight and nothing claimed, so
// the route track alone has something to pay.
class MilestoneRewardScreenTest : public RunningTheCompanyTest {
protected:
    void SetUp() override {
        RunningTheCompanyTest::SetUp();
        // Claims are counted here, and the first claim on the route track raises entry 0 from 0 to
        // 1. A count left over from the base setup would move the claim button to a later cell.
        gm->globalCounters.fill(0);
        gm->routeCount[0] = 7;
        // The six added entries copy route 0, so each of the seven counted routes holds filled-in
        // data.
        for (int r = 1; r < 7; ++r) gm->routes[0][r] = gm->routes[0][0];
        gm->companies[0].passengerHistory[0] = 0;
        gm->companies[0].freightHistory[0] = 0;
    }
    Screen::Cell& CellAt(Screen& s, int track, int m) {
        return s.cells[static_cast<size_t>(track)][static_cast<size_t>(m)];
    }
};

TEST_F(MilestoneRewardScreenTest, SevenRoutesReachTwoMilestonesAndTheFirstIsClaimedOnceWithASparkBurst) {
    auto* s = Open<Screen>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(gm->screens.optionalPanelShown);
    // With 7 routes the thresholds 1 and 5 are reached and show just their number. 20 is the next
    // one to reach and shows the progress, 7 / 20, while 50 and 100 wait behind it without any.
    const char* labels[] = {"1", "5", "7 / 20", "50", "100"};
    const Screen::Look looks[] = {Screen::Look::Highlighted, Screen::Look::Reached, Screen::Look::Open,
                                  Screen::Look::Open, Screen::Look::Open};
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(CellAt(*s, 0, m).label->text(), labels[m]);
        EXPECT_EQ(CellAt(*s, 0, m).look, looks[m]);
        // Milestone 1 is reached too, but its button stays hidden until milestone 0 is claimed: a
        // track is claimed in order.
        EXPECT_EQ(CellAt(*s, 0, m).claimButton->gameObject().activeSelf(), m == 0);
        EXPECT_FALSE(CellAt(*s, 0, m).doneMarker->activeSelf());
    }
    EXPECT_EQ(CellAt(*s, 1, 0).label->text(), "0 / 10,000");

    const int64_t cash = gm->companyMoney[0], value = gm->companyValue[0];
    ASSERT_TRUE(UiHarness::Click(CellAt(*s, 0, 0).claimButton->gameObject()));
    const int32_t reward = MilestoneTerms::Reward(0, 0);
    EXPECT_EQ(gm->companyMoney[0], cash + reward);
    EXPECT_EQ(gm->companyValue[0], value + reward);
    EXPECT_EQ(gm->globalCounters[0], 1);
    EXPECT_TRUE(CellAt(*s, 0, 0).doneMarker->activeSelf());
    EXPECT_FALSE(CellAt(*s, 0, 0).claimButton->gameObject().activeSelf());
    EXPECT_TRUE(CellAt(*s, 0, 1).claimButton->gameObject().activeSelf());
    engine::GameObject* burst = UiHarness::Find("MilestoneRewardScreen/Sheet/Track0/Milestone0/RewardEffect");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->GetComponent<engine::ParticleEmitter>()->particles().empty());
    // The burst destroys itself, so it is watched through a handle, which turns false when the
    // object goes. A raw pointer would dangle after the second run of steps.
    const engine::Handle<engine::GameObject> sparks = burst->handle();
    UiHarness::Step(20);
    EXPECT_TRUE(sparks) << "its last sparks still fly";
    UiHarness::Step(20);
    EXPECT_FALSE(sparks) << "the burst goes once its sparks are out";

    s->OnClaimButton(0);  // a stale press of the first cell
    EXPECT_EQ(gm->companyMoney[0], cash + reward) << "paid once";
    s->OnClaimButton(1);
    EXPECT_FALSE(gm->screens.optionalPanelShown) << "nothing left to claim";
}

// The rival's 60 routes and 600,000 passengers would reach milestones on both tracks, so a screen
// that read the viewed company would show buttons here.
TEST_F(MilestoneRewardScreenTest, TheTracksFollowThePlayersFiguresWhileARivalIsViewed) {
    gm->routeCount[0] = 0;
    gm->routeCount[1] = 60;
    gm->companies[1].passengerHistory[0] = 600'000;
    gm->selection.viewedCompany = 1;
    auto* s = Open<Screen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(CellAt(*s, 0, 0).label->text(), "0 / 1");
    EXPECT_EQ(CellAt(*s, 1, 0).label->text(), "0 / 10,000");
    for (int t = 0; t < Screen::Tracks; ++t) EXPECT_FALSE(CellAt(*s, t, 0).claimButton->gameObject().activeSelf());
    EXPECT_FALSE(gm->screens.optionalPanelShown);
}

class RewardBadgeTest : public WorldTest {};

TEST_F(RewardBadgeTest, TheBadgeOpensTheMilestonesAndGoesWhenNothingIsLeftToClaim) {
    GameManager& gm = NewStandardGame();
    Step(2);
    // One route reaches only the threshold of 1, so a single claim leaves nothing to collect.
    gm.routeCount[0] = 1;
    gm.screens.optionalPanelShown = true;
    Hud().ShowMoneyPanel();
    ASSERT_TRUE(Hud().optionalPanel->activeInHierarchy());
    // The second click runs only if the first finds nothing to press at that path.
    ASSERT_TRUE(UiHarness::Click("GameHud/Badges/RewardBadge") || UiHarness::Click(*Hud().optionalPanel));
    Step(2);
    engine::GameObject* grid = engine::GameObject::Find("MilestoneRewardScreen");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(UiHarness::Click("MilestoneRewardScreen/Sheet/Track0/Milestone0/ClaimButton"));
    // The claim clears the flag at once, but the badge follows it only after the grid has closed.
    EXPECT_FALSE(gm.screens.optionalPanelShown);
    EXPECT_TRUE(Hud().optionalPanel->activeInHierarchy()) << "until the grid closes";
    ASSERT_TRUE(UiHarness::Click("MilestoneRewardScreen/Sheet/CloseButton"));
    Step(2);
    EXPECT_FALSE(Hud().optionalPanel->activeInHierarchy());
}

}  // namespace
