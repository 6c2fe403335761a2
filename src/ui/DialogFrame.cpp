/*
 * Builds the windows and controls of the dialogs out of UiKit nodes, and decides which open window
 * may act on Return or Escape. Window makes the root, its canvas and the sheet; the builders then
 * hang named controls on a sheet and hand back plain pointers, with the captions left empty for
 * the caller to fill. Nothing is remembered here between calls: state lives in the built objects,
 * above all in the ModalKeys on a window's root. KeyPressed polls the keys for one window while
 * Answers records buttons in that ModalKeys, and both climb from a part to its root.
 */
#include "ui/DialogFrame.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "ui/ModalKeys.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Sheet positions count downwards from the upper left corner while the rect's y runs upwards,
// hence the sign change: a topLeft of {330, 100} is placed at {330, -100}.
GameObject* Placed(GameObject& sheet, const std::string& name, Vector2 topLeft, Vector2 size) {
    GameObject* o = UiKit::Node(sheet, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
    return o;
}

}  // namespace

// Climbs to the window's root, then walks the root canvases from the top down until it meets that
// root, which gets the key, or another one that takes it, which leaves None. If Return and Escape
// go down together, Return wins.
DialogFrame::Key DialogFrame::KeyPressed(const engine::Component& window) {
    const bool confirm = engine::Input::GetKeyDown(engine::KeyCode::Return);
    const bool cancel = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    if (!confirm && !cancel) return Key::None;
    const engine::Transform* root = &window.transform();
    while (root->parent()) root = root->parent();
    // The window must be the top one of those that take keys: the windows
    // above it that take none (the HUD, its bars) let the keys through.
    const auto roots = engine::Canvas::RootsInDrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        const engine::Transform& above = (*it)->transform();
        // This test has to come before TakesKeys: a root made by Window carries a ModalKeys itself
        // and would otherwise be held back by its own.
        if (&above == root) return confirm ? Key::Confirm : Key::Cancel;
        // The second argument tells which key is asked about; it is true only when Escape alone
        // went down.
        if (ModalKeys::TakesKeys(above, !confirm)) return Key::None;
    }
    // A window with no canvas of its own is under all of them.
    return confirm ? Key::Confirm : Key::Cancel;
}

// `part` may be any object of the window, since the lists are kept on the root. They hold
// pointers, so the buttons must exist before this call.
void DialogFrame::Answers(GameObject& part, const std::vector<engine::Button*>& confirm,
                          const std::vector<engine::Button*>& cancel) {
    engine::Transform* root = &part.transform();
    while (root->parent()) root = root->parent();
    // A root made by Window has a ModalKeys already and gets no second one; another root gets its
    // first here.
    auto* keys = root->gameObject().GetComponent<ModalKeys>();
    if (!keys) keys = root->gameObject().AddComponent<ModalKeys>();
    // Appended at the end, so buttons named by earlier calls keep their precedence.
    keys->confirm.insert(keys->confirm.end(), confirm.begin(), confirm.end());
    keys->cancel.insert(keys->cancel.end(), cancel.begin(), cancel.end());
}

