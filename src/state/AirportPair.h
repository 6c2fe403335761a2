#pragma once

#include <array>
#include <cstdint>

// Routes between two airports over all active companies, by route kind
// (0 passenger, 1 freight): how many, and their weekly flights.
struct AirportPair {
    std::array<int32_t, 2> a{};
    std::array<int32_t, 2> b{};
};
