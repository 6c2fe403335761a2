#pragma once

#include <array>
#include <cstdint>

// Per-seat-class constants of the simulation (0 economy, 1 business, 2 first).
namespace ConstantData {

// What a seat of the class is worth against an economy seat: its fare and
// demand factor, and the economy seats of floor it takes at standard pitch.
// The same factors the screens use for the player's cabins and fares, so a
// rival's cabin and fares follow the rules the player sees.
inline constexpr std::array<float, 3> ClassFactorTable{1.0f, 2.5f, 5.0f};

// Standard seat pitch of the class (the player's cabin editor works from the
// same pitches); a rival's new aircraft gets 1.2 times these.
inline constexpr std::array<int32_t, 3> SeatPitchBaseTable{28, 46, 62};

// What the service of one seat of the class costs, before its service level
// (each level adds 30 %).
inline constexpr std::array<int32_t, 3> SeatServiceCostTable{2, 10, 20};

// The four cabin options of each class, in tenths of a money unit per seat:
// one table for the cabin editor's price, the refit score of the fleet and the
// rivals' purchases. A fully optioned cabin of the default split costs about
// 3 % of the aircraft's price (0.8 % to 5 % over the types flown from 1990),
// and a premium seat's options cost several times an economy seat's.
inline constexpr std::array<std::array<int32_t, 4>, 3> OptionCostTable{{
    {20, 40, 60, 120},    // economy
    {80, 120, 200, 300},  // business
    {150, 250, 400, 600}, // first
}};

}  // namespace ConstantData
