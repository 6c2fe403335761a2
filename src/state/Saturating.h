#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Figures that sums of many amounts feed (a month's purchases over a fleet,
// the passengers of every route at an airport) are summed in 64 bits and
// stored at the nearest value their type holds: a figure beyond its range
// stops at the limit instead of wrapping into the wrong sign. Float amounts
// are truncated toward zero the same way, NaN counting as 0 (TruncateToInt
// for 32 bits).
namespace Saturating {

inline int32_t ToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline void Add(int32_t& figure, int64_t amount) { figure = ToInt32(static_cast<int64_t>(figure) + amount); }

inline void Add(int64_t& figure, int64_t amount) {
    if (__builtin_add_overflow(figure, amount, &figure))
        figure = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// a - b, stopped at the 64-bit limits.
inline int64_t Difference(int64_t a, int64_t b) {
    int64_t d = 0;
    if (__builtin_sub_overflow(a, b, &d))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return d;
}

inline int64_t Truncate64(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775808.0f) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

}  // namespace Saturating
