// The world and airport steps inside the whole month turn: thirty seeded years
// of a basic new game, every event stamped with the month its group gives.
#include <map>

#include "simulation/MonthTurn.h"
#include "simulation/NewGameSetup.h"
#include "WorldStepsTest.h"

namespace {

using WorldMonthTurnTest = WorldStepsTest;

TEST_F(WorldMonthTurnTest, ThirtyYearsOfMonthTurnsStampEveryWorldEventWithItsGroupsMonth) {
    engine::Random::SeedForTests(7);
    NewGameChoices options;
    options.rivals = 5;
    ASSERT_TRUE(NewGameSetup::Start(*gm, options));

    std::map<int, int> count;
    while (gm->currentMonth < 360) {
        const int32_t m = gm->currentMonth;
        const int32_t unread = gm->eventUnread;
        MonthTurn::RunMonthEnd(false);
        ASSERT_EQ(gm->currentMonth, m + 1);
        const int added = std::min(gm->eventUnread - unread, gm->eventCount);
        for (int i = 0; i < added; ++i) {
            const EventEntry& e = gm->eventLog[i];
            ++count[e.kind];
            // The openings and the scheduled-event notices run after the
            // advance and stamp the new month + 1; every other event of the
            // turn the month about to be played.
            const bool afterAdvance = e.kind == 13 || (e.kind >= 4 && e.kind <= 7);
            EXPECT_EQ(e.month, afterAdvance ? m + 2 : m + 1) << "kind " << e.kind << " in the turn from " << m;
            const int monthOfYear = m % 12;
            switch (e.kind) {
                case 4: case 5: case 6: case 7: EXPECT_EQ(e.args[1], m + 1 + 8); break;
                case 18: case 19: EXPECT_TRUE(monthOfYear == 6 || monthOfYear == 7) << m; break;
                case 20: EXPECT_TRUE(monthOfYear == 11 || monthOfYear <= 1) << m; break;
                default: break;
            }
        }
        ASSERT_FALSE(gm->recessionActive == 1 && gm->fuelShockActive == 1) << m;
    }
    for (int kind : {8, 9, 10, 11, 12, 13, 18, 19, 20}) EXPECT_GE(count[kind], 1) << "event kind " << kind;
    EXPECT_GE(count[4] + count[5] + count[6] + count[7], 5) << "scheduled-event notices";
}

}  // namespace
