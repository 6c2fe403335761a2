#pragma once

#include <array>
#include <cstdint>

// Constant data of the game whose values are ours to choose.
namespace ConstantTables {

// Demand of a month of the year (0 January): quiet winter, summer peak; the
// twelve average to 1.
inline constexpr std::array<float, 12> SeasonFactorTable = {0.88f, 0.86f, 0.97f, 1.00f, 1.02f, 1.08f,
                                                            1.18f, 1.16f, 1.03f, 0.98f, 0.90f, 0.94f};

// Base unit price of the five cost items of a company's month: flight crews,
// airport staff, cabin and ground staff, administration, and route and airport
// upkeep. An item costs price x quantity / 1000 a month, and the pay level adds
// 10 % of the base per step.
inline constexpr std::array<int32_t, 5> CostItemBasePrice = {4000, 3000, 2500, 5000, 3500};

}  // namespace ConstantTables
