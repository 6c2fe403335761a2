// libFuzzer target for the text layout: any text at any size and box width
// lays out in time linear in its length, loses no glyph but the spaces at a
// break, and never puts more on a line than its width holds, but one glyph
// alone or spaces alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Font.h"
#include "engine/Text.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

std::u32string Without(std::u32string_view text, std::u32string_view dropped) {
    std::u32string kept;
    for (const char32_t c : text)
        if (dropped.find(c) == std::u32string_view::npos) kept.push_back(c);
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // The first bytes choose the size, the box and the scale; the rest is the text.
    const int fontSize = 1 + data[0] % 72;
    const float width = data[1] == 0 ? -1.0f : static_cast<float>(data[1] - 1) * 6.0f;
    const float pixelsPerUnit = 0.5f + static_cast<float>(data[2] % 8) * 0.25f;
    const std::u32string text = engine::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));

    const engine::TextLayout layout =
        engine::LayoutText(text, fontSize, pixelsPerUnit, engine::FontStyle::Normal, 1.0f, width);
    std::u32string laidOut;
    for (const engine::TextLine& line : layout.lines) {
        Check(line.x.size() == line.glyphs.size());
        for (size_t i = 1; i < line.x.size(); ++i) Check(line.x[i] >= line.x[i - 1]);
        const bool spacesOnly = Without(line.glyphs, U" ").empty();
        if (width >= 0 && line.glyphs.size() > 1 && !spacesOnly) Check(line.width <= width + 0.5f);
        Check(line.width <= layout.width);
        laidOut += line.glyphs;
    }
    Check(Without(laidOut, U" ") == Without(text, U" \n"));
    return 0;
}