// The three pointers refer to one tree: the sheet is a child of the root and the heading lies
// inside the sheet.
DialogFrame::Frame DialogFrame::Window(const std::string& name, Vector2 sheetSize) {
    Frame f;
    f.root = GameObject::CreateUI(name);
    // Windows built here share this order, so the number alone does not rank two of them against
    // each other.
    f.root->AddComponent<engine::Canvas>()->SetSortingOrder(WindowOrder);
    // A window takes the keys while it is on top, even before its answers are named.
    f.root->AddComponent<ModalKeys>();
    // The dimming takes the clicks meant for what lies under the window.
    UiKit::Face(*UiKit::Node(*f.root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    f.sheet = UiKit::Node(*f.root, "Sheet");
    f.sheet->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, sheetSize);
    UiKit::Face(*f.sheet, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);
    // The margin comes off twice, leaving the same space to the right of the heading as to its
    // left.
    f.heading = Label(*f.sheet, "Heading", {Theme::Margin, 14}, {sheetSize.x - 2 * Theme::Margin, 60},
                      Theme::HeadingSize, Theme::Heading);
    f.heading->SetFontStyle(engine::FontStyle::Bold);
    return f;
}

// The returned text sits on a child called "Text" of the node called `name`; the placement belongs
// to that parent, not to the text's own object.
engine::Text* DialogFrame::Label(GameObject& sheet, const std::string& name, Vector2 topLeft, Vector2 size,
                                 int fontSize, engine::Color colour) {
    return UiKit::Label(*Placed(sheet, name, topLeft, size), "Text", "", fontSize, colour,
                        engine::TextAnchor::MiddleLeft);
}

engine::Button* DialogFrame::Action(GameObject& sheet, const std::string& name, Vector2 topLeft, Vector2 size,
                                    engine::Color face) {
    engine::Button* b = UiKit::ColouredButton(sheet, name, "", Theme::ButtonSize, face);
    // UiKit has already made the node, so Placed cannot be used and its flip of y is repeated on
    // the finished button.
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
    return b;
}

engine::Button* DialogFrame::WayOut(GameObject& sheet, const std::string& name, float width) {
    engine::Button* b = UiKit::Secondary(sheet, name, "", Theme::ButtonSize);
    MakeWayOut(*b, width);
    return b;
}

// The place is relative to the button's parent, which is not changed here, so the button must
// already be a child of the sheet. A second call on the same button sets the same values again and
// adds no second mark.
void DialogFrame::MakeWayOut(engine::Button& button, float width) {
    button.gameObject().rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin}, {width, Theme::ButtonHeight});
    // A button whose target graphic is missing or is not an Image keeps its face, but still gets
    // the place and the mark.
    if (auto* face = dynamic_cast<engine::Image*>(button.targetGraphic())) {
        face->SetColor(Theme::SecondaryFace);
        face->SetOutline(Theme::SecondaryFace, 0);
    }
    if (engine::Text* caption = UiKit::Caption(button)) caption->SetColor(Theme::OnDark);
    if (!button.GetComponent<WayOutMark>()) button.gameObject().AddComponent<WayOutMark>();
}

// Nothing here links the buttons of a row to each other; which one is chosen is shown through
// PaintChoice.
engine::Button* DialogFrame::Choice(GameObject& sheet, const std::string& name, Vector2 topLeft, float width) {
    engine::Button* b = UiKit::Choice(sheet, name, "", Theme::BodySize);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, {width, Theme::RowHeight});
    return b;
}

void DialogFrame::PaintChoice(engine::Button* choice, bool chosen) { UiKit::PaintChosen(choice, chosen); }

// The width is fixed at ChoiceWidth, so a toggle placed at ControlX ends at 330 + 170 = 500.
// `caption` may be null when the caller has no use for the label.
engine::Toggle* DialogFrame::GroupToggle(GameObject& sheet, const std::string& name, Vector2 topLeft,
                                         engine::ToggleGroup& group, engine::Text** caption) {
    GameObject* o = Placed(sheet, name, topLeft, {ChoiceWidth, Theme::RowHeight});
    engine::Image* well = UiKit::Face(*o, Theme::ChoiceFace, Theme::RadiusSmall);
    well->SetRaycastTarget(true);
    well->SetOutline(Theme::Rim, Theme::RimWidth);
    // The teal face over the well is the toggle's check graphic: shown while on.
    engine::Image* on = UiKit::Face(*UiKit::Node(*o, "On"), Theme::Teal, Theme::RadiusSmall);
    auto* toggle = o->AddComponent<engine::Toggle>();
    toggle->SetGraphic(on);
    toggle->SetGroup(&group);
    engine::Text* label = UiKit::Label(*o, "Label", "", Theme::BodySize, Theme::Ink);
    label->SetFontStyle(engine::FontStyle::Bold);
    // The toggle shows and hides its teal graphic itself, but the caption's colour has to follow
    // by this listener. It runs on changes only and the caption starts in Ink; a state set without
    // raising the event needs a direct call to PaintToggle.
    toggle->onValueChanged.AddListener(*toggle, [toggle, label](bool) { PaintToggle(toggle, label); });
    if (caption) *caption = label;
    return toggle;
}

void DialogFrame::PaintToggle(const engine::Toggle* toggle, engine::Text* caption) {
    if (toggle && caption) caption->SetColor(toggle->isOn() ? Theme::OnDark : Theme::Ink);
}

