#pragma once

#include <cmath>
#include <cstdint>

// A float cut toward zero to an int, as the game's figures are: NaN gives 0,
// and what lies beyond the int's range gives its nearest end instead of
// undefined behaviour.
inline int32_t TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}
