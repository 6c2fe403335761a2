#pragma once

#include <array>
#include <cstdint>

// One row of the multi-leg route planner.
struct RankingRow {
    std::array<int32_t, 5> valuesA{};
    std::array<int32_t, 3> valuesB{};
};
