#pragma once

#include <cstdint>

// Wall-clock date-times packed into one integer whose decimal digits read yyyymmddhhmmss,
// with Gregorian leap years. The game calendar counts whole months and does not use these.
class PackedDateTime {
public:
    // 31, 30, or 28/29 for February; 0 for a month outside 1..12.
    static int32_t DaysInMonth(int32_t month, int32_t year);
    // The date-time that many seconds later. Meant for non-negative seconds: it never borrows
    // backwards.
    static int64_t AddSeconds(int64_t value, int32_t seconds);
    // Seconds from `from` to `to`; negative when `to` is the earlier one.
    static int64_t SecondsBetween(int64_t from, int64_t to);
};
