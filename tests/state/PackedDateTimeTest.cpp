/*
 * Checks date arithmetic on moments packed as decimal digits, year first and seconds last, so that
 * 20160228120000 is noon on 28 February 2016. Hand-written cases pin the leap rule, the carries
 * and the sign of a difference. A sweep then compares the same functions with std::chrono, going
 * through ToTime and ToPacked, which undo each other and share no code with PackedDateTime.
 */
#include <chrono>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "state/PackedDateTime.h"

namespace {

using namespace std::chrono;

// An independent reckoning of the same calendar, to check the packed arithmetic against.
sys_seconds ToTime(int64_t packed) {
    // Each division drops the fields to the right and the remainder drops those to the left:
    // 20160228120000 / 100,000,000 is 201602, and % 100 leaves month 2.
    const year_month_day date{year(static_cast<int>(packed / 10'000'000'000)),
                              month(static_cast<unsigned>(packed / 100'000'000 % 100)),
                              day(static_cast<unsigned>(packed / 1'000'000 % 100))};
    return sys_days(date) + hours(packed / 10'000 % 100) + minutes(packed / 100 % 100) + seconds(packed % 100);
}

int64_t ToPacked(sys_seconds t) {
    // Moments before 1970 count as negative, so this must round down. Truncating 18991231235959
    // toward zero would give the following midnight and a negative clock time.
    const sys_days midnight = floor<days>(t);
    const year_month_day date(midnight);
    const hh_mm_ss clock(t - midnight);
    return int64_t{static_cast<int>(date.year())} * 10'000'000'000 +
           int64_t{static_cast<unsigned>(date.month())} * 100'000'000 +
           int64_t{static_cast<unsigned>(date.day())} * 1'000'000 + clock.hours().count() * 10'000 +
           clock.minutes().count() * 100 + clock.seconds().count();
}

TEST(PackedDateTimeTest, DaysInMonthFollowsTheGregorianLeapRule) {
    // 1900 is divisible by 100 but not by 400 and so has no leap day, unlike 2000 and 2400. A
    // month outside 1 to 12 gives 0 days.
    const struct {
        int32_t month, year, expected;
    } cases[] = {
        {2, 2000, 29}, {2, 2016, 29}, {2, 1900, 28}, {2, 2017, 28},  {2, 2400, 29}, {1, 2017, 31}, {4, 2017, 30},
        {7, 2017, 31}, {8, 2017, 31}, {9, 2017, 30}, {12, 2017, 31}, {13, 2017, 0}, {0, 2017, 0},  {-1, 2017, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackedDateTime::DaysInMonth(c.month, c.year), c.expected) << c.month << "/" << c.year;
}

TEST(PackedDateTimeTest, AddSecondsCarriesIntoDaysMonthsAndYears) {
    // Thirty days from 31 January 2016 land on 1 March, because February has 29 days that year;
    // 3661 seconds carry one into each of hours, minutes and seconds.
    const struct {
        int64_t value;
        int32_t seconds;
        int64_t expected;
    } cases[] = {
        {19991231235959, 1, 20000101000000},          {20160228120000, 86400, 20160229120000},
        {20170228120000, 86400, 20170301120000},      {20160131000000, 0, 20160131000000},
        {20160131000000, 86400 * 30, 20160301000000}, {19000228000000, 86400, 19000301000000},
        {20200101000000, 59, 20200101000059},         {20200101000000, 3661, 20200101010101},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackedDateTime::AddSeconds(c.value, c.seconds), c.expected) << c.value << " + " << c.seconds;
}

TEST(PackedDateTimeTest, SecondsBetweenBorrowsAcrossTheYearEnd) {
    EXPECT_EQ(PackedDateTime::SecondsBetween(20161231235959, 20170101000000), 1);
    // The result is the second argument minus the first, so swapping them flips the sign.
    EXPECT_EQ(PackedDateTime::SecondsBetween(20170101000000, 20161231235959), -1);
    EXPECT_EQ(PackedDateTime::SecondsBetween(20170101000000, 20170101000000), 0);
}

TEST(PackedDateTimeTest, AgreesWithTheCalendarOverCenturies) {
    const int64_t moments[] = {
        18991231235959, 19000101000000, 19000228235959, 19600101000000, 19991231235959, 20000229120000,
        20160228120000, 20161231235959, 20170101000000, 20170301000001, 20991130083015, 24000229235959,
    };
    // The largest step is about 68 years, so one call must carry across many leap years.
    const int32_t steps[] = {0,      1,      59,        60,         3599,
                             86'399, 86'400, 2'592'000, 31'622'400, std::numeric_limits<int32_t>::max()};
    for (const int64_t from : moments) {
        for (const int64_t to : moments) {
            // From 1899 to 2400 is nearly 16 billion seconds, more than 32 bits hold, so the
            // difference has to stay 64-bit.
            const int64_t expected = (ToTime(to) - ToTime(from)).count();
            EXPECT_EQ(PackedDateTime::SecondsBetween(from, to), expected) << from << " -> " << to;
        }
        for (const int32_t step : steps) {
            const int64_t later = PackedDateTime::AddSeconds(from, step);
            EXPECT_EQ(later, ToPacked(ToTime(from) + seconds(step))) << from << " + " << step;
            EXPECT_EQ(PackedDateTime::SecondsBetween(from, later), step) << from << " + " << step;
        }
    }
}

}  // namespace
