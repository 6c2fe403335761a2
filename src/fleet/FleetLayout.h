#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Text.h"
#include "state/TextTable.h"

class GameManager;

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The frame the fleet screens share, built from the theme and the kit: a
// window of its own drawn over the world with the world dimmed behind it, a
// light sheet with a heading and the close and help buttons in its corner,
// and placed labels and buttons. Layouts are in canvas units (1280 wide).
class FleetLayout {
public:
    FleetLayout() = delete;

    // Drawing orders: a fleet screen over the HUD, its panels over it, the
    // order panel over the screen it was opened from. Message windows stay on top.
    static constexpr int ScreenOrder = 100;
    static constexpr int PanelOrder = 150;
    static constexpr int OrderPanelOrder = 200;
    static constexpr engine::Vector2 SheetSize{1240, 690};

    // A screen's frame: its window, the sheet, the heading, and the close
    // (named by `closeName`) and help buttons in the corner.
    struct Frame {
        engine::GameObject* root = nullptr;
        engine::GameObject* sheet = nullptr;
        engine::Text* heading = nullptr;
        engine::Button* close = nullptr;
        engine::Button* help = nullptr;
    };
    static Frame ScreenFrame(const std::string& name, const std::string& closeName = "CloseButton");
    // The number an object is named by (cards, rows and tabs are named by their
    // type, group or series); -1 when the name is not a number.
    static int NumberOfName(const engine::GameObject& object);

    // The screen's own window, with the dimming that covers the world under it.
    static engine::GameObject* Root(const std::string& name, int order = ScreenOrder);
    // A sheet of that size centred in its parent, and its heading.
    static engine::GameObject* Sheet(engine::GameObject& parent, engine::Vector2 size = SheetSize);
    static engine::Text* Heading(engine::GameObject& sheet, const std::string& text);
    // A round button in the sheet's upper right corner: `slot` 0 is the corner itself, 1 the one left of it.
    static engine::Button* CornerButton(engine::GameObject& sheet, const std::string& name, const std::string& glyph,
                                        int slot);
    // Places an object inside its parent: anchor and pivot as fractions, position and size in units.
    static engine::GameObject* At(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 pivot,
                                  engine::Vector2 position, engine::Vector2 size);
    // A placed label (centre anchor and pivot unless given).
    static engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, int fontSize, engine::Color colour,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // A button in the theme's look with a rim, so that it stands out on a light
    // sheet or card: its face (child "Face") is the graphic the button tints.
    static engine::Button* RimmedButton(engine::GameObject& parent, const std::string& name,
                                        const std::string& caption, int fontSize, float radius);
    // A placed button in the theme's look, rimmed.
    static engine::Button* ButtonAt(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                    engine::Vector2 position, engine::Vector2 size, int fontSize = 26);
    // A placed rounded face of one colour (a panel, a mark, a bar).
    static engine::Image* Face(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, engine::Color colour, float radius);
    // A placed panel with a rim around its face (child "Inside").
    static engine::GameObject* Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size, engine::Color inside, float radius);
    // The frame of a picture to come (the aircraft's model view): an outlined
    // rectangle with nothing in it.
    static engine::GameObject* EmptyFrame(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position, engine::Vector2 size);

    // The screen's string table: the element named by the prefix and the
    // language, or the English one when the language has none.
    static TextTable LoadTexts(std::string_view prefix, const GameManager* manager);

    // Instantiates a prefab by its resource path; null (logged) when it is not registered.
    static engine::GameObject* Open(std::string_view path);
    // The help notice on `topic`: sound 10, the topic into GameManager::screens.helpTopic, the notice prefab.
    static void OpenHelp(GameManager* manager, int topic);
    static constexpr std::string_view HelpNoticePath = "reports/AutoSizeNotice";

    // True while the tutorial runs and waits at that step.
    static bool TutorialAt(const GameManager* manager, int step);
    // Moves the tutorial on (its object's Advance), when there is one.
    static void AdvanceTutorial();
};
