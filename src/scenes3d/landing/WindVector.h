#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {
class SystemRandom;
}

// The landing scene's wind: one horizontal velocity (m/s), constant for the
// scene, that the flight model adds as a force.
class WindVector {
public:
    engine::Vector3 GetWind() const { return velocity_; }
    void SetWind(float x, float y, float z) { velocity_ = {x, y, z}; }

    // Once per scene. With the player's landing wins the wind grows with
    // experience: 0 to 10 kn for a new player, 45 to 60 kn after 200 wins,
    // from any heading. Without a game (the scene opened on its own) each
    // horizontal part is drawn in -4..4 m/s.
    void ChooseWind(std::optional<int> landingWins, engine::SystemRandom& random);

private:
    engine::Vector3 velocity_;
};
