/*
 * Supplies the building blocks from which report screens are put together: a canvas with a shade,
 * a centred sheet, and headings, lines, rows and buttons to hang on it. Callers make the root
 * first, then the sheet, and pass each returned object on as the parent of the next part. Tops are
 * given as positive distances downwards and negated here, because the rectangles are anchored to
 * the parent's upper edge, where y grows upwards. Texts start empty and are filled by the caller.
 */
#include "reports/ReportLayout.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

GameObject* ReportLayout::Root(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    // The shade takes pointer hits, so that clicks beside the sheet do not reach screens drawn
    // below this canvas. It is made first so that a sheet added later is drawn over it.
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    return root;
}

GameObject* ReportLayout::Sheet(GameObject& root, engine::Vector2 size) {
    GameObject* sheet = UiKit::Node(root, "Sheet");
    sheet->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    UiKit::Face(*sheet, Theme::Plate.WithAlpha(1), Theme::RadiusLarge)->SetRaycastTarget(true);
    return sheet;
}

// A strip 56 high across the sheet, less a margin on each side. A top of 20 gives offsets from -76
// to -20.
Text* ReportLayout::Heading(GameObject& sheet, const std::string& name, float top) {
    GameObject* node = UiKit::Node(sheet, name);
    node->rectTransform()->SetAnchors({0, 1}, {1, 1});
    node->rectTransform()->SetPivot({0.5f, 1});
    node->rectTransform()->SetOffsetMin({Theme::Margin, -top - 56});
    node->rectTransform()->SetOffsetMax({-Theme::Margin, -top});
    Text* text = UiKit::Label(*node, "Text", "", Theme::HeadingSize, Theme::OnDark);
    text->SetFontStyle(engine::FontStyle::Bold);
    return text;
}

// The height is fixed from the number of lines; AddLine does not enlarge it, so the caller must
// count all lines beforehand.
GameObject* ReportLayout::Column(GameObject& parent, const std::string& name, engine::Vector2 at, float width,
                                 int lines) {
    GameObject* column = UiKit::Node(parent, name);
    column->rectTransform()->Place({0, 1}, {0, 1}, {at.x, -at.y}, {width, LinePitch * static_cast<float>(lines)});
    return column;
}

namespace {
// A text at (x, y) from the column's top left, `pivotX` 0 for a left edge at x, 1 for a right edge.
Text* Cell(GameObject& line, const std::string& name, float x, float width, float pivotX, int size, TextAnchor align) {
    // The text's own rectangle is the cell, so that narrowing it narrows the cell.
    Text* text = UiKit::Label(line, name, "", size, Theme::OnDark, align);
    // With pivotX 1 the cell grows to the left of x, which lets AddLine pass the right edge of its
    // values directly.
    text->rectTransform()->Place({0, 0.5f}, {pivotX, 0.5f}, {x, 0}, {width, ReportLayout::LinePitch});
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}
}  // namespace

// Call it after Cell, whose overflow setting it replaces. The width is kept, and the height
// becomes the largest type plus 8, so 20 gives a box 28 high.
void ReportLayout::FitOneLine(Text& text, int largest) {
    // A figure wider than its room shrinks its type rather than running out
    // or wrapping: its box is one line high, so best fit must narrow it.
    text.SetBestFit(true, SmallestFittedType, largest);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    engine::RectTransform* r = text.rectTransform();
    r->SetSizeDelta({r->sizeDelta().x, static_cast<float>(largest) + 8});
}

