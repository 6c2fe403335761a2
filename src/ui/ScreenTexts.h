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
    // The table in the language the game is in (English before the game is set up), for a
    // prefab that sets its texts as it is built: a language chosen later rebuilds the scene.
    static TextTable ForGame(std::string_view prefix);
    // Load's table, parsed once while the asset stays the same: for the many
    // single texts that each show one entry.
    static const TextTable& Shared(std::string_view prefix, int language);
    // The entry of `key` in the shared table of the game's language.
    static const std::string& InGame(std::string_view prefix, std::string_view key);

    // A count in groups of three digits and the table's text of `key` after
    // it (" routes"), or of `key` + "_one" (" route") for exactly one when the
    // table has that key.
    static std::string Counted(const TextTable& table, int64_t count, std::string_view key);
};
