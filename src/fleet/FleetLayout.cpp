/*
 * Builds the common parts of the fleet screens: the dimmed root, the sheet with its heading and
 * corner buttons, panels, labels and list rows, all styled from Theme. A screen usually starts
 * with ScreenFrame, then hangs its own parts on the sheet that comes back. Most helpers make a
 * node, place it through At and return the component the caller will fill or listen to. Those that
 * take a position and size count from the centre of the parent, while the heading, corner buttons
 * and list heads hang from its edges. The last functions load a screen's texts and open other
 * screens by path.
 */
#include "fleet/FleetLayout.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ListKit.h"
#include "ui/PooledRows.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr const char* TextsAsset = "strings/fleet";
constexpr float CornerSize = 56;

}  // namespace

GameObject* FleetLayout::Root(const std::string& name, int order) {
    GameObject* root = GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(order);
    // The dimming takes the clicks that would otherwise reach the world.
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    return root;
}

FleetLayout::Frame FleetLayout::ScreenFrame(const std::string& name, const std::string& closeName) {
    Frame f;
    f.root = Root(name);
    f.sheet = Sheet(*f.root);
    // The heading starts empty, for the screen to fill once its texts are loaded.
    f.heading = Heading(*f.sheet, "");
    f.close = CloseCorner(*f.sheet, closeName);
    DialogFrame::Answers(*f.sheet, {}, {f.close});
    // Slot 1 is one place to the left of the close button, which occupies slot 0.
    f.help = CornerButton(*f.sheet, "HelpButton", "?", 1);
    return f;
}

// The whole name has to be a number: "12" gives 12, while "Row12", "12a", an empty name and a
// number too large for an int all give -1. A name of "-1" cannot be told from a failure.
int FleetLayout::NumberOfName(const GameObject& object) {
    const std::string& name = object.name();
    int value = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    return error == std::errc() && end == name.data() + name.size() ? value : -1;
}

