#pragma once

#include <string>

#include "engine/Math.h"

class GameManager;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The parts the slot, facility and switch panels of the airport view share:
// their rows in the theme's look, the airport they act at, and the refresh of
// the airport view after a change.
class AirportPanelKit {
public:
    AirportPanelKit() = delete;

    static constexpr float StepWidth = 56;
    static constexpr float ActionWidth = 220;

    // A caption on the left of a row and its figure, bold, on the right.
    static engine::Text* Caption(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                 float width);
    static engine::Text* Figure(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft,
                                float width);
    static engine::Button* StepButton(engine::GameObject& sheet, const std::string& name, const char* glyph,
                                      engine::Vector2 topLeft);
    // A round teal mark with a glyph, in place of a facility's picture; its face in `face` when asked.
    static engine::Text* Mark(engine::GameObject& sheet, const std::string& name, engine::Vector2 topLeft, float size,
                              int glyphSize, engine::Image** face = nullptr);
    // The way out on the left of the sheet's foot and the confirm on its right.
    static engine::Button* CloseButton(engine::GameObject& sheet);
    static engine::Button* ConfirmButton(engine::GameObject& sheet, engine::Vector2 sheetSize);

    // The selected airport, when it is an airport; -1 otherwise.
    static int SelectedAirport(const GameManager& gm);
    // The airport's name and country, for the panel's heading.
    static std::string AirportLine(const GameManager& gm, int airport);
    // The airport view, its detail and the map redraw the player's airport.
    static void RefreshAirportView();
};
