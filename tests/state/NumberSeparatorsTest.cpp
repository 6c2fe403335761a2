// The figures follow the language the texts are in: its group and decimal marks.
#include <gtest/gtest.h>

#include <string>

#include "state/NumberFormat.h"
#include "state/NumberSeparators.h"

namespace {

TEST(NumberSeparatorsTest, FiguresTakeTheMarksOfTheLanguage) {
    // Language 2 groups with the UTF-8 bytes E2 80 AF, a narrow no-break space. Its literal is
    // split after each AF because a hex escape would otherwise take in the digits that follow.
    const struct {
        int language;
        const char* count;
        const char* money;
    } cases[] = {
        {0, "1,234,567", "$1.5M"},
        {1, "1.234.567", "$1,5M"},
        {2, "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567", "$1,5M"},
        {3, "1.234.567", "$1,5M"},
        {4, "1,234,567", "$1.5M"},
        {7, "1,234,567", "$1.5M"},
        {99, "1,234,567", "$1.5M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        NumberSeparators::Use(c.language);
        EXPECT_EQ(NumberFormat::FormatLong(1234567), c.count);
        EXPECT_EQ(NumberFormat::FormatMoney(1500), c.money);
    }
    // The marks outlast the call that sets them, so language 0 is put back for later tests.
    NumberSeparators::Use(0);
}

}  // namespace
