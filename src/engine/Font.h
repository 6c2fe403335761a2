#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture2D;

enum class FontStyle { Normal, Bold };

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int lineSkip = 0;  // baseline to baseline
};

// A glyph's coverage bitmap; offsetX is from the pen position, offsetY is the
// bitmap's top row above the baseline.
struct GlyphImage {
    int offsetX = 0, offsetY = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

// Measures and draws glyphs at a size in whole pixels. The null backend of
// headless runs has fixed, approximate widths (no bitmaps) so that layout and
// tests are the same on every machine; the window build uses the real font.
class TextBackend {
public:
    virtual ~TextBackend() = default;
    virtual FontMetrics Metrics(FontStyle style, int pixelSize) = 0;
    virtual int Advance(FontStyle style, int pixelSize, char32_t codepoint) = 0;
    virtual int Kerning(FontStyle, int, char32_t, char32_t) { return 0; }
    // False when the glyph has nothing to draw (a space, or no bitmaps at all).
    virtual bool Rasterize(FontStyle style, int pixelSize, char32_t codepoint, GlyphImage& out) = 0;
};

// The approximate metrics: ascent 0.93, descent 0.24 of the size; advances by
// character class (digits 0.64, capitals 0.70, narrow letters and marks 0.30,
// wide letters 0.90, a space 0.32, anything else 0.60).
class NullTextBackend : public TextBackend {
public:
    FontMetrics Metrics(FontStyle style, int pixelSize) override;
    int Advance(FontStyle style, int pixelSize, char32_t codepoint) override;
    bool Rasterize(FontStyle, int, char32_t, GlyphImage&) override { return false; }
};

// A glyph placed in the shared atlas.
struct AtlasGlyph {
    std::shared_ptr<Texture2D> page;
    Rect uv;  // 0..1, v down from the top row
    int offsetX = 0, offsetY = 0, width = 0, height = 0;
};

class Fonts {
public:
    static void SetBackend(std::unique_ptr<TextBackend> backend);  // nullptr: the null backend
    static TextBackend& backend();
    // The backend's measures, kept once asked: every text is laid out again
    // each frame it is drawn, and a real font's lookups cost far more than
    // a table's.
    static FontMetrics Metrics(FontStyle style, int pixelSize);
    static int Advance(FontStyle style, int pixelSize, char32_t codepoint);
    static int Kerning(FontStyle style, int pixelSize, char32_t left, char32_t right);
    // The glyph's place in the atlas (rasterised on first use); nullptr when it draws nothing.
    static const AtlasGlyph* Glyph(FontStyle style, int pixelSize, char32_t codepoint);
    static int atlasPageCount();
};

// UTF-8 to code points; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
