#include "state/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "state/NumberSeparators.h"
#include "state/TextTable.h"

namespace {

constexpr std::string_view SignPrefix = "-";
constexpr std::string_view MoneyFormat = "${0}";
// The units a money total is shortened to, by their size in thousands of dollars.
struct MoneyUnit {
    uint64_t thousands;
    std::string_view format;
};
constexpr MoneyUnit MoneyUnits[] = {{1'000'000'000, "${0}T"}, {1'000'000, "${0}B"}, {1'000, "${0}M"}, {1, "${0}K"}};

// The magnitude as an unsigned figure, so that the most negative value has one too.
uint64_t Magnitude(int64_t value) {
    return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

void AppendDigits(std::string& out, uint64_t value, int minWidth) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const int width = static_cast<int>(end - buffer);
    if (width < minWidth) out.append(static_cast<std::size_t>(minWidth - width), '0');
    out.append(buffer, end);
}

// The first group in plain digits, every later group as exactly three digits after the
// separator. Every group is written: a figure never shows more than three digits in a row.
std::string Grouped(uint64_t m) {
    uint64_t divisor = 1;
    while (m / divisor >= 1000) divisor *= 1000;
    std::string text;
    AppendDigits(text, m / divisor, 1);
    m %= divisor;
    for (divisor /= 1000; divisor >= 1; divisor /= 1000) {
        text += NumberSeparators::Current().group;
        AppendDigits(text, m / divisor, 3);
        m %= divisor;
    }
    return text;
}

std::string Signed(bool negative, std::string_view format, std::string digits) {
    std::string text;
    if (negative) text.append(SignPrefix);
    text.append(TextTable::Insert(format, {std::move(digits)}));
    return text;
}

std::string SignedCount(bool negative, uint64_t m) {
    std::string text;
    if (negative) text.append(SignPrefix);
    text.append(Grouped(m));
    return text;
}

// Whole units and, below a hundred of them, the first decimal when it is not 0.
std::string InUnit(uint64_t m, uint64_t unit) {
    const uint64_t whole = m / unit;
    std::string text = Grouped(whole);
    const uint64_t tenths = unit >= 10 ? (m % unit) / (unit / 10) : 0;
    if (whole < 100 && tenths != 0) {
        text += NumberSeparators::Current().decimal;
        AppendDigits(text, tenths, 1);
    }
    return text;
}

std::string WithCents(bool negative, uint64_t cents) {
    std::string digits = Grouped(cents / 100);
    digits += NumberSeparators::Current().decimal;
    AppendDigits(digits, cents % 100, 2);
    return Signed(negative, MoneyFormat, std::move(digits));
}

}  // namespace

std::string NumberFormat::FormatInt(int32_t value) { return SignedCount(value < 0, Magnitude(value)); }

std::string NumberFormat::FormatLong(int64_t value) { return SignedCount(value < 0, Magnitude(value)); }

std::string NumberFormat::FormatMoney(int64_t thousands) {
    const uint64_t m = Magnitude(thousands);
    if (m == 0) return Signed(false, MoneyFormat, "0");
    for (const MoneyUnit& u : MoneyUnits)
        if (m >= u.thousands) return Signed(thousands < 0, u.format, InUnit(m, u.thousands));
    return {};  // not reached: every magnitude from 1 on has a unit
}

std::string NumberFormat::FormatMoneyPrice(double thousands) {
    if (!std::isfinite(thousands)) thousands = 0;
    const double m = std::fabs(thousands);
    if (m >= 1000) {
        constexpr double most = static_cast<double>(std::numeric_limits<int64_t>::max());
        return FormatMoney(static_cast<int64_t>(std::clamp(thousands, -most, most)));
    }
    const auto tenths = static_cast<uint64_t>(m * 10);
    if (tenths == 0) return FormatMoney(0);
    std::string digits = Grouped(tenths / 10);
    if (tenths % 10 != 0) {
        digits += NumberSeparators::Current().decimal;
        AppendDigits(digits, tenths % 10, 1);
    }
    return Signed(thousands < 0, MoneyUnits[3].format, std::move(digits));
}

std::string NumberFormat::FormatDollars(int64_t dollars) {
    return Signed(dollars < 0, MoneyFormat, Grouped(Magnitude(dollars)));
}

std::string NumberFormat::FormatCents(double dollars) {
    if (!std::isfinite(dollars)) dollars = 0;
    constexpr double most = 1e15;
    const double cents = std::round(std::min(std::fabs(dollars), most) * 100);
    return WithCents(dollars < 0 && cents > 0, static_cast<uint64_t>(cents));
}
