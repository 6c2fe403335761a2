/*
 * Paints numbered emblems pixel by pixel and registers them as sprites. Register ties each path to
 * a function that calls Draw; Draw takes a shape, a glyph and two colours from DesignOf and layers
 * them at each pixel. Shape and Glyph answer with a signed distance, negative inside and positive
 * outside, so min joins two figures, max keeps their overlap and a negated distance cuts one out
 * of another. No state is kept between emblems, so a number gives the same picture each time.
 */
#include "ui/EmblemArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Render.h"
#include "engine/Resources.h"
#include "ui/Livery.h"
#include "ui/SignedShapes.h"

using engine::Color;
using engine::Vector2;

namespace {

using namespace SignedShapes;

constexpr float kPi = SignedShapes::Pi;

// Strong colours that read on the light and the dark screens alike.
constexpr std::array<Color, EmblemArt::PaletteSize> kPalette = {{
    {0.80f, 0.10f, 0.12f, 1},  // red
    {0.95f, 0.45f, 0.05f, 1},  // orange
    {0.97f, 0.76f, 0.10f, 1},  // gold
    {0.10f, 0.55f, 0.25f, 1},  // green
    {0.00f, 0.53f, 0.58f, 1},  // teal
    {0.06f, 0.36f, 0.78f, 1},  // blue
    {0.10f, 0.15f, 0.42f, 1},  // navy
    {0.45f, 0.16f, 0.62f, 1},  // purple
    {0.78f, 0.14f, 0.45f, 1},  // magenta
    {0.20f, 0.21f, 0.24f, 1},  // charcoal
}};

// Weighted by how bright the eye finds each channel, green most of all; Draw picks the glyph's
// colour by it.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// ---- shapes in the emblem's own square, -1..1, y up (SignedShapes) ----

// The field's outline, about 0.9 from the centre.
float Shape(int shape, Vector2 p) {
    switch (shape) {
        case 0: return Circle(p, 0.9f);
        case 1: return Box(p, {0.82f, 0.82f}, 0.22f);
        case 2: return Polygon(p, std::array<Vector2, 7>{{{-0.8f, 0.85f}, {0.8f, 0.85f}, {0.8f, 0.1f}, {0.55f, -0.45f},
                                                           {0, -0.92f}, {-0.55f, -0.45f}, {-0.8f, 0.1f}}});
        // The point is turned instead of the box, which leaves a rounded square standing on its
        // corner.
        case 3: return Box(Rotate(p, kPi / 4), {0.66f, 0.66f}, 0.12f);
        case 4: {
            std::array<Vector2, 6> v;
            // Corners at 0, 60, 120 degrees and so on: one points right, one left, and the top and
            // bottom edges are flat.
            for (int i = 0; i < 6; ++i) v[static_cast<size_t>(i)] = {0.9f * std::cos(kPi / 3 * static_cast<float>(i)),
                                                                     0.9f * std::sin(kPi / 3 * static_cast<float>(i))};
            return Polygon(p, v);
        }
        default: return Circle(p, 0.9f);  // the roundel: a circle with an inner ring (see Draw)
    }
}

// Ten corners 36 degrees apart alternate between the two radii. The first is an outer one at 90
// degrees, so a point faces straight up.
float Star(Vector2 p, float outer, float inner) {
    std::array<Vector2, 10> v{};
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + kPi * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? outer : inner;
        v[static_cast<size_t>(i)] = {r * std::cos(a), r * std::sin(a)};
    }
    return Polygon(p, v);
}

