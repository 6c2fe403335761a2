#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "ui/DialogFrame.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class GameManager;
class ScreenBase;

// What the owner's airport dialogs share: their window, the drawn picture of
// an airport level, the money texts, and how one closes and tells the
// airport view to show the new state.
class AirportDialogKit {
public:
    AirportDialogKit() = delete;

    // The window with its heading and a close button in the lower left corner.
    struct Window {
        DialogFrame::Frame frame;
        engine::Button* closeButton = nullptr;
    };
    static Window Open(const std::string& name, engine::Vector2 sheetSize);

    // A level picture: eight towers of rising height, the first `picture` of
    // them lit (pictures 1 to 8 stand for levels 0 to 7).
    static engine::GameObject* LevelPicture(engine::GameObject& sheet, engine::Vector2 topLeft, engine::Vector2 size);
    static void ShowLevelPicture(engine::GameObject* picture, int number);
    static int LitTowers(const engine::GameObject* picture);

    // The airport's name as the player knows it: the owner's name when one was
    // given, else the name of the world data.
    static std::string AirportName(const GameManager& gm, int airport);
    // An amount of money as every screen shows it.
    static std::string Money(int64_t amount);

    // Closes a dialog over the airport view: sound 7, the map takes touches
    // again, and the whole dialog goes (its
    // component sits on the dialog's root).
    static void Close(ScreenBase& dialog);
    // Tells the airport view (through the map view root) to show the new state.
    static void RefreshAirportView();
};
