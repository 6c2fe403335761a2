#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/TextTable.h"

// The string table of a screen: the element named by the screen's prefix and
// the language number in the general texts, or the English one (language 0)
// when the language has none; an empty table, logged, when neither exists, so
// the screen shows blanks rather than failing.
class ScreenTexts {
public:
    static constexpr std::string_view Asset = "strings/texts";

    static TextTable Load(std::string_view prefix, int language);

    // A count in groups of three digits and the table's text of `key` after
    // it (" routes"), or of `key` + "_one" (" route") for exactly one when the
    // table has that key.
    static std::string Counted(const TextTable& table, int64_t count, std::string_view key);
};
