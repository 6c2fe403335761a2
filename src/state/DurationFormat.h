#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A number of seconds as hours, minutes and seconds. Hours appear only from one hour on.
class DurationFormat {
public:
    // Hours (from 3600 s) followed by hourUnit, minutes followed by minuteUnit, then the seconds;
    // each number has at least two digits.
    static std::string Format(int64_t seconds, std::string_view hourUnit, std::string_view minuteUnit);
    static std::string FormatClock(int64_t seconds);         // 01:02:05, 02:05
    static std::string FormatWithUnits(int64_t seconds);     // 01h 02m 05
    static std::string FormatHoursMinutes(int64_t seconds);  // 1h 02m
};
