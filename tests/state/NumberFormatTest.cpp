/*
 * Checks how numbers, money and durations are turned into text, mostly through tables that pair an
 * input with its exact output. The formatters are called directly with plain values, so no world
 * state is started. The rows sit around the points where the form changes: a new digit group, a
 * larger unit, the first full hour.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "state/DurationFormat.h"
#include "state/NumberFormat.h"

namespace {

TEST(NumberFormatTest, IntegersInGroupsOfThree) {
    // 1005 has to give "1,005": groups after the first keep their leading zeros. The minimum has
    // no positive counterpart in 32 bits, so the sign cannot be handled by negating the value in
    // its own type.
    const struct {
        int32_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-5, "-5"},
        {999, "999"},
        {1000, "1,000"},
        {1005, "1,005"},
        {-1000, "-1,000"},
        {999'999, "999,999"},
        {1'000'000, "1,000,000"},
        {1'234'567, "1,234,567"},
        {1'000'000'000, "1,000,000,000"},
        {std::numeric_limits<int32_t>::max(), "2,147,483,647"},
        {std::numeric_limits<int32_t>::min(), "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::FormatInt(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, LongsInGroupsOfThree) {
    const struct {
        int64_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-5, "-5"},
        {1'005, "1,005"},
        {999'999'999'999, "999,999,999,999"},
        {1'000'000'000'000, "1,000,000,000,000"},
        {-1'234'567'890'123, "-1,234,567,890,123"},
        // From 1e15 on every group is still three digits wide.
        {1'000'000'000'000'000, "1,000,000,000,000,000"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::FormatLong(c.value), c.expected) << c.value;
}

// Totals are thousands of dollars: 13,692 passengers at about $157 bring 3,918 of them, "$3.9M".
TEST(NumberFormatTest, MoneyTotalsAreThousandsShownInTheirUnit) {
    // The unit is the largest that fits, and the rest is cut, not rounded: -3,999 is 3.999 million
    // and gives "-$3.9M". A zero decimal is dropped (1,050 gives "$1M"), and from 100 units on
    // there is no decimal (100,500 gives "$100M"). Above T there is no larger unit, so the number
    // is grouped instead.
    const struct {
        int64_t thousands;
        const char* expected;
    } cases[] = {
        {0, "$0"},
        {5, "$5K"},
        {-181, "-$181K"},
        {850, "$850K"},
        {999, "$999K"},
        {1'000, "$1M"},
        {1'050, "$1M"},
        {3'918, "$3.9M"},
        {-3'999, "-$3.9M"},
        {99'999, "$99.9M"},
        {100'500, "$100M"},
        {313'000, "$313M"},
        {999'999, "$999M"},
        {1'000'000, "$1B"},
        {1'250'000, "$1.2B"},
        {2'500'000'000, "$2.5T"},
        {999'999'999'999, "$999T"},
        {2'500'000'000'000, "$2,500T"},
        {std::numeric_limits<int64_t>::max(), "$9,223,372,036T"},
        {std::numeric_limits<int64_t>::min(), "-$9,223,372,036T"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::FormatMoney(c.thousands), c.expected) << c.thousands;
}

TEST(NumberFormatTest, PricesFaresAndCentsShareTheCurrency) {
    // Prices are also in thousands but keep a decimal above 100, where totals drop it: 260.45
    // gives "$260.4K".
    EXPECT_EQ(NumberFormat::FormatMoneyPrice(260.45), "$260.4K");
    EXPECT_EQ(NumberFormat::FormatMoneyPrice(260.0), "$260K");
    EXPECT_EQ(NumberFormat::FormatMoneyPrice(-0.6), "-$0.6K");
    // Less than a tenth shows as plain zero, without unit.
    EXPECT_EQ(NumberFormat::FormatMoneyPrice(0.04), "$0");
    EXPECT_EQ(NumberFormat::FormatMoneyPrice(4'200.7), "$4.2M");
    EXPECT_EQ(NumberFormat::FormatDollars(157), "$157");
    EXPECT_EQ(NumberFormat::FormatDollars(1'250), "$1,250");
    EXPECT_EQ(NumberFormat::FormatDollars(-12), "-$12");
    EXPECT_EQ(NumberFormat::FormatCents(1.254), "$1.25");
    EXPECT_EQ(NumberFormat::FormatCents(0.5), "$0.50");
    // An amount that comes out as zero must lose its minus sign too.
    EXPECT_EQ(NumberFormat::FormatCents(-0.001), "$0.00");
}

TEST(DurationFormatTest, HoursOnlyFromOneHourOn) {
    // The first two forms leave out the hours below 3600 seconds. The third always shows them and
    // drops the seconds, so 59 gives "0h 00m". 360,000 seconds are 100 hours, so the hour field
    // may grow past two digits.
    const struct {
        int64_t seconds;
        const char* clock;
        const char* units;
        const char* hoursMinutes;
    } cases[] = {
        {0, "00:00", "00m 00", "0h 00m"},
        {59, "00:59", "00m 59", "0h 00m"},
        {61, "01:01", "01m 01", "0h 01m"},
        {3599, "59:59", "59m 59", "0h 59m"},
        {3600, "01:00:00", "01h 00m 00", "1h 00m"},
        {3725, "01:02:05", "01h 02m 05", "1h 02m"},
        {360'000, "100:00:00", "100h 00m 00", "100h 00m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationFormat::FormatClock(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(DurationFormat::FormatWithUnits(c.seconds), c.units) << c.seconds;
        EXPECT_EQ(DurationFormat::FormatHoursMinutes(c.seconds), c.hoursMinutes) << c.seconds;
    }
    // 7384 is 2 x 3600 + 3 x 60 + 4, and the texts passed in follow the hours and the minutes.
    EXPECT_EQ(DurationFormat::Format(7384, " hr ", " min "), "02 hr 03 min 04");
    EXPECT_EQ(DurationFormat::Format(7384, "{0}", "{1}"), "02{0}03{1}04") << "units are texts, not formats";
}

}  // namespace
