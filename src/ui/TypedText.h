#pragma once

#include <string_view>

#include "state/MessageIds.h"

// The checks every text a player types passes before it is kept. Saves join
// their fields with the save separator and server traffic and record files
// with the network separator, neither escaped: a typed text holding a
// character of either would split into extra fields where it is stored or
// sent, so such a text is refused (MessageId::CharacterNotAllowed) wherever
// it is typed.
class TypedText {
public:
    // The company folder's screens still name the separator refusal so.
    static constexpr int SeparatorMessage = MessageId::CharacterNotAllowed;
    // The fewest characters a text of the text-entry dialog holds.
    static constexpr int MinChars = 3;
    // The most characters a typed name holds (the entry fields stop there).
    static constexpr int MaxChars = 24;

    // True when no character of text occurs in the save separator or in the
    // network separator; an empty text gives true.
    static bool HasNoSeparatorChar(std::string_view text);
    // The refusal of a text of the text-entry dialog, 0 when it may be sent:
    // too short (MessageId::TextTooShort), then a separator character
    // (MessageId::CharacterNotAllowed).
    static int EntryRefusal(std::string_view text);
    // Length in characters (UTF-8 code points), so that a name in any script
    // counts what the player sees.
    static int CharCount(std::string_view text);
};
