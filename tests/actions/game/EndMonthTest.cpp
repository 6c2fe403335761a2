// Ending the month runs the month turn and gives the airline the new month's
// visit to the airport scene, used or not.
#include <gtest/gtest.h>

#include "actions/game/EndMonth.h"
#include "engine/Random.h"
#include "simulation/NewGameSetup.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

namespace {

class EndMonthTest : public StateTest {};

TEST_F(EndMonthTest, TheMonthMovesOnAndTheSceneVisitIsOneAgain) {
    engine::Random::SeedForTests(7);
    GameManager& gm = Start();
    NewGameChoices options;
    options.rivals = 2;
    ASSERT_TRUE(NewGameSetup::Start(gm, options));
    for (const int32_t visits : {0, 1}) {
        SCOPED_TRACE(visits);
        const int32_t month = gm.currentMonth;
        gm.companies[0].sceneVisits = visits;
        EXPECT_TRUE(actions::Perform(gm, EndMonth{}).ok());
        EXPECT_EQ(gm.currentMonth, month + 1);
        EXPECT_EQ(gm.companies[0].sceneVisits, 1);
    }
}

}  // namespace
