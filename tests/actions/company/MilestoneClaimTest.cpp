// The milestones of the player's airline: which one can be claimed, and a
// claim that pays once.
#include <gtest/gtest.h>

#include "actions/company/ClaimMilestone.h"
#include "actions/company/MilestoneTerms.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

namespace {

using actions::Verdict;
using MT = MilestoneTerms;

// Checks MilestoneTerms, which finds the claimable milestone, together with ClaimMilestone, which
// pays it. Each track compares a figure of company 0 (routes, passengers or freight) with its
// entry in globalCounters, which holds how many milestones were claimed. SetUp zeroes the figures
// and counters, so nothing is claimable until a test raises a figure.
class MilestoneClaimTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->companyCount = 3;
        gm->globalCounters.fill(0);
        for (int c = 0; c < 3; ++c) gm->routeCount[c] = 0;
        gm->companies[0].passengerHistory[0] = 0;
        gm->companies[0].freightHistory[0] = 0;
    }
    GameManager* gm = nullptr;
};

TEST_F(MilestoneClaimTest, TheFirstReachedMilestoneNotClaimedIsTheOneToClaimOnEachTrack) {
    // The claimed count doubles as the index of the next milestone. With 7 routes two are reached:
    // 0 claimed gives index 0, 1 gives index 1, and 2 gives -1 until the 20th route opens index 2.
    // With all five claimed, even 500 routes give -1.
    const struct {
        int track;
        int64_t figure;
        int32_t claimed;
        int claimable;
    } cases[] = {
        {MT::RouteTrack, 0, 0, -1},         {MT::RouteTrack, 1, 0, 0},        {MT::RouteTrack, 7, 0, 0},
        {MT::RouteTrack, 7, 1, 1},          {MT::RouteTrack, 7, 2, -1},       {MT::RouteTrack, 19, 2, -1},
        {MT::RouteTrack, 20, 2, 2},         {MT::RouteTrack, 500, 5, -1},     {MT::PassengerTrack, 9'999, 0, -1},
        {MT::PassengerTrack, 30'000, 1, 1}, {MT::FreightTrack, 50'000, 4, 4}, {MT::FreightTrack, 2'999, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.track << " " << c.figure << " " << c.claimed);
        // Only the track under test gets a figure and the others are 0, so AnyClaimable has to
        // agree with this one track.
        gm->routeCount[0] = c.track == MT::RouteTrack ? static_cast<int32_t>(c.figure) : 0;
        gm->companies[0].passengerHistory[0] = c.track == MT::PassengerTrack ? static_cast<int32_t>(c.figure) : 0;
        gm->companies[0].freightHistory[0] = c.track == MT::FreightTrack ? static_cast<int32_t>(c.figure) : 0;
        gm->globalCounters.fill(0);
        gm->globalCounters[static_cast<size_t>(c.track)] = c.claimed;
        EXPECT_EQ(MT::FirstClaimable(*gm, c.track), c.claimable);
        EXPECT_EQ(MT::AnyClaimable(*gm), c.claimable >= 0);
    }
}

TEST_F(MilestoneClaimTest, TheFiguresAreThePlayersWhoeverIsViewed) {
    // Company 2 would have milestones to claim if the viewed company counted; the player still has
    // nothing.
    gm->routeCount[2] = 60;
    gm->companies[2].passengerHistory[0] = 600'000;
    gm->selection.viewedCompany = 2;
    EXPECT_FALSE(MT::AnyClaimable(*gm));
    EXPECT_EQ((ClaimMilestone{MT::RouteTrack, 0}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));
}

TEST_F(MilestoneClaimTest, AClaimPaysItsRewardToCashAndValueOnceAndMovesTheTrackOn) {
    gm->routeCount[0] = 7;
    gm->companyMoney[0] = 1'000;
    gm->companyValue[0] = 5'000;
    // Only the first reached one: not the second before the first, nor one not reached.
    EXPECT_EQ((ClaimMilestone{MT::RouteTrack, 1}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));
    // Index 5 is also past the five milestones the route track has.
    EXPECT_EQ((ClaimMilestone{MT::RouteTrack, 5}.Check(*gm)), Verdict::Refuse(MessageId::ActionUnavailable));

    const auto first = actions::Perform(*gm, ClaimMilestone{MT::RouteTrack, 0});
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.applied.reward, MT::Reward(MT::RouteTrack, 0));
    EXPECT_EQ(gm->companyMoney[0], 1'000 + MT::Reward(MT::RouteTrack, 0));
    EXPECT_EQ(gm->companyValue[0], 5'000 + MT::Reward(MT::RouteTrack, 0));
    EXPECT_EQ(gm->globalCounters[0], 1);
    // The counter now stands at 1, so index 0 is no longer the one to claim.
    EXPECT_FALSE((actions::Perform(*gm, ClaimMilestone{MT::RouteTrack, 0}).ok())) << "paid once";
    EXPECT_EQ(gm->companyMoney[0], 1'000 + MT::Reward(MT::RouteTrack, 0));

    ASSERT_TRUE(actions::Perform(*gm, ClaimMilestone{MT::RouteTrack, 1}).ok());
    EXPECT_EQ(gm->globalCounters[0], 2);
    // Both milestones within reach of 7 routes are claimed, and the next needs 20.
    EXPECT_FALSE(MT::AnyClaimable(*gm));
}

}  // namespace
