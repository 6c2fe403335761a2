#include "ui/TutorialPictures.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/Render.h"
#include "engine/Resources.h"
#include "ui/SignedShapes.h"
#include "ui/Theme.h"

using engine::Color;
using engine::Vector2;
using namespace SignedShapes;

namespace {

// A picture is a list of layers, painted in order over the transparent ground.
struct Layer {
    Color colour;
    float distance;
};

// The month's end: a calendar page with a teal header, its days, and the
// last one ringed in orange.
std::vector<Layer> Calendar(Vector2 p) {
    const float page = Box({p.x, p.y + 0.05f}, {0.72f, 0.72f}, 0.14f);
    const float header = std::max(page, -(p.y - 0.38f));
    float days = 1e9f;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            days = std::min(days, Circle({p.x + 0.45f - 0.3f * static_cast<float>(col),
                                          p.y + 0.05f + 0.26f * static_cast<float>(row)},
                                         0.07f));
    const Vector2 last{p.x - 0.45f, p.y + 0.57f};
    const float ring = std::fabs(Circle(last, 0.13f)) - 0.035f;
    const float rings = std::min(Box({p.x + 0.35f, p.y - 0.8f}, {0.05f, 0.14f}, 0.04f),
                                 Box({p.x - 0.35f, p.y - 0.8f}, {0.05f, 0.14f}, 0.04f));
    return {{Theme::White, page}, {Theme::Teal, header}, {Theme::Rim, days}, {Theme::Orange, ring},
            {Theme::DarkGray, rings}};
}

// The world: a blue globe with its meridian and equator, two airports and
// the route between them.
std::vector<Layer> Globe(Vector2 p) {
    const float globe = Circle(p, 0.82f);
    const float meridian = std::max(std::fabs(Circle({p.x * 2.4f, p.y}, 0.82f)) / 2.4f - 0.02f, globe);
    const float equator = std::max(Box(p, {0.82f, 0.02f}, 0), globe);
    const Vector2 a{-0.45f, -0.2f}, b{0.42f, 0.35f};
    // The arc: a band of a large circle through both airports, bowed upwards.
    const Vector2 centre{0.25f, -0.95f};
    const float radius = Length({a.x - centre.x, a.y - centre.y});
    const float between = std::max(std::fabs(Circle({p.x - centre.x, p.y - centre.y}, radius)) - 0.035f,
                                   std::max(a.x - p.x, p.x - b.x));
    const float airports = std::min(Circle({p.x - a.x, p.y - a.y}, 0.1f), Circle({p.x - b.x, p.y - b.y}, 0.1f));
    return {{Theme::SkyBlue, globe}, {Theme::Glass, std::min(meridian, equator)}, {Theme::White, between},
            {Theme::Orange, airports}, {Theme::DarkGray, std::fabs(globe) - 0.02f}};
}

// An aircraft seen from the side, climbing, over a teal disc.
std::vector<Layer> Aircraft(Vector2 p) {
    const float disc = Circle(p, 0.85f);
    const Vector2 q = Rotate(p, -0.35f);
    const float body = Box({q.x, q.y}, {0.62f, 0.11f}, 0.11f);
    const float nose = Circle({q.x - 0.56f, q.y + 0.01f}, 0.12f);
    const float tail = Polygon(q, std::array<Vector2, 4>{{{-0.62f, 0.06f}, {-0.7f, 0.42f}, {-0.52f, 0.42f},
                                                          {-0.36f, 0.06f}}});
    const float wing = Polygon(q, std::array<Vector2, 4>{{{-0.08f, 0.0f}, {0.2f, 0.0f}, {0.0f, -0.42f},
                                                          {-0.18f, -0.42f}}});
    const float windows = std::max(Box({q.x - 0.1f, q.y - 0.03f}, {0.42f, 0.025f}, 0.02f),
                                   std::sin(q.x * 60.0f) - 0.2f);
    return {{Theme::Teal, disc}, {Theme::White, std::min({body, nose, tail})}, {Theme::Orange, wing},
            {Theme::SkyBlue, windows}};
}

}  // namespace

std::shared_ptr<engine::Texture2D> TutorialPictures::Draw(int number) {
    if (number < 0 || number >= Count) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(Size, Size);
    const float pixel = 2.0f / static_cast<float>(Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel - 1, 1 - (static_cast<float>(y) + 0.5f) * pixel};
            const std::vector<Layer> layers = number == 0 ? Calendar(p) : number == 1 ? Globe(p) : Aircraft(p);
            Color c = Color::clear();
            for (const Layer& l : layers) c = Over(l.colour, Cover(l.distance, pixel), c);
            texture->SetPixel(x, y, c);
        }
    return texture;
}

std::string TutorialPictures::PathOf(int number) { return fmt::format("{}{}", PathPrefix, number); }

void TutorialPictures::Register() {
    for (int n = 0; n < Count; ++n) {
        std::string path = PathOf(n);
        engine::Resources::RegisterSprite(path, [n, path] { return engine::Sprite::FromTexture(path, Draw(n)); });
    }
}
