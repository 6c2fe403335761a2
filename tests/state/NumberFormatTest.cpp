#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "state/DurationFormat.h"
#include "state/NumberFormat.h"

namespace {

TEST(NumberFormatTest, IntegersInGroupsOfThree) {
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

TEST(NumberFormatTest, MoneyStepsUpAUnitAtEachThousandfold) {
    const struct {
        int64_t amount;
        const char* expected;
    } cases[] = {
        {0, "$0"},
        {-5, "$-5"},
        {1'005, "$1,005"},
        {999'999'999, "$999,999,999"},
        {1'000'000'000, "$1,000,000K"},
        {1'999'999'999, "$1,999,999K"},
        {-2'000'000'000, "$-2,000,000K"},
        {999'999'999'999, "$999,999,999K"},
        {1'000'000'000'000, "$1,000,000M"},
        {1'500'000'000'000, "$1,500,000M"},
        {999'999'999'999'999, "$999,999,999M"},
        {1'000'000'000'000'000, "$1,000,000B"},
        {999'999'999'999'999'999, "$999,999,999B"},
        {1'000'000'000'000'000'000, "$1,000,000,000B"},
        {std::numeric_limits<int64_t>::max(), "$9,223,372,036B"},
        {std::numeric_limits<int64_t>::min(), "$-9,223,372,036B"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::FormatMoney(c.amount), c.expected) << c.amount;
}

TEST(DurationFormatTest, HoursOnlyFromOneHourOn) {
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
    EXPECT_EQ(DurationFormat::Format(7384, " hr ", " min "), "02 hr 03 min 04");
    EXPECT_EQ(DurationFormat::Format(7384, "{0}", "{1}"), "02{0}03{1}04") << "units are texts, not formats";
}

}  // namespace
