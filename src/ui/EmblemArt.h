#pragma once

#include <memory>

#include "state/GameConstants.h"

namespace engine {
class Texture2D;
}

// The company emblems, drawn in code: emblem n is a shape, a glyph and two
// colours chosen from n, on a transparent ground, the same picture on every
// run. The sprites are registered under Livery::LogoSpritePrefix followed by
// the number, and the default (no emblem) under Livery::DefaultLogoSpritePath
// as a fully transparent picture.
class EmblemArt {
public:
    static constexpr int EmblemCount = GameConstants::EmblemCount;
    static constexpr int Size = 128;         // pixels on a side

    // The picture of emblem `number` (0 to 198); nullptr for another number.
    static std::shared_ptr<engine::Texture2D> Draw(int number);
    // Registers the 199 emblem sprites and the default one; each is drawn
    // when first loaded.
    static void Register();

    // What an emblem is made of, by its number.
    struct Design {
        int shape;   // 0 circle, 1 rounded square, 2 shield, 3 diamond, 4 hexagon, 5 roundel
        int glyph;   // 0 aircraft, 1 star, 2 chevrons, 3 bolt, 4 crescent, 5 cross, 6 globe,
                     // 7 sun, 8 wing, 9 waves, 10 bird, 11 arrow
        int field;   // palette colour of the shape
        int rim;     // palette colour of its border
    };
    static constexpr int ShapeCount = 6;
    static constexpr int GlyphCount = 12;
    static constexpr int PaletteSize = 10;
    static Design DesignOf(int number);
};
