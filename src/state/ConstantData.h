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

}  // namespace ConstantData
