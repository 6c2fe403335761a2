#include <cstdint>

#include <gtest/gtest.h>

#include "state/TrackedGrid.h"

namespace {

// A refill clears only what was written: every written cell must come back
// blank, however often it was written and whatever it was set to, and the
// other rows must keep theirs until they are cleared.
TEST(TrackedGridTest, AClearPutsBackEveryCellWrittenSinceTheLastClearOfItsRow) {
    TrackedGrid<int32_t> grid;
    grid.Allocate(3, 50, -1);
    EXPECT_EQ(grid[2][49], -1) << "allocated blank";

    grid.Write(0, 7) = 4;
    grid.Write(0, 7) = 5;   // written twice
    grid.Write(0, 9) = -1;  // written with the blank value, then changed
    grid.Write(0, 9) = 3;
    grid.Write(1, 7) = 8;
    grid.ClearRow(0);
    EXPECT_EQ(grid[0][7], -1);
    EXPECT_EQ(grid[0][9], -1);
    EXPECT_EQ(grid[1][7], 8) << "another row keeps its cells";

    // A cleared cell written again is cleared again.
    grid.Write(0, 7) = 6;
    grid.Write(2, 0) = 1;
    grid.Clear();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 50; ++c) ASSERT_EQ(grid[r][c], -1) << r << ", " << c;
}

}  // namespace
