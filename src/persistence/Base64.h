#pragma once

#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks): the save
// files' text and the mail attachments use it.
namespace Base64 {

std::string Encode(std::string_view bytes);
// False, with `out` unspecified, for text that is not whole padded Base64.
bool Decode(std::string_view text, std::string& out);

}  // namespace Base64
