#pragma once

#include <CLI/CLI.hpp>
#include <limits>
#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

// Checks of command-line values whose refusals say what is wrong in words.
class CliChecks {
public:
    CliChecks() = delete;

    // A whole number in plain decimal from `least` to `most`, refused as
    // "x is not a number" or "200000 is out of range (0 to 100000)". The
    // option receives it in plain decimal, so "010" is ten, as it reads. The
    // help shows the range when `shown`.
    static CLI::Validator WholeNumber(long long least, long long most, bool shown = true);
    // Any number the option's type holds (the game checks the range itself).
    template <class T>
    static CLI::Validator WholeNumber() {
        return WholeNumber(std::numeric_limits<T>::min(), static_cast<long long>(std::numeric_limits<T>::max()), false);
    }

    // One of the words (in any case), refused as "x is not one of a, b, c";
    // the option receives the number the word stands for.
    static CLI::Validator OneOf(const std::vector<std::pair<std::string, int>>& words);

    // A window's size in points, WIDTHxHEIGHT, from MinWindow to MaxWindow each
    // way, refused as "800 is not a size (WIDTHxHEIGHT)" or "100x100 is out of
    // range (640x360 to 7680x4320)"; the option receives it as written.
    static constexpr std::pair<int, int> MinWindow{640, 360};
    static constexpr std::pair<int, int> MaxWindow{7680, 4320};
    static CLI::Validator WindowSize();
    // The width and height of a size WindowSize takes; nothing for any other text.
    static std::optional<std::pair<int, int>> ReadWindowSize(std::string_view text);
};
