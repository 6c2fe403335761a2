// A save that loads must play: every value the save reader lets through, at
// either end of its declared range (the 32-bit figures without one at their
// type's limits), is taken by month turns without an overflow or a float that
// does not fit its int. The sanitized build turns any of those into a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/Random.h"
#include "simulation/MonthTurn.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/RangeEdges.h"
#include "support/SimRun.h"

namespace {

class RangeEdgesTest : public StateTest {};

TEST_F(RangeEdgesTest, AWorldAtTheEndsOfItsSavedRangesPlaysOn) {
    velmora::app::SimOptions options;
    options.months = 14;
    options.report = velmora::app::SimReport::None;
    options.game.rivals = 6;
    options.game.difficulty = 2;
    using End = EdgeWalk::End;
    bool high = false;
    const auto alternate = [&high](std::string_view) { return (high = !high) ? End::High : End::Low; };
    const auto low = [](std::string_view) { return End::Low; };
    const auto top = [](std::string_view) { return End::High; };
    for (const EdgeWalk& edges : {EdgeWalk(low), EdgeWalk(top), EdgeWalk(alternate)}) {
        const SimRun grown = RunSimFresh(options);
        ASSERT_EQ(grown.status, 0) << grown.err;
        GameManager& gm = *GameManager::instance();
        EdgeWalk walk = edges;
        SavedWorld::Visit(static_cast<SavedWorld&>(gm), walk);
        engine::Random::SeedForTests(3);
        const int32_t month = gm.currentMonth;
        for (int m = 0; m < 2; ++m) MonthTurn::RunMonthEnd(false);
        EXPECT_EQ(gm.currentMonth, month + 2) << "both month turns ran to their end";
    }
}

}  // namespace
