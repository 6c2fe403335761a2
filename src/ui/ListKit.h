#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The pieces the list screens are built from (over the pooled rows): a
// screen with its own canvas over a shade, the sheet, its heading and corner
// buttons, the sort buttons over the columns, and rows that take taps.
class ListKit {
public:
    ListKit() = delete;

    // A screen root with its own canvas, drawn over what sorts below it, and a
    // shade over everything behind that takes the clicks.
    static engine::GameObject* Screen(const std::string& name, int sortingOrder);
    // The sheet ("Window"): centred, `width` wide, as tall as the screen less `inset`.
    static engine::GameObject* Sheet(engine::GameObject& screen, float width, float inset);
    // The bold heading at the sheet's top left, `height` tall, leaving `rightInset` for the buttons.
    static engine::Text* Heading(engine::GameObject& sheet, float height, float rightInset);
    // A button with a coloured face and a white caption, anchored at the sheet's top right.
    static engine::Button* CornerButton(engine::GameObject& sheet, const std::string& name, const std::string& caption,
                                        engine::Color face, engine::Vector2 position, engine::Vector2 size);
    // The heading at the sheet's top left and, at its top right, the close
    // button ("CloseButton", closeSize) with a small "?" button on its left,
    // both `y` below the top.
    struct TopBar {
        engine::Text* heading;
        engine::Button* close;
        engine::Button* help;
    };
    static TopBar Top(engine::GameObject& sheet, const std::string& helpName, engine::Vector2 closeSize, float y,
                      float headingHeight, float headingRightInset);
    // A sort button over a column, `x` from the left of its parent.
    static engine::Button* HeadButton(engine::GameObject& parent, const std::string& name, float x, float width);
    // A sort button's look (or a tab's): the one in force yellow with dark
    // ink, the others teal with light ink; `caption` is the button's text.
    static void SortLook(engine::Button& button, engine::Text* caption, bool active);
    // A row: a white face that takes the press, and a button on it.
    static engine::GameObject* Row(engine::Transform& parent, const std::string& name, float width, float height);
    // A row's text in a column, `x` from the row's left, on the row's middle line.
    static engine::Text* Cell(engine::GameObject& row, const std::string& name, float x, float width,
                              engine::TextAnchor align);
    // The look of a row made by Row: its face tinted, touched or not.
    static std::function<void(engine::GameObject&, bool)> RowLook(engine::Color normal, engine::Color touched);
    // The number an object's tag holds (a sort button's kind), or -1.
    static int TagNumber(const engine::GameObject& object);
};
