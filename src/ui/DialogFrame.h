#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

// The pieces of the settings screens and the small dialogs, in the look of
// the theme: a window of its own over whatever is open, with everything
// under it dimmed, a light sheet with a heading, and the rows' controls.
// Positions are in canvas units from the sheet's upper left corner.
class DialogFrame {
public:
    DialogFrame() = delete;

    // Over the HUD and the screens it opens; message windows stay on top.
    static constexpr int WindowOrder = 600;
    // Left edge of a row's control and the width of a choice button.
    static constexpr float ControlX = 330;
    static constexpr float ChoiceWidth = 170;

    // Enter confirms and Escape cancels, in the window on top only: a window
    // opened over another (or a message window over it) takes the keys.
    enum class Key { None, Confirm, Cancel };
    static Key KeyPressed(const engine::Component& window);

    // The keys of the window `part` is in: Return presses the first shown,
    // usable button of `confirm`, Escape the first of `cancel` (ModalKeys);
    // later calls add to the lists.
    static void Answers(engine::GameObject& part, const std::vector<engine::Button*>& confirm,
                        const std::vector<engine::Button*>& cancel);

    struct Frame {
        engine::GameObject* root = nullptr;
        engine::GameObject* sheet = nullptr;
        engine::Text* heading = nullptr;
    };
    static Frame Window(const std::string& name, engine::Vector2 sheetSize);

    // A text placed in the sheet.
    static engine::Text* Label(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                               engine::Vector2 size, int fontSize, engine::Color colour);
    // A button placed in the sheet: a coloured face and a white caption.
    static engine::Button* Action(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                  engine::Vector2 size, engine::Color face);
    // The one way out of a dialog or a report (its Close, Cancel, No or
    // Back): a secondary button in the sheet's lower left corner, the same
    // place on every one, so that a player never looks for it; the answer the
    // dialog is for stands at the right end of that row. (A full window, a
    // list or a browser, closes by the x in its upper right corner instead,
    // beside its help.) Either carries a WayOutMark, whatever its name.
    static engine::Button* WayOut(engine::GameObject& sheet, const std::string& name, float width = 240);
    struct WayOutMark : engine::Component {};
    // Makes a button built for another place the sheet's way out.
    static void MakeWayOut(engine::Button& button, float width = 240);
    // A choice among a row of choices: the well's face, or the teal one while chosen.
    static engine::Button* Choice(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                  float width = ChoiceWidth);
    static void PaintChoice(engine::Button* choice, bool chosen);
    // A toggle of a group, drawn as a choice whose face turns teal while on.
    static engine::Toggle* GroupToggle(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                       engine::ToggleGroup& group, engine::Text** caption);
    // The caption of such a toggle: white on the teal face while on, else the ink.
    static void PaintToggle(const engine::Toggle* toggle, engine::Text* caption);
    // A square box with a check mark (its child "Check", shown while checked) and a caption.
    static engine::Button* CheckBox(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                    float width, engine::GameObject** check, engine::Text** caption);
    // A slider of whole numbers from 0 to max: a track, its fill and a handle.
    static engine::Slider* Slider(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                  float width, int max);
    // An entry field with a light face, a dark text and a hint shown while empty.
    static engine::InputField* Entry(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                     engine::Vector2 size, const std::string& hint);
};
