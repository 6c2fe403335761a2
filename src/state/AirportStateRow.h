#pragma once

#include <cstdint>

// What the game server's airport-state reply gives one airport slot: whether
// the airport is open, its two scaled demands and its online figure.
struct AirportStateRow {
    int32_t state = 0;  // 0 not open, 1 open
    float demandAScaled = 0;
    float demandBScaled = 0;
    int32_t onlineValue = 0;
};
