#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the company airport list: the city and airport, the slots, the
// free and the further slots, the use of check-in and of ground handling, and
// three icons.
class AirportListRow : public engine::Behaviour {
public:
    enum Column { Name, AirportText, Slots, FreeSlots, Further, UseA, UseB, ColumnCount };

    std::array<engine::Text*, ColumnCount> texts{};
    std::array<engine::GameObject*, 3> icons{};
    std::array<engine::Text*, 3> iconGlyphs{};
    engine::Image* background = nullptr;
    engine::Button* button = nullptr;
};
