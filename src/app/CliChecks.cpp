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