// The result is a plain button that holds no checked state: the caller keeps it and shows or hides
// the mark through `check`. Both out pointers may be null.
engine::Button* DialogFrame::CheckBox(GameObject& sheet, const std::string& name, Vector2 topLeft, float width,
                                      GameObject** check, engine::Text** caption) {
    GameObject* o = Placed(sheet, name, topLeft, {width, Theme::RowHeight});
    // Painted like the sheet, this face does not stand out, yet it makes the whole row clickable
    // and not just the box.
    engine::Image* hit = UiKit::Face(*o, Theme::Paper, 0);
    hit->SetRaycastTarget(true);
    auto* button = o->AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    GameObject* box = UiKit::Node(*o, "Box");
    box->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {Theme::RowHeight - 4, Theme::RowHeight - 4});
    UiKit::Face(*box, Theme::Rim, Theme::RadiusSmall / 2);
    GameObject* mark = UiKit::Node(*box, "Check");
    // The inset leaves a border of the box's Rim colour visible around the mark.
    mark->rectTransform()->Stretch(4);
    UiKit::Face(*mark, Theme::Teal, Theme::RadiusSmall / 2);
    UiKit::Label(*mark, "Glyph", "\u2713", Theme::BodySize, Theme::OnDark)->SetFontStyle(engine::FontStyle::Bold);
    GameObject* text = UiKit::Node(*o, "Label");
    // The caption starts one box and one gap in, and its width is cut by the same amount so that
    // it ends at the row's right edge.
    text->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {Theme::RowHeight + Theme::Gap, 0},
                                 {width - Theme::RowHeight - Theme::Gap, Theme::RowHeight});
    engine::Text* label = UiKit::Label(*text, "Text", "", Theme::BodySize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    if (check) *check = mark;
    if (caption) *caption = label;
    return button;
}

// Only the upper end of the range is set here; the lower one stays at the slider's own default.
engine::Slider* DialogFrame::Slider(GameObject& sheet, const std::string& name, Vector2 topLeft, float width, int max) {
    GameObject* o = Placed(sheet, name, topLeft, {width, Theme::RowHeight});
    // The whole row takes the pointer; the track is drawn through its middle.
    UiKit::Face(*o, Theme::Paper, 0)->SetRaycastTarget(true);
    GameObject* track = UiKit::Node(*o, "Track");
    track->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {width, 12});
    UiKit::Face(*track, Theme::Rim, 6);
    GameObject* fill = UiKit::Node(*track, "Fill");
    // With both anchors on the track's left edge and no size of its own, the fill starts with zero
    // width at full track height; the slider drives it from there.
    fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});
    UiKit::Face(*fill, Theme::Teal, 6);
    GameObject* area = UiKit::Node(*o, "HandleArea");
    GameObject* handle = UiKit::Node(*area, "Handle");
    // The pivot is the handle's centre, so the handle is centred on its position; a radius of 14
    // on a side of 28 makes it a disc.
    handle->rectTransform()->Place({0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {28, 28});
    UiKit::Face(*handle, Theme::Teal, 14);
    auto* slider = o->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(handle->rectTransform());
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(static_cast<float>(max));
    return slider;
}

engine::InputField* DialogFrame::Entry(GameObject& sheet, const std::string& name, Vector2 topLeft, Vector2 size,
                                       const std::string& hint) {
    GameObject* o = Placed(sheet, name, topLeft, size);
    UiKit::Face(*UiKit::Node(*o, "Rim"), Theme::Rim, Theme::RadiusSmall)->SetRaycastTarget(true);
    GameObject* inside = UiKit::Node(*o, "Face");
    // The inset of 2 lets the rim show as a border, and the radius below is smaller by the same 2
    // to keep the corners parallel.
    inside->rectTransform()->Stretch(2);
    UiKit::Face(*inside, Theme::White, Theme::RadiusSmall - 2)->SetRaycastTarget(true);
    auto* field = o->AddComponent<engine::InputField>();
    engine::Text* text = UiKit::Label(*o, "Text", "", Theme::BodySize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    text->rectTransform()->Stretch(Theme::Gap);
    engine::Text* placeholder =
        UiKit::Label(*o, "Placeholder", hint, Theme::BodySize, Theme::DisabledCaption, engine::TextAnchor::MiddleLeft);
    // Same inset as the text, so that typing starts exactly where the hint stood.
    placeholder->rectTransform()->Stretch(Theme::Gap);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
}
