#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Font.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

// A line of text standing in the world on its object's xy plane (x to the
// right, y up, read from the side its -z axis faces), `fontSize` units of the
// object's own space high. Every camera that draws its layer lays it out at
// the size it appears on the window, so its glyphs come sharp from the glyph
// atlas, and draws it over the meshes in front of which it stands. Its
// alignment anchors the text to the object's origin (MiddleCenter: centred
// on it; UpperLeft: the origin is the text's upper-left corner). Its alpha is
// multiplied by the CanvasGroup alphas of its ancestors.
class WorldText : public Component {
public:
    WorldText() : Component(Kind::WorldText) {}
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle s) { style_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    // The width of the text in the object's units.
    float preferredWidth() const;

private:
    bool enabled_ = true;
    std::string text_;
    int fontSize_ = 20;
    FontStyle style_ = FontStyle::Normal;
    Color color_ = Color::white();
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

// A drop shadow under the world text of its object: the glyphs once more in
// `effectColor`, `effectDistance` window pixels to the side (x right, y up),
// which keeps a label readable over a busy picture.
class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.8f};
    Vector2 effectDistance{1.5f, -1.5f};
};

}  // namespace engine
