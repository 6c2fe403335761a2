#include "engine/WorldText.h"

namespace engine {

float WorldText::preferredWidth() const {
    // Measured at 16 pixels a unit: fine enough that rounding the size to whole pixels hardly shows.
    constexpr float ppu = 16;
    return LayoutText(DecodeUtf8(text_), fontSize_, ppu, style_, 1, -1).width / ppu;
}

}  // namespace engine
