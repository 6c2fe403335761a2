// Points are paid from the balance only when it holds them.
#include <gtest/gtest.h>

#include "actions/game/SpendPoints.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"

namespace {

// Sets a points balance, spends from it and checks the verdict together with the balance left.
class SpendPointsTest : public StateTest {};

TEST_F(SpendPointsTest, PaysFromTheBalanceOrOffersTheShopWhenItFallsShort) {
    GameManager& gm = Start();
    // A balance equal to the price is enough: 2 of 2 leaves 0. One point short pays nothing at
    // all, so 1 stays 1 when 2 are asked, and the balance does not go negative.
    struct Case {
        int32_t balance, points;
        bool ok;
        int32_t after;
    } cases[] = {{5, 2, true, 3}, {2, 2, true, 0}, {1, 2, false, 1}, {0, 100, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " " << c.points);
        gm.secondBalance = c.balance;
        const auto done = actions::Perform(gm, SpendPoints{c.points});
        EXPECT_EQ(done.verdict,
                  c.ok ? actions::Verdict::Ok() : actions::Verdict::Refuse(MessageId::AskOpenShopForPoints));
        EXPECT_EQ(gm.secondBalance, c.after);
    }
}

}  // namespace
