#pragma once

// The game's named colours, one definition for the world state (which carries
// them for the screens as GameManager::colorSkyBlue ...) and for the screens'
// theme, which needs them before any world state exists.
struct Rgba {
    float r, g, b, a;
};

namespace Palette {

inline constexpr Rgba SkyBlue{0.0f, 150.0f / 255.0f, 1.0f, 1.0f};
inline constexpr Rgba Orange{1.0f, 170.0f / 255.0f, 0.0f, 1.0f};
inline constexpr Rgba Red{1.0f, 40.0f / 255.0f, 0.0f, 1.0f};
inline constexpr Rgba Lime{160.0f / 255.0f, 1.0f, 10.0f / 255.0f, 1.0f};
inline constexpr Rgba Yellow{1.0f, 210.0f / 255.0f, 20.0f / 255.0f, 1.0f};
inline constexpr Rgba Teal{0.0f, 94.0f / 255.0f, 140.0f / 255.0f, 1.0f};
inline constexpr Rgba DarkGray{65.0f / 255.0f, 65.0f / 255.0f, 65.0f / 255.0f, 1.0f};

}  // namespace Palette
