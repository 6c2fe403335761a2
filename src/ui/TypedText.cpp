#include "ui/TypedText.h"

#include "state/MessageIds.h"
#include "state/TypedNames.h"

int TypedText::EntryRefusal(std::string_view text) {
    if (typed_names::CharCount(text) < MinChars) return MessageId::TextTooShort;
    if (!typed_names::HoldsNoSeparator(text)) return MessageId::CharacterNotAllowed;
    return 0;
}
