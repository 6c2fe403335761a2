#pragma once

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
};
