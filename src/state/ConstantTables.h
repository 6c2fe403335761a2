#pragma once

#include <array>

// Constant data of the game whose values are ours to choose.
namespace ConstantTables {

// Demand of a month of the year (0 January): quiet winter, summer peak; the
// twelve average to 1.
inline constexpr std::array<float, 12> SeasonFactorTable = {0.88f, 0.86f, 0.97f, 1.00f, 1.02f, 1.08f,
                                                            1.18f, 1.16f, 1.03f, 0.98f, 0.90f, 0.94f};

}  // namespace ConstantTables
