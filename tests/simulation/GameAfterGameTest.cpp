// A new game started after another in the same process plays exactly as if it
// were the first: nothing of the earlier game reaches the next one.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "state/StateTest.h"
#include "support/SimRun.h"

using velmora::app::SimOptions;

namespace {

class GameAfterGameTest : public StateTest {};

TEST_F(GameAfterGameTest, EachGameOfARowPlaysAsIfStartedAlone) {
    // A large, busy game and a small one that starts later with other choices:
    // whatever the large one leaves in tables the small one does not fill shows.
    SimOptions large = QuietGame(120, 5, 24, 2);
    SimOptions small = large;
    small.months = 48;
    small.seed = 6;
    small.game.rivals = 5;
    small.game.difficulty = 0;
    small.game.startYear = 1972;
    small.game.customStart = true;
    small.game.money = 2'000'000;
    small.game.preRunYears = 2;

    const SimRun largeAlone = RunSimFresh(large);
    const SimRun smallAlone = RunSimFresh(small);
    ASSERT_EQ(largeAlone.status, 0) << largeAlone.err;
    ASSERT_EQ(smallAlone.status, 0) << smallAlone.err;
    ASSERT_NE(largeAlone.digest(), smallAlone.digest());

    // Large then small, then large again, in one process state.
    const SimRun first = RunSimFresh(large);
    const SimRun second = RunSimHere(small);
    const SimRun third = RunSimHere(large);
    EXPECT_EQ(first.digest(), largeAlone.digest());
    EXPECT_EQ(second.digest(), smallAlone.digest()) << "the small game after the large one";
    EXPECT_EQ(third.digest(), largeAlone.digest()) << "the large game after the small one";
}

TEST_F(GameAfterGameTest, AGameLoadedAfterAnotherPlaysOnAsIfLoadedAlone) {
    SimOptions played = QuietGame(60, 8, 12, 1);
    played.saveFile = engine::Application::persistentDataPath() + "/played.dat";
    ASSERT_EQ(RunSimFresh(played).status, 0);

    SimOptions resumed;
    resumed.months = 24;
    resumed.seed = 9;
    resumed.report = velmora::app::SimReport::None;
    resumed.loadFile = played.saveFile;
    const SimRun alone = RunSimFresh(resumed);
    ASSERT_EQ(alone.status, 0) << alone.err;

    SimOptions before = QuietGame(90, 10, 24, 2);
    ASSERT_EQ(RunSimFresh(before).status, 0);
    const SimRun after = RunSimHere(resumed);
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.digest(), alone.digest());
}

}  // namespace
