#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// A text that shows a distance. It keeps the distance in kilometres and
// writes it in the player's unit (GameManager::optionValuePrimary: 0 km,
// 1 miles) each time it refreshes, so switching the unit back and forth never
// changes the figure and grouped figures ("1,234 km") convert like any other.
// Its object carries the distance tag, by which the settings screen finds
// every distance on screen when the unit changes.
class DistanceLabel : public engine::Behaviour {
public:
    static constexpr std::string_view Tag = "Distance";
    static constexpr std::string_view KmSuffix = " km";
    static constexpr std::string_view MilesSuffix = " mi";
    static constexpr double MilesPerKm = 0.6213712;

    // The text it writes into; the first Text on its object when not set.
    engine::Text* text = nullptr;
    int32_t kilometres = 0;

    void Start() override { Refresh(); }
    // Shows this distance from now on.
    void Set(int32_t km);
    void Refresh();

    // The whole miles nearest to km (halves to the even neighbour).
    static int32_t ToMiles(int32_t km);
    // The distance written in the unit: grouped digits and the unit's suffix.
    static std::string Format(int32_t km, int32_t unit);
    // Refreshes every distance label on screen.
    static void RefreshAll();
    // Makes a Text on the object a distance label of that distance, tagged.
    static DistanceLabel* Attach(engine::Text& text, int32_t km);
};
