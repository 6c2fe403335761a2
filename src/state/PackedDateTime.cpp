#include "state/PackedDateTime.h"

namespace {

struct Fields {
    int64_t year, month, day, hour, minute, second;
};

Fields Unpack(int64_t v) {
    return {v / 10'000'000'000,
            v % 10'000'000'000 / 100'000'000,
            v % 100'000'000 / 1'000'000,
            v % 1'000'000 / 10'000,
            v % 10'000 / 100,
            v % 100};
}

int64_t Pack(const Fields& f) {
    return f.year * 10'000'000'000 + f.month * 100'000'000 + f.day * 1'000'000 + f.hour * 10'000 + f.minute * 100 +
           f.second;
}

bool IsLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int64_t DaysInMonth64(int64_t month, int64_t year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return IsLeapYear(year) ? 29 : 28;
        default:
            return 0;
    }
}

int64_t DayOfYear(const Fields& f) {
    int64_t days = f.day;
    for (int64_t month = 1; month < f.month && month <= 12; ++month) days += DaysInMonth64(month, f.year);
    return days;
}

}  // namespace

int32_t PackedDateTime::DaysInMonth(int32_t month, int32_t year) {
    return static_cast<int32_t>(DaysInMonth64(month, year));
}

int64_t PackedDateTime::AddSeconds(int64_t value, int32_t seconds) {
    Fields f = Unpack(value);
    // Carried in 64 bits: a second field plus a large count must not wrap.
    const int64_t s = f.second + seconds;
    const int64_t m = f.minute + s / 60;
    const int64_t h = f.hour + m / 60;
    int64_t d = f.day + h / 24;
    while (d > DaysInMonth64(f.month, f.year)) {
        d -= DaysInMonth64(f.month, f.year);
        if (++f.month > 12) {
            f.month = 1;
            ++f.year;
        }
    }
    f.day = d;
    f.hour = h % 24;
    f.minute = m % 60;
    f.second = s % 60;
    return Pack(f);
}

int64_t PackedDateTime::SecondsBetween(int64_t from, int64_t to) {
    const bool backwards = to < from;
    const Fields lo = Unpack(backwards ? to : from);
    const Fields hi = Unpack(backwards ? from : to);

    // Seconds, minutes and hours with borrowing; a borrow out of the hours takes one day.
    int64_t seconds = hi.second - lo.second;
    int64_t minutes = hi.minute - lo.minute;
    int64_t hours = hi.hour - lo.hour;
    int64_t borrowedDay = 0;
    if (seconds < 0) {
        seconds += 60;
        --minutes;
    }
    if (minutes < 0) {
        minutes += 60;
        --hours;
    }
    if (hours < 0) {
        hours += 24;
        borrowedDay = 1;
    }

    const int64_t dayOfYearLo = DayOfYear(lo);
    const int64_t dayOfYearHi = DayOfYear(hi) - borrowedDay;
    int64_t days;
    if (lo.year == hi.year) {
        days = dayOfYearHi - dayOfYearLo;
    } else {
        days = (IsLeapYear(lo.year) ? 366 : 365) - dayOfYearLo + dayOfYearHi;
        for (int64_t year = lo.year + 1; year < hi.year; ++year) days += IsLeapYear(year) ? 366 : 365;
    }
    const int64_t result = days * 86400 + hours * 3600 + minutes * 60 + seconds;
    return backwards ? -result : result;
}
