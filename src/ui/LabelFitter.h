#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// A progress gauge: an outer plate (the border), an inner plate inside it,
// and a fill revealed from the left by a clipping mask as wide as the fraction.
class LabelFitter : public engine::Behaviour {
public:
    engine::Image* outer = nullptr;
    engine::Image* inner = nullptr;
    engine::Image* fill = nullptr;
    engine::RectTransform* mask = nullptr;  // pivot at its left edge; the fill is its child
    float innerWidth = 0;
    float innerHeight = 0;

    // Lays the gauge out at `position` (the centre, in its parent's units) with
    // `size` and a border of `border` units, colours it and shows `fraction`.
    void Configure(float fraction, float border, engine::Color fillColour, engine::Color outerColour,
                   engine::Color innerColour, engine::Vector2 size, engine::Vector2 position);
    // 0 empty, 1 full; anything outside is held to that range.
    void SetFraction(float fraction);

    // A gauge's graphics made under `parent`, with the gauge on `parent`.
    static LabelFitter* Build(engine::GameObject& parent);
};
