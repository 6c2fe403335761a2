#include "engine/Font.h"

#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/Render.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;

// What is kept of the backend's font: its glyphs' bitmaps, packed into
// pages, and the measures asked of it, by style, size and code points packed
// into one key (see Kept).
struct Atlas {
    std::vector<std::shared_ptr<Texture2D>> pages;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::map<std::tuple<int, int, char32_t>, std::unique_ptr<AtlasGlyph>> glyphs;  // nullptr: nothing to draw
    std::unordered_map<std::uint64_t, FontMetrics> metrics;
    std::unordered_map<std::uint64_t, int> advances;
    std::unordered_map<std::uint64_t, int> kernings;

    void Clear() {
        pages.clear();
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
        metrics.clear();
        advances.clear();
        kernings.clear();
    }

    // Shelf packing with a pixel of padding; a new page when this one is full.
    bool Reserve(int w, int h, int& x, int& y) {
        if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
        if (pages.empty()) NewPage();
        if (shelfX + w + 2 > kPageSize) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (shelfY + h + 2 > kPageSize) NewPage();
        x = shelfX + 1;
        y = shelfY + 1;
        shelfX += w + 2;
        if (h + 2 > shelfHeight) shelfHeight = h + 2;
        return true;
    }
    void NewPage() {
        auto page = std::make_shared<Texture2D>(kPageSize, kPageSize);
        // White everywhere: the glyph's coverage lives in the alpha channel.
        auto& px = page->pixels();
        for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255, px[i + 3] = 0;
        pages.push_back(std::move(page));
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
    if (pixelSize < 0 || pixelSize >= 4096) return ask();
    const std::uint64_t key =
        static_cast<std::uint64_t>(style == FontStyle::Bold) | static_cast<std::uint64_t>(pixelSize) << 1 |
        static_cast<std::uint64_t>(a & 0x1FFFFF) << 13 | static_cast<std::uint64_t>(b & 0x1FFFFF) << 34;
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    return kept.emplace(key, ask()).first->second;
}

std::unique_ptr<TextBackend>& Backend() {
    static std::unique_ptr<TextBackend> backend = std::make_unique<NullTextBackend>();
    return backend;
}

bool IsOneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

FontMetrics NullTextBackend::Metrics(FontStyle, int px) {
    FontMetrics m;
    m.ascent = static_cast<int>(std::lround(px * 0.93));
    m.descent = static_cast<int>(std::lround(px * 0.24));
    m.lineSkip = m.ascent + m.descent;
    return m;
}

int NullTextBackend::Advance(FontStyle style, int px, char32_t c) {
    double em = 0.60;
    if (c == U' ')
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
    TheAtlas().Clear();
}

TextBackend& Fonts::backend() { return *Backend(); }

FontMetrics Fonts::Metrics(FontStyle style, int px) {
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
    if (backend().Rasterize(style, px, c, image) && image.width > 0 && image.height > 0 &&
        image.alpha.size() >= static_cast<size_t>(image.width * image.height) &&
        atlas.Reserve(image.width, image.height, x, y)) {
        Texture2D& page = *atlas.pages.back();
        auto& pixels = page.pixels();
        for (int row = 0; row < image.height; ++row)
            for (int col = 0; col < image.width; ++col)
                pixels[(static_cast<size_t>(y + row) * kPageSize + static_cast<size_t>(x + col)) * 4 + 3] =
                    image.alpha[static_cast<size_t>(row * image.width + col)];
        page.Apply();
        entry = std::make_unique<AtlasGlyph>();
        entry->page = atlas.pages.back();
        entry->uv = Rect(static_cast<float>(x) / kPageSize, static_cast<float>(y) / kPageSize,
                         static_cast<float>(image.width) / kPageSize, static_cast<float>(image.height) / kPageSize);
        entry->offsetX = image.offsetX;
        entry->offsetY = image.offsetY;
        entry->width = image.width;
        entry->height = image.height;
    }
    const AtlasGlyph* raw = entry.get();
    atlas.glyphs[key] = std::move(entry);
    return raw;
}

int Fonts::atlasPageCount() { return static_cast<int>(TheAtlas().pages.size()); }

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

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
