#pragma once

#include <string_view>

// What every name a player types (the airline's, an airport's and its code)
// is held to before it is kept. Saves join their fields with the save
// separator, server traffic with the network separator, neither escaped: a
// name holding a character of either would split into extra fields where it
// is saved or sent.
namespace typed_names {

// True when no character of the text occurs in either separator (an empty text too).
bool HoldsNoSeparator(std::string_view text);

// Length in characters (UTF-8 code points), so that a name in any script
// counts what the player sees.
int CharCount(std::string_view text);

}  // namespace typed_names
