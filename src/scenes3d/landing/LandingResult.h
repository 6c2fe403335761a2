#pragma once

// How a landing flight ended. The flight model raises most of them from its
// contacts; the landing controller raises Landed (stopped on the runway) and
// TimeUp (the countdown ran out).
enum class LandingResult {
    Landed = 1,
    Crashed = 2,
    TooFast = 3,
    TooSlow = 4,
    HardLanding = 5,
    HitObstacle = 6,
    GearUp = 7,
    FlapsUp = 8,
    TimeUp = 9,
};

// The units the landing game judges and shows in.
namespace flightunits {
inline constexpr float KnotsPerMetrePerSecond = 1.943844f;
inline constexpr float FeetPerMetre = 3.28084f;
inline constexpr float DegreesPerRadian = 57.29578f;
}  // namespace flightunits

// The runway the player is to land on (1, 2 or 3): drawn anew each time a
// landing scene wakes and kept after it is left. The flight model judges the
// runway triggers against it.
struct LandingTarget {
    static inline int runwayNumber = 1;
};
