// A count and its noun: grouped digits, and the text for one where the table has it.
#include <gtest/gtest.h>

#include "ui/ScreenTexts.h"

namespace {

TEST(ScreenTextsCounted, OneTakesTheSingularAndEveryCountItsGroups) {
    TextTable table;
    table.entries = {{"count_suffix", " routes"}, {"count_suffix_one", " route"}, {"seats", " seats"}};
    struct Case {
        int64_t count;
        const char* key;
        const char* text;
    };
    for (const Case c : {Case{0, "count_suffix", "0 routes"}, Case{1, "count_suffix", "1 route"},
                         Case{2, "count_suffix", "2 routes"}, Case{-1, "count_suffix", "-1 routes"},
                         Case{12'345, "count_suffix", "12,345 routes"},
                         // Without a singular in the table the plural stands.
                         Case{1, "seats", "1 seats"}})
        EXPECT_EQ(ScreenTexts::Counted(table, c.count, c.key), c.text) << c.count;
}

}  // namespace
