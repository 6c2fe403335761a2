#pragma once

#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, padded with '=' to a multiple of four).
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::string_view bytes);
    // False, with `out` cleared or partial, when the text is not Base64.
    static bool Decode(std::string_view text, std::string& out);
    // Only characters of the alphabet and trailing padding, in whole groups of four.
    static bool IsBase64(std::string_view text);
};
