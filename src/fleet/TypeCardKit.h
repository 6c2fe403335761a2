#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "state/TextTable.h"

class GameManager;
struct AircraftType;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// What the type cards of the lease shop and of the purchase screen share: the
// two faces, the class marks, the long-range mark, the figure lines, the
// choose and flip buttons, and the texts of a type's figures.
class TypeCardKit {
public:
    TypeCardKit() = delete;

    // The card texts of every screen that shows type cards.
    static constexpr std::string_view TablePrefix = "AircraftCard";
    static constexpr int32_t LongRange = 9800;

    // A face of the card, filling it; the back face is turned by 180 degrees.
    static engine::GameObject* Face(engine::GameObject& card, const std::string& name, bool back);
    // The name line at the top of a face.
    static engine::Text* Name(engine::GameObject& face, float y);
    // Three marks E, B and F in a row centred at (x, y).
    static void ClassMarks(engine::GameObject& face, const std::string& name, engine::Vector2 at,
                           engine::GameObject* marks[3]);
    static engine::GameObject* LongRangeMark(engine::GameObject& face, engine::Vector2 at);
    // A line of the figures, left-aligned across the face.
    static engine::Text* Line(engine::GameObject& face, const std::string& name, float y, int size);
    static engine::Button* Choose(engine::GameObject& face, const std::string& name, float y);
    // Makes the whole face a button that turns the card, with a hint in its corner.
    static engine::Button* FlipButton(engine::GameObject& face);
    // The picture of the type (a sprite of the resources by the type's name),
    // or an empty frame when there is none.
    static engine::Image* Picture(engine::GameObject& face, engine::Vector2 at, engine::Vector2 size);
    static void ShowPicture(engine::Image& picture, const AircraftType& type);

    // The colour of a seat class (0 economy, 1 business, 2 first) on marks and seats.
    static engine::Color ClassColour(int seatClass);

    // ---- the texts of a type's figures ----
    static std::string Range(const GameManager& gm, const AircraftType& type, const TextTable& texts);
    static std::string Fuel(const AircraftType& type, const TextTable& texts);
    static std::string Speed(const AircraftType& type, const TextTable& texts);
    static std::string Seats(const AircraftType& type, const TextTable& texts);
    static std::string Comfort(const GameManager& gm, const AircraftType& type, const TextTable& texts);
    // Mark 1 with two or three classes, mark 2 with three; the long-range mark
    // for a passenger type of 9,800 km or more.
    static void ShowMarks(const AircraftType& type, engine::GameObject* marks[3], engine::GameObject* longRange,
                          const TextTable& texts);
};
