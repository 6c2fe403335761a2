/*
 * Measures glyphs and places their bitmaps for drawing. Fonts passes questions to the installed
 * backend and keeps the answers: measures in tables, bitmaps packed into the pages of an atlas.
 * Glyph rasterises a code point, has Reserve find room on the last page, copies the coverage there
 * and returns a pointer to an entry the atlas owns. Backend and atlas are shared by the whole
 * program, so installing another backend drops all that was kept. FontChain is itself a backend
 * that chooses a face for each code point, and the functions at the end convert between UTF-8 and
 * code points.
 */
#include "engine/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/Render.h"

namespace engine {

namespace {

// Heights double from 128 to 256, 512 and 1024 rows, so a page grows at most three times; the
// width stays fixed, which lets Grow copy the pixels in one run.
constexpr int kPageWidth = 1024;
constexpr int kFirstPageHeight = 128;
constexpr int kFullPageHeight = 1024;

// Four bytes a pixel: a first page takes 512 KB and a full one 4 MB. Given a row number, it is
// also the offset of that row's first byte, as Blank uses it.
std::size_t PageBytes(int height) { return static_cast<std::size_t>(kPageWidth) * static_cast<std::size_t>(height) * 4; }

// White from the row down: the glyphs' coverage lives in the alpha channel.
void Blank(Texture2D& page, int fromRow) {
    auto& px = page.pixels();
    for (size_t i = PageBytes(fromRow); i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255, px[i + 3] = 0;
}

// What is kept of the backend's font: its glyphs' bitmaps, packed into
// pages within the memory budget, and the measures asked of it, by style,
// size and code points packed into one key (see Kept).
struct Atlas {
    std::vector<std::shared_ptr<Texture2D>> pages;
    // The free spot on the last page: the shelf's next free column, its top row, and the height of
    // its tallest glyph with padding. Earlier pages get no more glyphs.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::map<std::tuple<int, int, char32_t>, std::unique_ptr<AtlasGlyph>> glyphs;  // nullptr: nothing to draw
    // The glyphs of the last emptying, freed at the next one.
    std::vector<std::unique_ptr<AtlasGlyph>> retired;
    std::unordered_map<std::uint64_t, FontMetrics> metrics;
    std::unordered_map<std::uint64_t, int> advances;
    std::unordered_map<std::uint64_t, int> kernings;

    // Empty moves the current glyphs into retired, so retired is cleared after it. Unlike a plain
    // emptying, this ends every glyph pointer handed out before.
    void Clear() {
        Empty();
        retired.clear();
        metrics.clear();
        advances.clear();
        kernings.clear();
    }

    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const auto& page : pages) bytes += PageBytes(page->height());
        return bytes;
    }

