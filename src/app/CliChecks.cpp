#include "app/CliChecks.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

CLI::Validator CliChecks::WholeNumber(long long least, long long most, bool shown) {
    auto check = [least, most](std::string& value) -> std::string {
        long long number = 0;
        const char* end = value.data() + value.size();
        const auto [at, error] = std::from_chars(value.data(), end, number);
        if (error == std::errc::invalid_argument || at != end || value.empty())
            return fmt::format("{} is not a number", value);
        if (error == std::errc::result_out_of_range || number < least || number > most)
            return fmt::format("{} is out of range ({} to {})", value, least, most);
        value = std::to_string(number);
        return {};
    };
    return CLI::Validator(check, shown ? fmt::format("{} to {}", least, most) : std::string());
}

CLI::Validator CliChecks::OneOf(const std::vector<std::pair<std::string, int>>& words) {
    auto check = [words](std::string& value) -> std::string {
        std::string names;
        for (const auto& [word, number] : words) {
            if (CLI::detail::to_lower(value) == word) {
                value = std::to_string(number);
                return {};
            }
            names += (names.empty() ? "" : ", ") + word;
        }
        return fmt::format("{} is not one of {}", value, names);
    };
    return CLI::Validator(check, "");
}

std::optional<std::pair<int, int>> CliChecks::ReadWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto whole = [](std::string_view part) -> std::optional<int> {
        int number = 0;
        const char* end = part.data() + part.size();
        const auto [at, error] = std::from_chars(part.data(), end, number);
        if (part.empty() || error != std::errc() || at != end) return std::nullopt;
        return number;
    };
    const auto width = whole(text.substr(0, x));
    const auto height = whole(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

CLI::Validator CliChecks::WindowSize() {
    auto check = [](std::string& value) -> std::string {
        const auto size = ReadWindowSize(value);
        if (!size) return fmt::format("{} is not a size (WIDTHxHEIGHT)", value);
        if (size->first < MinWindow.first || size->second < MinWindow.second || size->first > MaxWindow.first ||
            size->second > MaxWindow.second)
            return fmt::format("{} is out of range ({}x{} to {}x{})", value, MinWindow.first, MinWindow.second,
                               MaxWindow.first, MaxWindow.second);
        return {};
    };
    return CLI::Validator(check, "WIDTHxHEIGHT");
}