ReportLayout::Line ReportLayout::AddLine(GameObject& column, const std::string& name, int index, float valueRight,
                                         bool withChange) {
    GameObject* line = UiKit::Node(column, name);
    line->rectTransform()->SetAnchors({0, 1}, {1, 1});
    line->rectTransform()->SetPivot({0.5f, 1});
    const float top = LinePitch * static_cast<float>(index);
    line->rectTransform()->SetOffsetMin({0, -top - LinePitch});
    line->rectTransform()->SetOffsetMax({0, -top});
    if (index % 2 == 0) UiKit::Face(*line, Theme::Glass.WithAlpha(0.06f), Theme::RadiusSmall / 2);

    Line out;
    // The width takes off two gaps, one for the left inset and one before the value, so the
    // caption's cell ends a gap short of the value's left edge at valueRight - ValueWidth.
    out.caption = Cell(*line, "Caption", Theme::Gap, valueRight - ValueWidth - 2 * Theme::Gap, 0, Theme::SmallSize,
                       TextAnchor::MiddleLeft);
    out.value = Cell(*line, "Value", valueRight, ValueWidth, 1, Theme::SmallSize + 2, TextAnchor::MiddleRight);
    out.value->SetFontStyle(engine::FontStyle::Bold);
    // Without a change column, picture and change are not assigned here, so callers should use
    // them only when they asked for it.
    if (withChange) {
        out.picture = Cell(*line, "Picture", valueRight + Theme::Gap / 2, PictureWidth, 0, Theme::SmallSize,
                           TextAnchor::MiddleCenter);
        out.change = Cell(*line, "Change", valueRight + Theme::Gap / 2 + PictureWidth, ChangeWidth, 0, Theme::SmallSize,
                          TextAnchor::MiddleLeft);
        FitOneLine(*out.change, Theme::SmallSize);
    }
    return out;
}

// Both headings occupy the same strip and are kept apart only by their alignment, title left and
// company right.
ReportLayout::TitleLine ReportLayout::TitleWithCompany(GameObject& sheet) {
    TitleLine line;
    line.title = Heading(sheet, "Title", Theme::Margin);
    line.title->SetAlignment(TextAnchor::MiddleLeft);
    line.company = Heading(sheet, "Company", Theme::Margin);
    line.company->SetAlignment(TextAnchor::MiddleRight);
    line.company->SetFontSize(Theme::BodySize);
    line.company->SetColor(Theme::Yellow);
    return line;
}

// Unlike AddLine, the caller chooses top, height and shading. A top of 148 with a pitch of 48
// gives offsets from -196 to -148. The row spans the whole sheet, so a cell's x counts from the
// sheet's left edge.
GameObject* ReportLayout::TableRow(GameObject& sheet, const std::string& name, float top, float pitch, bool shaded) {
    GameObject* row = UiKit::Node(sheet, name);
    row->rectTransform()->SetAnchors({0, 1}, {1, 1});
    row->rectTransform()->SetPivot({0.5f, 1});
    row->rectTransform()->SetOffsetMin({0, -top - pitch});
    row->rectTransform()->SetOffsetMax({0, -top});
    if (shaded) UiKit::Face(*row, Theme::Glass.WithAlpha(0.06f), Theme::RadiusSmall / 2);
    return row;
}

// Anchored to the row's left edge over its full height, so the cell follows the row's pitch while
// x and width stay fixed. Text too long for the cell shrinks from size down to SmallestSize.
Text* ReportLayout::RowCell(GameObject& row, const std::string& name, float x, float width, int size,
                            TextAnchor align) {
    Text* t = UiKit::Label(row, name, "", size, Theme::OnDark, align);
    t->rectTransform()->SetAnchors({0, 0}, {0, 1});
    t->rectTransform()->SetPivot({0, 0.5f});
    t->rectTransform()->SetOffsetMin({x, 0});
    t->rectTransform()->SetOffsetMax({x + width, 0});
    t->SetBestFit(true, Theme::SmallestSize, size);
    return t;
}

// Here x counts from the middle of the sheet, not its left edge: 0 centres the button and a
// negative x moves it left. The caption is empty until the caller sets it.
engine::Button* ReportLayout::FooterButton(GameObject& sheet, const std::string& name, float x, float width,
                                           engine::Color face) {
    engine::Button* button = UiKit::ColouredButton(sheet, name, "", Theme::ButtonSize, face);
    button->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {x, Theme::Margin}, {width, Theme::ButtonHeight});
    return button;
}
