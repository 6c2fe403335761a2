#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {
class Behaviour;
class Button;
class GameObject;
}  // namespace engine
class ScreenBase;

// What the route screens' prefabs are laid out with, beside UiKit and
// ListKit: texts and buttons placed from their parent's upper-left corner,
// the buttons along a sheet's lower edge, and the way a screen hands over.
class RouteScreenKit {
public:
    RouteScreenKit() = delete;

    // A text in a box at `at` (its upper-left corner) below and right of the
    // parent's upper-left corner; it shrinks to fit.
    static engine::Text* TextAt(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size, int fontSize, engine::Color colour,
                                engine::TextAnchor align = engine::TextAnchor::MiddleLeft);
    // A badge placed the same way: a bold small caption in `ink` on a rounded
    // face of `face`; the caption returned, the badge its parent.
    static engine::Text* BadgeAt(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                 engine::Vector2 size, engine::Color face, engine::Color ink);
    // A button placed the same way: the plain look on a white face, else a
    // coloured face with a white caption that shrinks to fit.
    static engine::Button* ButtonAt(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                    engine::Vector2 at, engine::Vector2 size, engine::Color face, int fontSize);
    // A button on the sheet's lower edge, `x` from its left (anchorX 0) or right (1) edge.
    static engine::Button* BottomButton(engine::GameObject& sheet, const std::string& name, float x, float width,
                                        engine::Color face, float anchorX);
    // Closes a screen by its root, the parent of the screen's own object.
    static void CloseScreen(engine::Behaviour& screen);
    // Opens the screen registered under `path` as a window of its own and ends
    // `from`; false, with the notice "Not available yet" shown and `from` kept,
    // when that screen is not built.
    static bool LeaveTo(ScreenBase& from, std::string_view path);
    // The help notice on topic `kind`, over the screen, which stays open.
    static void ShowHelp(ScreenBase& from, int kind);
};
