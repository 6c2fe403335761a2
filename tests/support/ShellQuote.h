#pragma once

#include <string>

// A text as one word of a shell command line, for the tests that start the game's binary.
inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
