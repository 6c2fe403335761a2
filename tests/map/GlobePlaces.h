#pragma once

#include <cmath>

#include "state/GameManager.h"

// The airport in use nearest to a longitude and latitude (radians), by the
// plain sum of the two differences: good enough to find a region's centre.
inline int NearestAirport(const GameManager& gm, float longitude, float latitude) {
    int nearest = 0;
    float best = 1e9f;
    for (int a = 0; a < GameConstants::AirportsInUse; ++a) {
        const auto& p = gm.airports[static_cast<size_t>(a)].position;
        const float d = std::fabs(p[0] - longitude) + std::fabs(p[1] - latitude);
        if (d < best) best = d, nearest = a;
    }
    return nearest;
}

// Central Europe: 50 N, 8 E.
inline int CentralEurope(const GameManager& gm) { return NearestAirport(gm, 0.14f, 0.873f); }