// The glyph, inside about 0.5 of the centre.
float Glyph(int glyph, Vector2 p) {
    switch (glyph) {
        case 0:  // an aircraft seen from above, nose up
            return Polygon(p, std::array<Vector2, 15>{{{0, 0.56f}, {0.07f, 0.44f}, {0.07f, 0.12f}, {0.52f, -0.06f},
                                                        {0.52f, -0.16f}, {0.07f, -0.06f}, {0.06f, -0.36f},
                                                        {0.2f, -0.48f}, {-0.2f, -0.48f}, {-0.06f, -0.36f},
                                                        {-0.07f, -0.06f}, {-0.52f, -0.16f}, {-0.52f, -0.06f},
                                                        {-0.07f, 0.12f}, {-0.07f, 0.44f}}});
        case 1: return Star(p, 0.56f, 0.23f);
        case 2: {  // two chevrons pointing up
            const std::array<Vector2, 6> chevron{{{0, 0.2f}, {0.48f, -0.16f}, {0.48f, -0.36f}, {0, 0.0f},
                                                  {-0.48f, -0.36f}, {-0.48f, -0.16f}}};
            // Moving the point moves the figure the other way: subtracting 0.26 from y raises one
            // chevron by 0.26, adding 0.1 lowers the other by 0.1.
            return std::min(Polygon({p.x, p.y - 0.26f}, chevron), Polygon({p.x, p.y + 0.1f}, chevron));
        }
        case 3:  // a lightning bolt
            return Polygon(p, std::array<Vector2, 6>{{{0.12f, 0.58f}, {-0.3f, -0.04f}, {-0.02f, -0.04f},
                                                       {-0.14f, -0.58f}, {0.32f, 0.1f}, {0.04f, 0.1f}}});
        // A crescent: a disc of radius 0.5 with a disc of radius 0.42 around (0.2, 0.1) cut out of
        // it.
        case 4: return std::max(Circle(p, 0.5f), -Circle({p.x - 0.2f, p.y - 0.1f}, 0.42f));
        case 5: return std::min(Box(p, {0.16f, 0.52f}, 0.04f), Box(p, {0.52f, 0.16f}, 0.04f));
        case 6: {  // a globe: its outline, a meridian and the equator
            const float outline = std::fabs(Circle(p, 0.46f)) - 0.06f;
            // Stretching x by 2.2 squeezes the circle into an ellipse about 0.21 wide to each
            // side. Dividing by 2.2 brings the distance back to scale, or the line would come out
            // too thin at the sides.
            const float meridian = std::fabs(Circle({p.x * 2.2f, p.y}, 0.46f)) / 2.2f - 0.05f;
            const float equator = Box(p, {0.46f, 0.05f}, 0);
            // The max with the disc trims the meridian and equator so that neither sticks out of
            // the globe.
            return std::min(outline, std::max(std::min(meridian, equator), Circle(p, 0.46f)));
        }
        case 7: {  // a sun: a disc and eight rays
            float d = Circle(p, 0.24f);
            for (int i = 0; i < 8; ++i) {
                // Turning the point by steps of 45 degrees lets one upright ray, centred 0.44 from
                // the middle, serve for all eight.
                const Vector2 q = Rotate(p, -kPi / 4 * static_cast<float>(i));
                d = std::min(d, Box({q.x, q.y - 0.44f}, {0.05f, 0.12f}, 0.03f));
            }
            return d;
        }
        case 8:  // a swept wing
            return Polygon(p, std::array<Vector2, 6>{{{-0.56f, -0.38f}, {0.1f, 0.08f}, {0.58f, 0.5f}, {0.36f, 0.06f},
                                                       {0.02f, -0.24f}, {-0.44f, -0.44f}}});
        case 9: {  // three waves
            float d = 1e9f;
            for (int i = 0; i < 3; ++i) {
                // Centres the waves at 0.28, 0 and -0.28.
                const float y = p.y - 0.28f * static_cast<float>(1 - i);
                // The first part is a band 0.12 high along the sine, the second cuts it off at 0.5
                // to either side.
                d = std::min(d, std::max(std::fabs(y - 0.08f * std::sin(p.x * 7.0f)) - 0.06f, std::fabs(p.x) - 0.5f));
            }
            return d;
        }
        case 10:  // a bird in flight
            return Polygon(p, std::array<Vector2, 9>{{{-0.58f, 0.18f}, {-0.3f, 0.26f}, {0, -0.02f}, {0.3f, 0.26f},
                                                       {0.58f, 0.18f}, {0.3f, 0.12f}, {0.06f, -0.3f}, {-0.06f, -0.3f},
                                                       {-0.3f, 0.12f}}});
        default:  // an arrow up and to the right
            return Polygon(Rotate(p, -kPi / 4),
                           std::array<Vector2, 7>{{{0, 0.6f}, {0.36f, 0.16f}, {0.12f, 0.16f}, {0.12f, -0.52f},
                                                   {-0.12f, -0.52f}, {-0.12f, 0.16f}, {-0.36f, 0.16f}}});
    }
}

}  // namespace

