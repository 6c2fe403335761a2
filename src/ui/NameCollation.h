#pragma once

#include <string>
#include <string_view>

// The order of place names in lists, by the language of the game.
//
// Latin letters compare without regard to accents or case first: accented
// letters count as their base letter (é as e, ä as a), ligatures as their
// letters (æ as ae, ß as ss). Only names equal at that level are ordered by
// their accents (the unaccented first), and then by case (lower case first).
// Spanish (language 3) keeps ñ a letter of its own, after n. Other scripts
// (the Japanese, Chinese and Korean names) compare by code point, which is
// the dictionary order of Hangul and of the kana. Names equal at every level
// compare equal; lists order those by their own rule (the airport index).
class NameCollation {
public:
    static constexpr int Spanish = 3;

    // Negative when a sorts before b, 0 when they are equal, positive after.
    static int Compare(std::string_view a, std::string_view b, int language);
    // A Latin letter in lower case, with its accent (the second level); other characters as they are.
    static char32_t LowerCase(char32_t c);
};
