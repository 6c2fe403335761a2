#include "state/DurationFormat.h"

#include <charconv>

#include "state/TextTable.h"

namespace {

constexpr std::string_view PartFormat = "{0}{1}{2}";
constexpr std::string_view ClockSeparator = ":";
constexpr std::string_view HourText = "h ";
constexpr std::string_view MinuteText = "m ";
constexpr std::string_view HoursMinutesFormat = "{0}h {1}m";

std::string Number(int64_t value, int minWidth) {
    const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    const int width = static_cast<int>(end - buffer);
    std::string text = value < 0 ? "-" : "";
    if (width < minWidth) text.append(static_cast<std::size_t>(minWidth - width), '0');
    text.append(buffer, end);
    return text;
}

std::string TwoDigits(int64_t value) { return Number(value, 2); }

}  // namespace

std::string DurationFormat::Format(int64_t seconds, std::string_view hourUnit, std::string_view minuteUnit) {
    std::string text;
    if (seconds >= 3600) text = TextTable::Insert(PartFormat, {text, TwoDigits(seconds / 3600), hourUnit});
    text = TextTable::Insert(PartFormat, {text, TwoDigits(seconds % 3600 / 60), minuteUnit});
    return text + TwoDigits(seconds % 3600 % 60);
}

std::string DurationFormat::FormatClock(int64_t seconds) { return Format(seconds, ClockSeparator, ClockSeparator); }

std::string DurationFormat::FormatWithUnits(int64_t seconds) { return Format(seconds, HourText, MinuteText); }

std::string DurationFormat::FormatHoursMinutes(int64_t seconds) {
    return TextTable::Insert(HoursMinutesFormat, {Number(seconds / 3600, 1), TwoDigits(seconds % 3600 / 60)});
}
