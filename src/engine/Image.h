#pragma once

#include <memory>
#include <optional>

#include "engine/Graphic.h"
#include "engine/Render.h"

namespace engine {

// A flat panel: a solid colour, with rounded corners, a vertical gradient, or
// a sprite (tinted by the colour); optionally filled only partly.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float units) { cornerRadius_ = units < 0 ? 0 : units; }
    // From `bottom` at the lower edge to the colour at the upper edge.
    void SetGradient(Color bottom) { gradientBottom_ = bottom; }
    void ClearGradient() { gradientBottom_.reset(); }
    bool hasGradient() const { return gradientBottom_.has_value(); }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0: fill from the left (or bottom) edge; 1: from the right (or top).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    // A rim of `width` units in `colour` inside the edge (0: none), so that a
    // face of the same colour as the sheet under it still shows its shape.
    void SetOutline(Color colour, float width) {
        outlineColour_ = colour;
        outlineWidth_ = width < 0 ? 0 : width;
    }
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColour() const { return outlineColour_; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

    void Populate(MeshBuilder& mesh) override;

private:
    std::shared_ptr<Sprite> sprite_;
    float cornerRadius_ = 0;
    std::optional<Color> gradientBottom_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    Color outlineColour_ = Color::white();
    float outlineWidth_ = 0;
};

}  // namespace engine
