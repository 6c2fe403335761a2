#pragma once

#include <string_view>

// How a language writes a number: the mark between groups of three digits and
// the decimal mark (1,234.5 in English, 1.234,5 in German, 1 234,5 in French
// with a narrow no-break space). The figures the game formats follow the
// language its texts are in.
struct NumberSeparators {
    std::string_view group;
    std::string_view decimal;

    // The marks of the language; English for a number outside the languages.
    static NumberSeparators Of(int language);
    // The marks of the language the texts were last loaded in.
    static NumberSeparators Current();
    static void Use(int language);
};
