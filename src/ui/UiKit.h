#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The few pieces every screen's prefab is built from, in the look of the
// theme, so that a screen's builder reads like its layout.
class UiKit {
public:
    UiKit() = delete;

    // A child object with a rectangle, stretched over its parent until placed.
    static engine::GameObject* Node(engine::GameObject& parent, const std::string& name);
    // A text stretched over its parent's rectangle; it lets clicks through.
    static engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                               engine::Color colour, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // A face on the object: a rounded rectangle of one colour that lets clicks through.
    static engine::Image* Face(engine::GameObject& object, engine::Color colour, float radius);
    // A button in the theme's look, placed by the caller: a rounded white face
    // inside a rim, and a bold caption (its child "Label").
    static engine::Button* Button(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                  int size = 30);
    // The same with a face of that colour, no rim, and a white caption.
    static engine::Button* ColouredButton(engine::GameObject& parent, const std::string& name,
                                          const std::string& caption, int size, engine::Color face);
    // The buttons of the language, placed by the caller: a primary,
    // secondary or destructive face (Theme) with a white caption.
    static engine::Button* Primary(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                   int size = 30);
    static engine::Button* Secondary(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                     int size = 30);
    static engine::Button* Destructive(engine::GameObject& parent, const std::string& name,
                                       const std::string& caption, int size = 30);
    // A choice of a row (toggle, tab, chip, switch) in the theme's choice
    // look; PaintChosen shows whether it is the chosen one.
    static engine::Button* Choice(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                  int size = 24);
    static void PaintChosen(engine::Button* choice, bool chosen);
    // The caption of a button made by Button.
    static engine::Text* Caption(engine::Button& button);
};
