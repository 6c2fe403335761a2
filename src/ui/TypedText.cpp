#include "ui/TypedText.h"

#include "state/GameConstants.h"
#include "state/MessageIds.h"

bool TypedText::HasNoSeparatorChar(std::string_view text) {
    for (std::string_view separator : {GameConstants::SaveSeparator, GameConstants::NetSeparator})
        if (text.find_first_of(separator) != std::string_view::npos) return false;
    return true;
}

int TypedText::EntryRefusal(std::string_view text) {
    if (CharCount(text) < MinChars) return MessageId::TextTooShort;
    if (!HasNoSeparatorChar(text)) return MessageId::CharacterNotAllowed;
    return 0;
}

int TypedText::CharCount(std::string_view text) {
    int n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