    // Shelf packing with a pixel of padding, on the last page: it grows, then
    // another page opens, then, past the budget, the atlas starts again.
    bool Reserve(int w, int h, int& x, int& y) {
        // Refused before the loop below, which could never make room for a glyph taller than a
        // full page. With the padding, the largest bitmap is 1022 by 1022.
        if (w + 2 > kPageWidth || h + 2 > kFullPageHeight) return false;
        if (pages.empty()) NewPage();
        if (shelfX + w + 2 > kPageWidth) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        // One growth may not be enough: a glyph 300 rows high on a fresh page needs 302, so the
        // page goes from 128 to 256 and then to 512.
        while (shelfY + h + 2 > pages.back()->height()) {
            const int height = pages.back()->height();
            // Doubling a page adds as many bytes as it already has, so that is what must still fit
            // in the budget.
            if (height < kFullPageHeight && Bytes() + PageBytes(height) <= Fonts::AtlasBudgetBytes) {
                Grow();
            } else if (Bytes() + PageBytes(kFirstPageHeight) <= Fonts::AtlasBudgetBytes) {
                NewPage();
            } else {
                // Empty leaves no page at all, and the loop's condition reads the last one, so a
                // new page must follow at once.
                Empty();
                NewPage();
            }
        }
        // The glyph sits one pixel inside its reserved cell, which leaves a blank pixel on each
        // side and two between neighbours.
        x = shelfX + 1;
        y = shelfY + 1;
        shelfX += w + 2;
        if (h + 2 > shelfHeight) shelfHeight = h + 2;
        return true;
    }
    void NewPage() {
        auto page = std::make_shared<Texture2D>(kPageWidth, kFirstPageHeight);
        Blank(*page, 0);
        pages.push_back(std::move(page));
        shelfX = shelfY = shelfHeight = 0;
    }
    // The last page copied into one twice as high. Its glyphs move to the
    // copy; what was drawn with the old page keeps it and its coordinates.
    void Grow() {
        const std::shared_ptr<Texture2D> old = pages.back();
        const int height = old->height();
        auto page = std::make_shared<Texture2D>(kPageWidth, height * 2);
        // Rows are equally wide in both pages, so the old pixels are exactly the start of the new
        // ones and each glyph keeps its row and column.
        std::copy(old->pixels().begin(), old->pixels().end(), page->pixels().begin());
        Blank(*page, height);
        for (auto& [key, glyph] : glyphs)
            if (glyph && glyph->page == old) {
                glyph->page = page;
                // The same row is half as far down a page twice as high: row 64 of 128 is at 0.5,
                // and of 256 at 0.25. The x values stay, as the width does.
                glyph->uv = Rect(glyph->uv.x, glyph->uv.y * 0.5f, glyph->uv.width, glyph->uv.height * 0.5f);
            }
        pages.back() = std::move(page);
    }
    // The glyphs retired last time are freed first, then the current ones take their place. Moving
    // the unique_ptr keeps each glyph's address, and its shared page stays alive with it although
    // pages is cleared.
    void Empty() {
        retired.clear();
        for (auto& [key, glyph] : glyphs)
            if (glyph) retired.push_back(std::move(glyph));
        glyphs.clear();
        pages.clear();
        shelfX = shelfY = shelfHeight = 0;
    }
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

// The measure kept for the style, size and code points, or the backend's
// answer, kept from now on; sizes past 4095 pixels are not kept.
template <typename Value, typename Ask>
Value Kept(std::unordered_map<std::uint64_t, Value>& kept, FontStyle style, int pixelSize, char32_t a, char32_t b,
           Ask ask) {
    // The key has twelve bits for the size, so a larger one would run into the bits of the first
    // code point.
    if (pixelSize < 0 || pixelSize >= 4096) return ask();
    // Bit 0 is the style, bits 1 to 12 the size, 13 to 33 the first code point and 34 to 54 the
    // second. Bold at 20 pixels with U+0041 gives 1 + 40 + 532480 = 532521.
    const std::uint64_t key =
        static_cast<std::uint64_t>(style == FontStyle::Bold) | static_cast<std::uint64_t>(pixelSize) << 1 |
        static_cast<std::uint64_t>(a & 0x1FFFFF) << 13 | static_cast<std::uint64_t>(b & 0x1FFFFF) << 34;
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    return kept.emplace(key, ask()).first->second;
}

// Holds a backend from the first call on, and SetBackend puts a null backend in place of nullptr,
// so callers can dereference it without a check.
std::unique_ptr<TextBackend>& Backend() {
    static std::unique_ptr<TextBackend> backend = std::make_unique<NullTextBackend>();
    return backend;
}

bool IsOneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

// The line skip adds the rounded parts, so that lines fit them exactly: at 20 pixels 19 + 5 = 24,
// where rounding 23.4 would give 23.
FontMetrics NullTextBackend::Metrics(FontStyle, int px) {
    FontMetrics m;
    m.ascent = static_cast<int>(std::lround(px * 0.93));
    m.descent = static_cast<int>(std::lround(px * 0.24));
    m.lineSkip = m.ascent + m.descent;
    return m;
}

namespace {

// Han, kana, Hangul and the full-width forms: a whole em each.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

}  // namespace

int NullTextBackend::Advance(FontStyle style, int px, char32_t c) {
    double em = 0.60;
    if (IsWide(c))
        em = 1.0;
    else if (c == U' ')
        em = 0.32;
    else if (c >= U'0' && c <= U'9')
        em = 0.64;
    else if (IsOneOf(c, U"iljItf.,:;'!|()[]"))
        em = 0.30;
    else if (IsOneOf(c, U"mwMW%"))
        em = 0.90;
    else if (c >= U'A' && c <= U'Z')
        em = 0.70;
    if (style == FontStyle::Bold) em *= 1.08;
    return static_cast<int>(std::lround(px * em));
}

void Fonts::SetBackend(std::unique_ptr<TextBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_unique<NullTextBackend>();
    // Measures and bitmaps of the former backend would be wrong for the new one. Glyph pointers
    // obtained earlier must not be used after this.
    TheAtlas().Clear();
}

TextBackend& Fonts::backend() { return *Backend(); }

FontMetrics Fonts::Metrics(FontStyle style, int px) {
    // Each kind of measure has its own table, so the zeros that fill the unused code points here
    // cannot clash with the keys of advances or kernings.
    return Kept(TheAtlas().metrics, style, px, 0, 0, [&] { return backend().Metrics(style, px); });
}

int Fonts::Advance(FontStyle style, int px, char32_t c) {
    return Kept(TheAtlas().advances, style, px, c, 0, [&] { return backend().Advance(style, px, c); });
}

int Fonts::Kerning(FontStyle style, int px, char32_t left, char32_t right) {
    return Kept(TheAtlas().kernings, style, px, left, right, [&] { return backend().Kerning(style, px, left, right); });
}

const AtlasGlyph* Fonts::Glyph(FontStyle style, int px, char32_t c) {
    Atlas& atlas = TheAtlas();
    const auto key = std::make_tuple(static_cast<int>(style), px, c);
    if (auto it = atlas.glyphs.find(key); it != atlas.glyphs.end()) return it->second.get();
    GlyphImage image;
    std::unique_ptr<AtlasGlyph> entry;
    int x = 0, y = 0;
    // Reserve comes last because it takes up room, which only a usable bitmap should do. It may
    // also empty the atlas, so no iterator into glyphs is held across it.
    if (backend().Rasterize(style, px, c, image) && image.width > 0 && image.height > 0 &&
        image.alpha.size() >= static_cast<size_t>(image.width * image.height) &&
        atlas.Reserve(image.width, image.height, x, y)) {
        Texture2D& page = *atlas.pages.back();
        auto& pixels = page.pixels();
        // Only the alpha byte, the fourth of each pixel, is written; the colour stays the white
        // that Blank set.
        for (int row = 0; row < image.height; ++row)
            for (int col = 0; col < image.width; ++col)
                pixels[(static_cast<size_t>(y + row) * kPageWidth + static_cast<size_t>(x + col)) * 4 + 3] =
                    image.alpha[static_cast<size_t>(row * image.width + col)];
        page.Apply();
        // The height is read after Reserve, which may have grown the page; a height from before
        // would give wrong coordinates.
        const auto width = static_cast<float>(kPageWidth), height = static_cast<float>(page.height());
        entry = std::make_unique<AtlasGlyph>();
        entry->page = atlas.pages.back();
        entry->uv = Rect(static_cast<float>(x) / width, static_cast<float>(y) / height,
                         static_cast<float>(image.width) / width, static_cast<float>(image.height) / height);
        entry->offsetX = image.offsetX;
        entry->offsetY = image.offsetY;
        entry->width = image.width;
        entry->height = image.height;
    }
    const AtlasGlyph* raw = entry.get();
    // An empty entry is stored as well, so a space is not rasterised again at every use, until the
    // atlas is next emptied.
    atlas.glyphs[key] = std::move(entry);
    return raw;
}

int Fonts::atlasPageCount() { return static_cast<int>(TheAtlas().pages.size()); }

std::size_t Fonts::atlasBytes() { return TheAtlas().Bytes(); }

FontChain::FontChain(std::vector<std::unique_ptr<TextBackend>> faces) : faces_(std::move(faces)) {
    // There is at least one face from here on, which Metrics and the fallback to face 0 in FaceOf
    // rely on.
    if (faces_.empty()) faces_.push_back(std::make_unique<NullTextBackend>());
}

// The choice is kept by style and code point without the size, so a code point comes from the same
// face at all sizes. The style sits at bit 32, just above the code point's 32 bits.
std::size_t FontChain::FaceOf(FontStyle style, char32_t c) {
    const std::uint64_t key = static_cast<std::uint64_t>(style == FontStyle::Bold) << 32 | c;
    if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
    std::size_t face = 0;
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->HasGlyph(style, c)) {
            face = i;
            break;
        }
    return chosen_.emplace(key, face).first->second;
}

FontMetrics FontChain::Metrics(FontStyle style, int px) { return faces_.front()->Metrics(style, px); }

int FontChain::Advance(FontStyle style, int px, char32_t c) { return faces_[FaceOf(style, c)]->Advance(style, px, c); }

int FontChain::Kerning(FontStyle style, int px, char32_t left, char32_t right) {
    const std::size_t face = FaceOf(style, left);
    return face == FaceOf(style, right) ? faces_[face]->Kerning(style, px, left, right) : 0;
}

bool FontChain::HasGlyph(FontStyle style, char32_t c) {
    // When no face has the glyph, FaceOf gives face 0, which then answers false; so a chain can
    // itself be a face of another chain.
    return faces_[FaceOf(style, c)]->HasGlyph(style, c);
}

bool FontChain::Rasterize(FontStyle style, int px, char32_t c, GlyphImage& out) {
    return faces_[FaceOf(style, c)]->Rasterize(style, px, c, out);
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell the length; 0 marks a byte that cannot start a sequence,
        // such as a continuation byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end gives one U+FFFD for each byte left: E2 82 alone becomes
        // two.
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte's payload bits, to which each continuation byte adds six: E2 82 AC goes
        // 0x2, 0x82, 0x20AC.
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a good character right after it survives: C3 41
            // reads as U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// The limits are what one, two and three bytes can carry: 7, 11 and 16 bits. U+20AC takes three
// and becomes E2 82 AC, which DecodeUtf8 turns back into the same code point.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
