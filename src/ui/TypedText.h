#pragma once

#include <string_view>

#include "state/MessageIds.h"

// The limits of the text-entry dialog's texts. What every typed text is held
// to (no separator character, its length in characters) is state/TypedNames.
class TypedText {
public:
    // The fewest characters a text of the text-entry dialog holds.
    static constexpr int MinChars = 3;
    // The most characters a typed name holds (the entry fields stop there).
    static constexpr int MaxChars = 24;

    // The refusal of a text of the text-entry dialog, 0 when it may be sent:
    // too short (MessageId::TextTooShort), then a separator character
    // (MessageId::CharacterNotAllowed).
    static int EntryRefusal(std::string_view text);
};
