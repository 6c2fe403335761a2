// The landing game's outcome on the player's books.
#include <gtest/gtest.h>

#include <limits>

#include "actions/company/BookLandingResult.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

namespace {

// Performs BookLandingResult once per outcome and compares the player's cash, value and wins with
// the figures set beforehand. A landing adds 1,000 to both cash and value and one win; otherwise
// both lose 100 and the wins stay at 3.
class BookLandingResultTest : public StateTest {};

TEST_F(BookLandingResultTest, ALandingEarnsAndCountsAWinAnythingElseCosts) {
    struct Case {
        bool landed;
        int64_t money, value;
        int32_t wins;
    } cases[] = {{true, 11000, 21000, 4}, {false, 9900, 19900, 3}};
    for (const auto& c : cases) {
        GameManager& gm = Start();
        gm.companyMoney[0] = 10000;
        gm.companyValue[0] = 20000;
        gm.companies[0].landingWins = 3;
        // A second company's cash, which the booking must leave alone.
        gm.companyMoney[1] = 500;
        const auto done = actions::Perform(gm, BookLandingResult{c.landed});
        ASSERT_TRUE(done.ok());
        EXPECT_EQ(gm.companyMoney[0], c.money);
        EXPECT_EQ(gm.companyValue[0], c.value);
        EXPECT_EQ(gm.companies[0].landingWins, c.wins);
        EXPECT_EQ(gm.companyMoney[1], 500);
        // Clears the static state so that the next case can call Start again.
        GameManager::ResetStaticsForTests();
    }
}

}  // namespace
