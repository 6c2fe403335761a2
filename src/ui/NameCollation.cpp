#include "ui/NameCollation.h"

#include <vector>

#include "engine/Font.h"

namespace {

// The base letter of each code point U+00C0..U+017F, lower case; '*' marks a
// sign that is no letter (× ÷), which keeps its own place, or a ligature.
constexpr std::u32string_view LatinBases =
    U"aaaaaa*ceeeeiiiidnooooo*ouuuuy**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y"
    U"aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
    U"lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// Ligatures, capital and small, and the two letters each stands for.
struct Ligature {
    char32_t capital, small, first, second;
};
constexpr Ligature Ligatures[] = {
    {0xC6, 0xE6, U'a', U'e'},   {0xDE, 0xFE, U't', U'h'},   {0xDF, 0xDF, U's', U's'},
    {0x132, 0x133, U'i', U'j'}, {0x152, 0x153, U'o', U'e'},
};

// The first level: a code point's letters, lower case and without accent,
// each weighed twice its code so that Spanish ñ fits between n and o.
void PrimaryWeights(char32_t c, int language, std::vector<char32_t>& out) {
    auto add = [&](char32_t letter) { out.push_back(letter * 2); };
    if (c >= U'A' && c <= U'Z') return add(c - U'A' + U'a');
    if (c < 0xC0 || c > 0x17F) return add(c);
    if (language == NameCollation::Spanish && (c == 0xD1 || c == 0xF1)) return out.push_back(U'n' * 2 + 1);
    for (const Ligature& l : Ligatures)
        if (c == l.capital || c == l.small) return add(l.first), add(l.second);
    const char32_t base = LatinBases[c - 0xC0];
    add(base == U'*' ? c : base);
}

}  // namespace

char32_t NameCollation::LowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;  // Ÿ
    if (c < 0x100 || c > 0x17E || c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149) return c;
    // Latin Extended-A pairs capital and small letters as even and odd code
    // points, but the runs U+0139..U+0148 and U+0179..U+017E start odd.
    const bool oddFirst = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    return (c % 2 == 1) == oddFirst ? c + 1 : c;
}

namespace {

template <class Key>
int CompareBy(const std::u32string& a, const std::u32string& b, Key key) {
    std::vector<char32_t> ka, kb;
    for (char32_t c : a) key(c, ka);
    for (char32_t c : b) key(c, kb);
    if (ka < kb) return -1;
    if (kb < ka) return 1;
    return 0;
}

}  // namespace

int NameCollation::Compare(std::string_view a, std::string_view b, int language) {
    const std::u32string ua = engine::DecodeUtf8(a), ub = engine::DecodeUtf8(b);
    if (const int c = CompareBy(ua, ub, [&](char32_t ch, auto& out) { PrimaryWeights(ch, language, out); })) return c;
    if (const int c = CompareBy(ua, ub, [](char32_t ch, auto& out) { out.push_back(LowerCase(ch)); })) return c;
    // Case: a small letter before its capital.
    return CompareBy(ua, ub, [](char32_t ch, auto& out) { out.push_back(LowerCase(ch) != ch ? 1 : 0); });
}
