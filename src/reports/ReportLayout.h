#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Text.h"
#include "ui/Theme.h"

namespace engine {
class Button;
class GameObject;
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
    // The smallest type a text that shrinks to its box goes down to: the theme's floor.
    static constexpr int SmallestFittedType = Theme::SmallestSize;
    // Best fit on one line: the text shrinks, from `largest`, to the width it is given.
    static void FitOneLine(engine::Text& text, int largest);
    // The heading at the left of the sheet's top edge and, at its right, the
    // name of the company the figures are of.
    struct TitleLine {
        engine::Text* title = nullptr;
        engine::Text* company = nullptr;
    };
    static TitleLine TitleWithCompany(engine::GameObject& sheet);
    // A row of a table across the whole sheet, `top` from the sheet's top,
    // `pitch` high, its face faintly lighter when `shaded`.
    static engine::GameObject* TableRow(engine::GameObject& sheet, const std::string& name, float top, float pitch,
                                        bool shaded);
    // A text of a table row, `x` from the row's left edge, shrinking to fit its width.
    static engine::Text* RowCell(engine::GameObject& row, const std::string& name, float x, float width, int size,
                                 engine::TextAnchor align);
    // A button on the sheet's bottom edge, `x` from its centre.
    static engine::Button* FooterButton(engine::GameObject& sheet, const std::string& name, float x, float width,
                                        engine::Color face = Theme::SkyBlue);

    static constexpr float LinePitch = 40;
    static constexpr float PictureWidth = 26;
    static constexpr float ValueWidth = 180;
    static constexpr float ChangeWidth = 70;
};
