#pragma once

#include <CLI/CLI.hpp>
#include <limits>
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
};
