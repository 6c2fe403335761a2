#include "state/NumberFormat.h"

#include <charconv>

#include "state/TextTable.h"

namespace {

constexpr std::string_view SignPrefix = "-";
constexpr std::string_view GroupSeparator = ",";
constexpr std::string_view PlainMoneyFormat = "${0}";
constexpr std::string_view ThousandsUnitFormat = "${0}K";
constexpr std::string_view MillionsUnitFormat = "${0}M";
constexpr std::string_view BillionsUnitFormat = "${0}B";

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
std::string Grouped(bool negative, uint64_t m) {
    uint64_t divisor = 1;
    while (m / divisor >= 1000) divisor *= 1000;
    std::string text = negative ? std::string(SignPrefix) : std::string();
    AppendDigits(text, m / divisor, 1);
    m %= divisor;
    for (divisor /= 1000; divisor >= 1; divisor /= 1000) {
        text += GroupSeparator;
        AppendDigits(text, m / divisor, 3);
        m %= divisor;
    }
    return text;
}

}  // namespace

std::string NumberFormat::FormatInt(int32_t value) { return Grouped(value < 0, Magnitude(value)); }

std::string NumberFormat::FormatLong(int64_t value) { return Grouped(value < 0, Magnitude(value)); }

std::string NumberFormat::FormatMoney(int64_t amount) {
    const uint64_t m = Magnitude(amount);
    const bool negative = amount < 0;
    if (m < 1'000'000'000ULL) return TextTable::Insert(PlainMoneyFormat, {Grouped(negative, m)});
    if (m < 1'000'000'000'000ULL) return TextTable::Insert(ThousandsUnitFormat, {Grouped(negative, m / 1'000ULL)});
    if (m < 1'000'000'000'000'000ULL)
        return TextTable::Insert(MillionsUnitFormat, {Grouped(negative, m / 1'000'000ULL)});
    return TextTable::Insert(BillionsUnitFormat, {Grouped(negative, m / 1'000'000'000ULL)});
}
