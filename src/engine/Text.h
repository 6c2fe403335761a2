#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One laid-out line of text, in pixels from the text rectangle's upper-left corner.
struct TextLine {
    std::u32string glyphs;
    std::vector<float> x;  // pen position of each glyph
    float width = 0;
};

struct TextLayout {
    int pixelSize = 0;     // the font size used, in pixels (after best fit)
    int fontSize = 0;      // the same in canvas units
    FontMetrics metrics;
    float lineHeight = 0;  // pixels
    std::vector<TextLine> lines;
    float width = 0, height = 0;  // extent of the lines, pixels
    bool brokeWord = false;  // a word was broken inside (not after a hyphen, nor in a script without spaces)
    bool elided = false;     // cut short with an ellipsis to stay inside its box
};

// Lays text out in the font at `fontSize` units drawn at `pixelsPerUnit` window
// pixels per unit, wrapped at `maxWidthPixels` (negative: never wrapped).
TextLayout LayoutText(const std::u32string& text, int fontSize, float pixelsPerUnit, FontStyle style,
                      float lineSpacing, float maxWidthPixels);

// A label in DejaVu Sans: size, colour, alignment, wrapping and best fit.
// Wrapping breaks at spaces, and inside a word only when the word alone is too
// wide (after a hyphen where one fits). Best fit never breaks a word inside:
// where even its smallest size does not fit, the text is cut short with an
// ellipsis. Not a raycast target by default, so labels never take a button's click.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle s) { style_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontal_ = m; }
    // Overflow by default: lines below the rectangle are still drawn.
    VerticalWrapMode verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode m) { vertical_ = m; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    // Best fit: the largest size from minSize to maxSize at which the text fits its rectangle.
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetBestFit(bool on, int minSize = 10, int maxSize = 40);
    // Best fit up to the font size, whatever it is set to later: drawn at its
    // size when the text fits, smaller down to minSize when it does not (a
    // label whose text runs longer in some languages).
    void SetShrinkToFit(int minSize);
    int bestFitMinSize() const { return bestMin_; }
    int bestFitMaxSize() const { return shrinkToFit_ ? std::max(bestMin_, fontSize_) : bestMax_; }

    // Canvas units: the width of the longest line unwrapped, and the height at the rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;

    // The layout at this many window pixels per canvas unit.
    TextLayout Layout(float pixelsPerUnit) const;
    void Populate(MeshBuilder& mesh) override;

private:
    void ElideToBox(TextLayout& layout, const std::u32string& codepoints, float ppu, float widthPx,
                    float heightPx) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Overflow;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    bool shrinkToFit_ = false;
    int bestMin_ = 10, bestMax_ = 40;
};

}  // namespace engine
