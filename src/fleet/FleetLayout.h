#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "state/TextTable.h"

class GameManager;
class PooledRows;

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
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
    // The window's one way out: a round secondary x in the sheet's upper right corner.
    static engine::Button* CloseCorner(engine::GameObject& sheet, const std::string& name);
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
    // A way back (Back, Cancel) placed as ButtonAt places, in the secondary face.
    static engine::Button* WayBackAt(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size);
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

    // The string table the fleet management screens share: the fleet by type,
    // the fleet list, the aircraft detail and its sale and refit panels.
    static constexpr std::string_view FleetTablePrefix = "Fleet";

    // ---- the lists of the fleet screens ----
    static constexpr float ListWidth = SheetSize.x - 2 * 24;
    static constexpr int RowGap = 6;
    // Under the sheet's top edge: the bar of column heads (returned, `headsTop`
    // below it, ListWidth wide) and below it the scroll view of the list's rows.
    static engine::GameObject* ListArea(engine::GameObject& sheet, PooledRows& list, float headsTop);
    // A column head's label, `x` from the left of the bar, on one line that shrinks to fit.
    static engine::Text* HeadLabel(engine::GameObject& heads, const std::string& name, float x, float width,
                                   engine::TextAnchor align);
    // A sort button over a column, its caption on one line that shrinks to fit.
    static engine::Button* SortButton(engine::GameObject& heads, const std::string& name, float x, float width);
    // A row of a list (a white face that takes the press) and a text in one of its columns.
    static engine::GameObject* ListRow(engine::Transform& parent, const std::string& name);
    static engine::Text* RowCell(engine::GameObject& row, const std::string& name, float x, float width,
                                 engine::TextAnchor align);
    // Sets a list's pool up: its rows by the builder, looked as touched or not.
    static void CreateRows(PooledRows& list, std::string_view prefix, int poolSize,
                           engine::GameObject* (*makeRow)(engine::Transform& parent));

    // The screen's string table: the element named by the prefix and the
    // language, or the English one when the language has none.
    static TextTable LoadTexts(std::string_view prefix, const GameManager* manager);

    // Instantiates a prefab by its resource path; null (logged) when it is not registered.
    static engine::GameObject* Open(std::string_view path);
    // Opens the panel of a prefab over `screen`, which the panel keeps as its
    // opener; null when the prefab is not registered.
    template <class Panel>
    static Panel* OpenOver(std::string_view path, engine::GameObject& screen) {
        engine::GameObject* object = Open(path);
        auto* panel = object ? object->GetComponent<Panel>() : nullptr;
        if (panel) panel->SetOpener(&screen);
        return panel;
    }
    // The help notice on `topic`: sound 10, the topic into GameManager::screens.helpTopic, the notice prefab.
    static void OpenHelp(GameManager* manager, int topic);
    static constexpr std::string_view HelpNoticePath = "reports/AutoSizeNotice";
};
