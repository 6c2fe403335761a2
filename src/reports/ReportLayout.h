#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The parts the report screens are built from, in the theme's look: a dark
// statement sheet over the dimmed map, its heading, and the lines of figures
// (caption, value, trend picture, change).
class ReportLayout {
public:
    ReportLayout() = delete;

    // The trend pictures, drawn as glyphs of the font.
    static constexpr std::string_view RiseGlyph = "\xe2\x96\xb2";       // a triangle pointing up
    static constexpr std::string_view FallGlyph = "\xe2\x96\xbc";       // a triangle pointing down
    static constexpr std::string_view UnchangedGlyph = "\xe2\x97\x8f";  // a dot

    struct Line {
        engine::Text* caption = nullptr;
        engine::Text* value = nullptr;
        engine::Text* picture = nullptr;  // null on a line without a change
        engine::Text* change = nullptr;
    };

    // The screen's root (its own canvas above the HUD, with the shade that
    // keeps clicks off the map) and the sheet centred on it.
    static engine::GameObject* Root(const std::string& name, int sortingOrder);
    static engine::GameObject* Sheet(engine::GameObject& root, engine::Vector2 size);
    // The bold heading along the sheet's top edge.
    static engine::Text* Heading(engine::GameObject& sheet, const std::string& name, float top);
    // A block of lines with its top left corner at `at` (from the parent's top left).
    static engine::GameObject* Column(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                      float width, int lines);
    // Line `index` of a column: the caption at the left, the value right-aligned
    // ending at `valueRight`, and, when `withChange`, the picture and the change after it.
    static Line AddLine(engine::GameObject& column, const std::string& name, int index, float valueRight,
                        bool withChange);
    // Best fit on one line: the text shrinks, from `largest`, to the width it is given.
    static void FitOneLine(engine::Text& text, int largest);
    // A button on the sheet's bottom edge, `x` from its centre.
    static engine::Button* FooterButton(engine::GameObject& sheet, const std::string& name, float x, float width);

    static constexpr float LinePitch = 40;
    static constexpr float PictureWidth = 26;
    static constexpr float ValueWidth = 180;
    static constexpr float ChangeWidth = 70;
};
