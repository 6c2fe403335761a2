#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // Whether the font has its own glyph for the code point (a font without
    // one draws its missing-glyph box); a font chain asks it of each face.
    virtual bool HasGlyph(FontStyle, char32_t) { return true; }
    // False when the glyph has nothing to draw (a space, or no bitmaps at all).
    virtual bool Rasterize(FontStyle style, int pixelSize, char32_t codepoint, GlyphImage& out) = 0;
};

// The approximate metrics: ascent 0.93, descent 0.24 of the size; advances by
// character class (digits 0.64, capitals 0.70, narrow letters and marks 0.30,
// wide letters 0.90, a space 0.32, Han, kana, Hangul and full-width forms
// 1.0, anything else 0.60).
class NullTextBackend : public TextBackend {
public:
    FontMetrics Metrics(FontStyle style, int pixelSize) override;
    int Advance(FontStyle style, int pixelSize, char32_t codepoint) override;
    bool Rasterize(FontStyle, int, char32_t, GlyphImage&) override { return false; }
};

// Faces tried in order for each code point: a glyph comes from the first face
// that has it, so a line mixing scripts draws with every glyph from a face
// that knows it; a code point no face has comes from the first face. The line
// measures (ascent, descent, line skip) are the first face's, so that adding a
// face behind it never moves a line of its own script. Kerning is asked only
// between two glyphs of one face.
class FontChain : public TextBackend {
public:
    explicit FontChain(std::vector<std::unique_ptr<TextBackend>> faces);
    FontMetrics Metrics(FontStyle style, int pixelSize) override;
    int Advance(FontStyle style, int pixelSize, char32_t codepoint) override;
    int Kerning(FontStyle style, int pixelSize, char32_t left, char32_t right) override;
    bool HasGlyph(FontStyle style, char32_t codepoint) override;
    bool Rasterize(FontStyle style, int pixelSize, char32_t codepoint, GlyphImage& out) override;
    // The index of the face that draws the code point.
    std::size_t FaceOf(FontStyle style, char32_t codepoint);

private:
    std::vector<std::unique_ptr<TextBackend>> faces_;
    std::unordered_map<std::uint64_t, std::size_t> chosen_;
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
    // The pixels the atlas holds, in bytes. Pages are 1024 pixels wide and
    // start 128 rows high; a full page is copied into one twice as high, up to
    // 1024 rows (4 MB), before another page is opened. At most four full pages
    // (16 MB) are held: when a glyph finds no room within that, the atlas is
    // emptied and the glyphs drawn from then on are placed again. A glyph
    // handed out before stays good until the atlas is emptied a second time,
    // so the glyphs of a text being drawn never vanish under it.
    static std::size_t atlasBytes();
    static constexpr std::size_t AtlasBudgetBytes = std::size_t{16} << 20;
};

// UTF-8 to code points; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
