#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"

namespace engine {

namespace {

struct Measure {
    FontStyle style;
    int px;
    float Width(std::u32string_view s) const {
        float w = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (i > 0) w += static_cast<float>(Fonts::Kerning(style, px, s[i - 1], s[i]));
            w += static_cast<float>(Fonts::Advance(style, px, s[i]));
        }
        return w;
    }
};

void Place(TextLine& line, const Measure& m) {
    line.x.clear();
    float pen = 0;
    for (size_t i = 0; i < line.glyphs.size(); ++i) {
        if (i > 0) pen += static_cast<float>(Fonts::Kerning(m.style, m.px, line.glyphs[i - 1], line.glyphs[i]));
        line.x.push_back(pen);
        pen += static_cast<float>(Fonts::Advance(m.style, m.px, line.glyphs[i]));
    }
    // Trailing spaces take no room.
    size_t end = line.glyphs.size();
    while (end > 0 && line.glyphs[end - 1] == U' ') --end;
    line.width = end == 0 ? 0 : m.Width(std::u32string_view(line.glyphs).substr(0, end));
}

// The width of `text` followed by `more`, from the width of `text` alone: the
// same sum, in the same order, as measuring the whole anew.
float Extended(float width, std::u32string_view text, std::u32string_view more, const Measure& m) {
    char32_t last = text.empty() ? 0 : text.back();
    bool first = text.empty();
    for (const char32_t c : more) {
        if (!first) width += static_cast<float>(Fonts::Kerning(m.style, m.px, last, c));
        width += static_cast<float>(Fonts::Advance(m.style, m.px, c));
        last = c;
        first = false;
    }
    return width;
}

constexpr char32_t Ellipsis = U'\u2026';

// Scripts written without spaces between words (Chinese, Japanese, Korean):
// a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// The line shortened until it and an ellipsis fit `maxWidth` pixels, then
// the ellipsis added (a line that already fits is left as it is unless
// `always`).
void Elide(TextLine& line, float maxWidth, const Measure& m, bool always) {
    if (!always && line.width <= maxWidth + 0.01f) return;
    const std::u32string mark(1, Ellipsis);
    while (!line.glyphs.empty() && m.Width(line.glyphs + mark) > maxWidth + 0.01f) line.glyphs.pop_back();
    while (!line.glyphs.empty() && line.glyphs.back() == U' ') line.glyphs.pop_back();
    line.glyphs += mark;
    Place(line, m);
}

// Greedy wrapping of one paragraph at `maxWidth` pixels (negative: no
// wrapping). A word too wide for a line of its own is broken after its last
// hyphen that fits, or between two characters of a script written without
// spaces; anywhere else the break is noted in `brokeWord`, and with
// `elideWords` the word is cut short with an ellipsis instead. Every glyph is
// measured a bounded number of times, so a long paragraph or one unbroken
// word costs in proportion to its length.
void WrapParagraph(std::u32string_view para, float maxWidth, const Measure& m, std::vector<TextLine>& out,
                   bool elideWords, bool& brokeWord) {
    if (maxWidth < 0 || para.empty()) {
        TextLine line;
        line.glyphs = std::u32string(para);
        Place(line, m);
        out.push_back(std::move(line));
        return;
    }
    const float limit = maxWidth + 0.01f;
    std::u32string current;
    float currentWidth = 0;
    auto flush = [&] {
        TextLine line;
        line.glyphs = current;
        Place(line, m);
        out.push_back(std::move(line));
        current.clear();
        currentWidth = 0;
    };
    size_t i = 0;
    bool any = false;
    while (i < para.size()) {
        size_t spaces = i;
        while (spaces < para.size() && para[spaces] == U' ') ++spaces;
        size_t end = spaces;
        while (end < para.size() && para[end] != U' ') ++end;
        const std::u32string_view gap = para.substr(i, spaces - i);
        std::u32string_view word = para.substr(spaces, end - spaces);
        i = end;
        const std::u32string_view joined = para.substr(spaces - gap.size(), gap.size() + word.size());
        const float candidate = Extended(currentWidth, current, joined, m);
        if (candidate <= limit || (current.empty() && word.empty())) {
            current.append(joined);
            currentWidth = candidate;
            any = true;
            continue;
        }
        if (any && !current.empty()) flush();
        // The word starts a line of its own; break inside it only when it alone
        // is too wide, after the most glyphs that fit (at least one a line).
        while (!word.empty()) {
            float width = Extended(0, {}, word.substr(0, 1), m);
            size_t fit = 1;
            for (; fit < word.size(); ++fit) {
                const float next = Extended(width, word.substr(fit - 1, 1), word.substr(fit, 1), m);
                if (next > limit) break;
                width = next;
            }
            if (fit == word.size()) {
                current = std::u32string(word);
                currentWidth = width;
                break;
            }
            size_t at = fit;
            const size_t hyphen = word.substr(0, fit).rfind(U'-');
            if (hyphen != std::u32string_view::npos && hyphen > 0) {
                at = hyphen + 1;
            } else if (!BreaksAnywhere(word[fit - 1]) && !BreaksAnywhere(word[fit])) {
                brokeWord = true;
                if (elideWords) {  // the line is full: the next word starts another
                    TextLine line;
                    line.glyphs = std::u32string(word.substr(0, fit));
                    Elide(line, maxWidth, m, true);
                    current = line.glyphs;
                    currentWidth = limit + 1;
                    break;
                }
            }
            current = std::u32string(word.substr(0, at));
            currentWidth = at == fit ? width : m.Width(current);
            flush();
            word = word.substr(at);
        }
        any = true;
    }
    flush();
}

TextLayout LayoutAt(const std::u32string& text, int size, float ppu, FontStyle style, float lineSpacing,
                    float maxWidth, bool elideWords = false) {
    TextLayout layout;
    layout.fontSize = size;
    layout.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
    layout.metrics = Fonts::Metrics(style, layout.pixelSize);
    layout.lineHeight = static_cast<float>(layout.metrics.lineSkip) * lineSpacing;
    const Measure m{style, layout.pixelSize};
    size_t start = 0;
    while (true) {
        const size_t nl = text.find(U'\n', start);
        const std::u32string_view para =
            std::u32string_view(text).substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        WrapParagraph(para, maxWidth, m, layout.lines, elideWords, layout.brokeWord);
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    for (const auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
    const size_t n = layout.lines.size();
    layout.height = n == 0 ? 0
                           : static_cast<float>(n - 1) * layout.lineHeight +
                                 static_cast<float>(layout.metrics.ascent + layout.metrics.descent);
    return layout;
}

float BlockHeight(const TextLayout& l, size_t lines) {
    return lines == 0 ? 0
                      : static_cast<float>(lines - 1) * l.lineHeight +
                            static_cast<float>(l.metrics.ascent + l.metrics.descent);
}

}  // namespace

TextLayout LayoutText(const std::u32string& text, int fontSize, float ppu, FontStyle style, float lineSpacing,
                      float maxWidthPixels) {
    return LayoutAt(text, fontSize, ppu, style, lineSpacing, maxWidthPixels);
}

Text::Text() {
    color_ = Color(0.2f, 0.2f, 0.2f, 1);
    raycastTarget_ = false;
}

void Text::SetBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    shrinkToFit_ = false;
    bestMin_ = std::max(1, minSize);
    bestMax_ = std::max(bestMin_, maxSize);
}

void Text::SetShrinkToFit(int minSize) {
    bestFit_ = true;
    shrinkToFit_ = true;
    bestMin_ = std::max(1, minSize);
}

TextLayout Text::Layout(float ppu) const {
    const Rect r = gameObject().rectTransform() ? gameObject().rectTransform()->rect() : Rect{};
    const float widthPx = r.width * ppu;
    const float heightPx = r.height * ppu;
    const float maxWidth = horizontal_ == HorizontalWrapMode::Wrap ? std::max(widthPx, 0.0f) : -1.0f;
    const std::u32string codepoints = DecodeUtf8(text_);
    // A best-fit size fits only with every word whole on its lines.
    auto fits = [&](const TextLayout& l) {
        if (l.height > heightPx + 0.5f || l.brokeWord) return false;
        return horizontal_ == HorizontalWrapMode::Wrap || l.width <= widthPx + 0.5f;
    };
    TextLayout layout;
    if (bestFit_) {
        int lo = std::min(bestMin_, bestFitMaxSize()), hi = bestFitMaxSize();
        layout = LayoutAt(codepoints, lo, ppu, style_, lineSpacing_, maxWidth);
        while (lo < hi) {  // the largest size that fits
            const int mid = (lo + hi + 1) / 2;
            TextLayout trial = LayoutAt(codepoints, mid, ppu, style_, lineSpacing_, maxWidth);
            if (fits(trial)) {
                lo = mid;
                layout = std::move(trial);
            } else {
                hi = mid - 1;
            }
        }
        if (layout.fontSize != lo) layout = LayoutAt(codepoints, lo, ppu, style_, lineSpacing_, maxWidth);
        // Even the smallest size does not fit: the text is cut short with an
        // ellipsis, never drawn smaller or outside its box.
        if (!fits(layout)) ElideToBox(layout, codepoints, ppu, widthPx, heightPx);
    } else {
        layout = LayoutAt(codepoints, fontSize_, ppu, style_, lineSpacing_, maxWidth);
    }
    if (vertical_ == VerticalWrapMode::Truncate) {
        size_t keep = layout.lines.size();
        while (keep > 0 && BlockHeight(layout, keep) > heightPx + 0.5f) --keep;
        layout.lines.resize(keep);
        layout.height = BlockHeight(layout, keep);
        layout.width = 0;
        for (const auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
    }
    return layout;
}

void Text::ElideToBox(TextLayout& layout, const std::u32string& codepoints, float ppu, float widthPx,
                      float heightPx) const {
    const bool wrap = horizontal_ == HorizontalWrapMode::Wrap;
    layout = LayoutAt(codepoints, layout.fontSize, ppu, style_, lineSpacing_, wrap ? std::max(widthPx, 0.0f) : -1.0f,
                      true);
    const Measure m{style_, layout.pixelSize};
    if (!wrap)
        for (auto& line : layout.lines) Elide(line, widthPx, m, false);
    size_t keep = layout.lines.size();
    while (keep > 1 && BlockHeight(layout, keep) > heightPx + 0.5f) --keep;
    if (keep < layout.lines.size()) {
        layout.lines.resize(keep);
        Elide(layout.lines.back(), widthPx, m, true);
    }
    layout.height = BlockHeight(layout, keep);
    layout.width = 0;
    for (const auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
    layout.elided = true;
}

float Text::preferredWidth() const {
    const float ppu = Canvas::ScaleFactor();
    const std::u32string codepoints = DecodeUtf8(text_);
    return LayoutAt(codepoints, fontSize_, ppu, style_, lineSpacing_, -1).width / ppu;
}

float Text::preferredHeight() const {
    const float ppu = Canvas::ScaleFactor();
    const Rect r = gameObject().rectTransform() ? gameObject().rectTransform()->rect() : Rect{};
    const float maxWidth = horizontal_ == HorizontalWrapMode::Wrap ? std::max(r.width * ppu, 0.0f) : -1.0f;
    return LayoutAt(DecodeUtf8(text_), fontSize_, ppu, style_, lineSpacing_, maxWidth).height / ppu;
}

void Text::Populate(MeshBuilder& mesh) {
    if (text_.empty()) return;
    const float ppu = mesh.pixelsPerUnit() > 0 ? mesh.pixelsPerUnit() : 1;
    const TextLayout layout = Layout(ppu);
    const Rect r = rectTransform()->rect();
    const float widthPx = r.width * ppu, heightPx = r.height * ppu;
    const int column = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    const float top = row == 0 ? 0 : row == 1 ? (heightPx - layout.height) * 0.5f : heightPx - layout.height;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        const float left = column == 0 ? 0 : column == 1 ? (widthPx - line.width) * 0.5f : widthPx - line.width;
        const float baseline = top + static_cast<float>(layout.metrics.ascent) + static_cast<float>(li) * layout.lineHeight;
        for (size_t gi = 0; gi < line.glyphs.size(); ++gi) {
            const AtlasGlyph* g = Fonts::Glyph(style_, layout.pixelSize, line.glyphs[gi]);
            if (!g) continue;
            const float x0 = left + line.x[gi] + static_cast<float>(g->offsetX);
            const float y0 = baseline - static_cast<float>(g->offsetY);  // top of the bitmap, pixels down
            const Rect quad{r.xMin() + x0 / ppu, r.yMax() - (y0 + static_cast<float>(g->height)) / ppu,
                            static_cast<float>(g->width) / ppu, static_cast<float>(g->height) / ppu};
            mesh.SetTexture(g->page);
            mesh.AddRect(quad, g->uv, color_, color_, 0, nullptr, true);
        }
    }
}

}  // namespace engine
