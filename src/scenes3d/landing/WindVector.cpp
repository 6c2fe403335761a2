/*
 * Draws the scene's constant wind, either scaled by the player's landing wins or, without a game,
 * as two independent horizontal parts.
 */
#include "scenes3d/landing/WindVector.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "scenes3d/landing/LandingResult.h"

namespace {

float Uniform(engine::SystemRandom& random, float low, float high) {
    return low + static_cast<float>(random.NextDouble()) * (high - low);
}

}  // namespace

void WindVector::ChooseWind(std::optional<int> landingWins, engine::SystemRandom& random) {
    if (!landingWins) {
        const float x = Uniform(random, -4, 4);
        const float z = Uniform(random, -4, 4);
        velocity_ = {x, 0, z};
        return;
    }
    // Integer division: 7 wins give 7 / 4 + 10 = 11 kn at most and a bottom of 0, not -4. From 200
    // wins on, the range stays 45 to 60.
    const int top = std::min(200, std::max(0, *landingWins)) / 4 + 10;
    const int bottom = std::max(0, top - 15);
    const float knots = Uniform(random, static_cast<float>(bottom), static_cast<float>(top));
    const float heading = static_cast<float>(random.Next(0, 360)) / flightunits::DegreesPerRadian;
    const float speed = knots / flightunits::KnotsPerMetrePerSecond;
    velocity_ = {std::cos(heading) * speed, 0, std::sin(heading) * speed};
}
