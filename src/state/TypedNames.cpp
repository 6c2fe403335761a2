#include "state/TypedNames.h"

#include <algorithm>

#include "state/GameConstants.h"

namespace typed_names {

bool HoldsNoSeparator(std::string_view text) {
    const auto separator = [](std::string_view s) {
        return [s](char c) { return s.find(c) != std::string_view::npos; };
    };
    return std::none_of(text.begin(), text.end(), separator(GameConstants::SaveSeparator)) &&
           std::none_of(text.begin(), text.end(), separator(GameConstants::NetSeparator));
}

int CharCount(std::string_view text) {
    // Continuation bytes of UTF-8 are 10xxxxxx: every other byte starts a character.
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace typed_names
