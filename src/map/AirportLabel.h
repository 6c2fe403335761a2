#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/WorldText.h"

// One of the globe's pooled airport name labels: the name, and the extra
// texts beneath it (element 0 the viewed company's flights and slots there).
// The world-map camera fills and places them.
class AirportLabel : public engine::Behaviour {
public:
    // The texts' size on a desktop screen, in the label's own units.
    static constexpr int DesktopFontSize = 20;

    engine::WorldText* nameText = nullptr;
    std::array<engine::WorldText*, 2> extraTexts{};

    // The size of all three texts.
    void SetFontSize(int size);
};
