#include <cstdint>

#include <gtest/gtest.h>

#include "state/TrackedGrid.h"

namespace {

// A refill clears only what was written: every written cell must come back
// blank, however often it was written and whatever it was set to, and the
// other rows must keep theirs until they are cleared. A row clears a few
// cells far apart one by one and cells close together as one run: the rows
// are short (a run) and long (single cells), and a long row is also written
// all over.
TEST(TrackedGridTest, AClearPutsBackEveryCellWrittenSinceTheLastClearOfItsRow) {
    for (const int columns : {50, 5000}) {
        SCOPED_TRACE(columns);
        TrackedGrid<int32_t> grid;
        grid.Allocate(3, columns, -1);
        EXPECT_EQ(grid[2][columns - 1], -1) << "allocated blank";

        grid.Write(0, 7) = 4;
        grid.Write(0, 7) = 5;   // written twice
        grid.Write(0, 9) = -1;  // written with the blank value, then changed
        grid.Write(0, 9) = 3;
        grid.Write(0, columns - 1) = 2;  // far from the others
        grid.Write(1, 7) = 8;
        grid.ClearRow(0);
        EXPECT_EQ(grid[0][7], -1);
        EXPECT_EQ(grid[0][9], -1);
        EXPECT_EQ(grid[0][columns - 1], -1);
        EXPECT_EQ(grid[1][7], 8) << "another row keeps its cells";

        // A cleared cell written again is cleared again; a row written all over.
        grid.Write(0, 7) = 6;
        grid.Write(2, 0) = 1;
        for (int c = 0; c < columns; c += 3) grid.Write(1, c) = c;
        grid.Clear();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < columns; ++c) ASSERT_EQ(grid[r][c], -1) << r << ", " << c;
    }
}

}  // namespace
