#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the route list: the two airports, distance, aircraft, weekly
// flights, fares, quality, passengers, load factor and result, a trend mark
// beside the last three, the leg mark of a two-leg service and the colour tag.
class RouteListRow : public engine::Behaviour {
public:
    enum Column { Origin, Destination, Distance, Aircraft, Flights, Fares, Quality, Passengers, LoadFactor, Result, TextCount };
    enum Trend { PassengerTrend, LoadFactorTrend, ResultTrend, TrendCount };

    std::array<engine::Text*, TextCount> texts{};
    std::array<engine::Text*, TrendCount> trends{};  // a glyph: fell, rose or unchanged
    engine::Image* legMarker = nullptr;               // shown on either leg of a two-leg service
    engine::Text* legGlyph = nullptr;
    engine::GameObject* tagButton = nullptr;          // the player's own routes only
    engine::Image* tagMarker = nullptr;
    engine::Image* background = nullptr;
};