GameObject* FleetLayout::Sheet(GameObject& parent, Vector2 size) {
    GameObject* sheet = At(UiKit::Node(parent, "Sheet"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    UiKit::Face(*sheet, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);
    return sheet;
}

engine::Text* FleetLayout::Heading(GameObject& sheet, const std::string& text) {
    GameObject* heading = At(UiKit::Node(sheet, "Heading"), {0, 1}, {0, 1}, {Theme::Margin, -12}, {760, 64});
    engine::Text* t =
        UiKit::Label(*heading, "Text", text, Theme::HeadingSize, Theme::Heading, engine::TextAnchor::MiddleLeft);
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

engine::Button* FleetLayout::RimmedButton(GameObject& parent, const std::string& name, const std::string& caption,
                                          int fontSize, float radius) {
    // The button sits on the outer object but its target graphic is the inner face, so state
    // changes show on the face and leave the rim alone. The rim takes clicks too, which keeps the
    // narrow edge part of the button. The face's radius is 2 smaller to follow the curve of the
    // rim around it.
    GameObject* o = UiKit::Node(parent, name);
    UiKit::Face(*UiKit::Node(*o, "Rim"), Theme::Rim, radius)->SetRaycastTarget(true);
    GameObject* face = UiKit::Node(*o, "Face");
    face->rectTransform()->Stretch(2);
    engine::Image* image = UiKit::Face(*face, Theme::ButtonFace, radius - 2);
    image->SetRaycastTarget(true);
    auto* button = o->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    UiKit::Label(*o, "Label", caption, fontSize, Theme::ButtonCaption)->SetFontStyle(engine::FontStyle::Bold);
    return button;
}

engine::Button* FleetLayout::CloseCorner(GameObject& sheet, const std::string& name) {
    engine::Button* button = UiKit::Secondary(sheet, name, "\u00d7", Theme::ButtonSize);
    // The cast is unchecked and relies on UiKit::Secondary giving the button an Image as its
    // target graphic. Half the side as radius, 28 of 56, makes the square a circle.
    static_cast<engine::Image*>(button->targetGraphic())->SetCornerRadius(CornerSize / 2);
    At(&button->gameObject(), {1, 1}, {1, 1}, {-Theme::Margin + 8, -16}, {CornerSize, CornerSize});
    button->gameObject().AddComponent<DialogFrame::WayOutMark>();
    return button;
}

engine::Button* FleetLayout::CornerButton(GameObject& sheet, const std::string& name, const std::string& glyph,
                                          int slot) {
    engine::Button* button = RimmedButton(sheet, name, glyph, Theme::ButtonSize, CornerSize / 2);
    // Each slot moves the button left by its own width plus the gap, so slot 2 lies two such steps
    // from the close button. The offset and size must match those in CloseCorner for the row to
    // line up.
    At(&button->gameObject(), {1, 1}, {1, 1},
       {-Theme::Margin + 8 - static_cast<float>(slot) * (CornerSize + Theme::Gap), -16}, {CornerSize, CornerSize});
    return button;
}

// Returns the object it was given, so that making and placing a node fit in one expression.
GameObject* FleetLayout::At(GameObject* object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    object->rectTransform()->Place(anchor, pivot, position, size);
    return object;
}

engine::Text* FleetLayout::Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                                 int fontSize, engine::Color colour, engine::TextAnchor align) {
    GameObject* node = At(UiKit::Node(parent, name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* t = node->AddComponent<engine::Text>();
    t->SetFontSize(fontSize);
    t->SetColor(colour);
    t->SetAlignment(align);
    // Text takes no clicks, so a label lying over a button does not block it.
    t->SetRaycastTarget(false);
    return t;
}

engine::Button* FleetLayout::WayBackAt(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    engine::Button* button = UiKit::Secondary(parent, name, "", Theme::ButtonSize);
    At(&button->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return button;
}

engine::Button* FleetLayout::ButtonAt(GameObject& parent, const std::string& name, const std::string& caption,
                                      Vector2 position, Vector2 size, int fontSize) {
    engine::Button* button = RimmedButton(parent, name, caption, fontSize, Theme::RadiusMedium);
    At(&button->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return button;
}

engine::Image* FleetLayout::Face(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                                 engine::Color colour, float radius) {
    GameObject* node = At(UiKit::Node(parent, name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return UiKit::Face(*node, colour, radius);
}

GameObject* FleetLayout::Panel(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                               engine::Color inside, float radius) {
    // The size given is that of the rim. The inside is inset by 2 on each side, so a panel of 100
    // by 60 has 96 by 56 within. The rim's object is returned, and what callers add to it becomes
    // a sibling of the inside.
    engine::Image* rim = Face(parent, name, position, size, Theme::Rim, radius);
    GameObject* face = UiKit::Node(rim->gameObject(), "Inside");
    face->rectTransform()->Stretch(2);
    UiKit::Face(*face, inside, radius - 2);
    return &rim->gameObject();
}

GameObject* FleetLayout::EmptyFrame(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    return Panel(parent, name, position, size, Theme::Well, Theme::RadiusSmall);
}

GameObject* FleetLayout::ListArea(GameObject& sheet, PooledRows& list, float headsTop) {
    GameObject* heads = UiKit::Node(sheet, "Heads");
    // The heads are 44 high and the list begins 52 below their top, which leaves 8 between them.
    // With headsTop at 100 the heads run from 100 to 144 and the list starts at 152, down to the
    // bottom margin.
    heads->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -headsTop}, {ListWidth, 44});
    list.MakeScrollView(sheet, {Theme::Margin, Theme::Margin}, {-Theme::Margin, -headsTop - 52});
    return heads;
}

namespace {

// A text on one line that shrinks to fit its box.
engine::Text* OneLine(engine::Text* t) {
    // Overflow stops the text from wrapping, so best fit has to shrink it instead. The font size
    // at the time of the call becomes the upper limit, so it must be set beforehand.
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t->SetBestFit(true, Theme::SmallestSize, t->fontSize());
    return t;
}

}  // namespace

engine::Text* FleetLayout::HeadLabel(GameObject& heads, const std::string& name, float x, float width,
                                     engine::TextAnchor align) {
    GameObject* o = UiKit::Node(heads, name);
    o->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 40});
    engine::Text* t = UiKit::Label(*o, "Text", "", Theme::SmallSize, Theme::Ink, align);
    t->SetFontStyle(engine::FontStyle::Bold);
    return OneLine(t);
}

engine::Button* FleetLayout::SortButton(GameObject& heads, const std::string& name, float x, float width) {
    engine::Button* b = ListKit::HeadButton(heads, name, x, width);
    OneLine(UiKit::Caption(*b));
    return b;
}

GameObject* FleetLayout::ListRow(engine::Transform& parent, const std::string& name) {
    // The row is shorter than the row height by the gap that CreateRows puts between rows, so one
    // row and its gap together take exactly Theme::RowHeight.
    return ListKit::Row(parent, name, ListWidth, Theme::RowHeight - RowGap);
}

engine::Text* FleetLayout::RowCell(GameObject& row, const std::string& name, float x, float width,
                                   engine::TextAnchor align) {
    return OneLine(ListKit::Cell(row, name, x, width, align));
}

void FleetLayout::CreateRows(PooledRows& list, std::string_view prefix, int poolSize,
                             GameObject* (*makeRow)(engine::Transform& parent)) {
    // The prefix, pool size and look are set first, so that they are in place when the list
    // creates its rows.
    list.rowNamePrefix = std::string(prefix);
    list.poolSize = poolSize;
    list.setRowLook = ListKit::RowLook(Theme::White, Theme::Selected);
    list.CreateRows(makeRow, RowGap);
}

// Tries the table of the current language, then table 0. For the prefix "Cabin" and language 3
// that is "Cabin3", then "Cabin0". A null manager counts as language 0. Each failure is logged,
// and when both fail the caller gets an empty table instead of an exception.
TextTable FleetLayout::LoadTexts(std::string_view prefix, const GameManager* manager) {
    const int language = manager ? manager->language : 0;
    for (const int table : {language, 0}) {
        try {
            return TextTable(TextsAsset, fmt::format("{}{}", prefix, table));
        } catch (const TextTableError& error) {
            engine::Debug::Log(fmt::format("{} texts: {}", prefix, error.what()));
        }
    }
    return {};
}

// Gives null, after a log entry, when no prefab is found under the path, so callers that use the
// result must check it.
GameObject* FleetLayout::Open(std::string_view path) {
    if (const auto prefab = engine::Resources::LoadPrefab(path)) return engine::Instantiate(*prefab);
    engine::Debug::Log(fmt::format("the screen {} is not built yet", path));
    return nullptr;
}

void FleetLayout::OpenHelp(GameManager* manager, int topic) {
    // The topic is stored before the notice is created, so it is already there when the notice
    // starts. Without a manager the notice still opens, but there is no sound and no topic is set.
    if (manager) {
        manager->PlaySound(SoundId::SubPanel);
        manager->screens.helpTopic = topic;
    }
    Open(HelpNoticePath);
}