// `number` must not be negative, as the remainders used as indices would be negative too. Changing
// a count, a factor here or the order of the palette repaints existing emblems.
EmblemArt::Design EmblemArt::DesignOf(int number) {
    // Shapes and glyphs run through all their pairs before a pair comes back,
    // and then it comes back in other colours.
    const int round = number / (ShapeCount * GlyphCount);
    Design d;
    d.shape = number % ShapeCount;
    // For one shape the quotient rises by one each time the shape returns, so it meets every glyph
    // once per round. The shape's own term keeps neighbouring numbers from sharing a glyph.
    d.glyph = (number / ShapeCount + number % ShapeCount * 5) % GlyphCount;
    d.field = (number * 3 + round * 7) % PaletteSize;
    // The step from field to rim lies between 2 and PaletteSize - 2, so the rim never takes the
    // field's colour or one next to it in the palette, counting round the end. Number 0 gives
    // field 0 and rim 2: red with a gold border.
    d.rim = (d.field + 2 + (number / 7 + round) % (PaletteSize - 3)) % PaletteSize;
    return d;
}

std::shared_ptr<engine::Texture2D> EmblemArt::Draw(int number) {
    // Checked before DesignOf, whose results index the palette.
    if (number < 0 || number >= EmblemCount) return nullptr;
    const Design d = DesignOf(number);
    const Color field = kPalette[static_cast<size_t>(d.field)];
    const Color rim = kPalette[static_cast<size_t>(d.rim)];
    // Gold (about 0.76) and orange (about 0.53) exceed the limit and get a navy glyph; green, at
    // about 0.43, still gets a white one.
    const Color ink = Luminance(field) > 0.45f ? kPalette[6] : Color::white();
    auto texture = std::make_shared<engine::Texture2D>(Size, Size);
    const float pixel = 2.0f / static_cast<float>(Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Samples the pixel's centre and flips y, since rows count downwards here: pixel (0,
            // 0) lies half a pixel inside the corner (-1, 1).
            const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel - 1, 1 - (static_cast<float>(y) + 0.5f) * pixel};
            const float outer = Shape(d.shape, p);
            // A white line between the border and the field, then the field and the glyph.
            Color c = Over(rim, Cover(outer, pixel), Color::clear());
            // Adding to the distance shrinks the outline. On the circle of radius 0.9 the border
            // runs from 0.9 to 0.81, the white line to 0.76, and the field fills the rest. Each
            // layer hides the middle of the one before, so the order must stay.
            c = Over(Color::white(), Cover(outer + 0.09f, pixel), c);
            c = Over(field, Cover(outer + 0.14f, pixel), c);
            // The roundel's ring, 0.05 wide around radius 0.62, goes on before the glyph so that
            // the glyph stays on top.
            if (d.shape == 5) c = Over(Color::white(), Cover(std::fabs(Circle(p, 0.62f)) - 0.025f, pixel), c);
            c = Over(ink, Cover(Glyph(d.glyph, p), pixel), c);
            texture->SetPixel(x, y, c);
        }
    return texture;
}

void EmblemArt::Register() {
    for (int n = 0; n < EmblemCount; ++n) {
        std::string path = fmt::format("{}{}", Livery::LogoSpritePrefix, n);
        // Number and path are captured by value, so the function stays valid after the loop has
        // moved on.
        engine::Resources::RegisterSprite(path, [n, path] { return engine::Sprite::FromTexture(path, Draw(n)); });
    }
    engine::Resources::RegisterSprite(std::string(Livery::DefaultLogoSpritePath), [] {
        auto none = std::make_shared<engine::Texture2D>(4, 4);  // every pixel transparent
        none->pixels();
        return engine::Sprite::FromTexture(std::string(Livery::DefaultLogoSpritePath), std::move(none));
    });
}
