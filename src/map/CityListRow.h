#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the owned-airport list: the airport's name and second name, its
// level, its slot capacity, the slots in use and its income.
class CityListRow : public engine::Behaviour {
public:
    enum Column { Name, SecondName, Level, Capacity, Usage, Income, ColumnCount };

    std::array<engine::Text*, ColumnCount> texts{};
    engine::Image* background = nullptr;
};
