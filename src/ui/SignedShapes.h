#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/Math.h"

// Pictures drawn in code from signed distances: each shape gives, for a point
// of the picture's own square (-1 to 1, y up), its distance to the shape's
// edge, negative inside; Cover turns a distance into a pixel's soft coverage
// and Over lays a colour on what is below.
namespace SignedShapes {

inline constexpr float Pi = 3.14159265358979323846f;

inline float Length(engine::Vector2 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

inline float Circle(engine::Vector2 p, float r) { return Length(p) - r; }

inline float Box(engine::Vector2 p, engine::Vector2 half, float round) {
    const float qx = std::fabs(p.x) - half.x + round, qy = std::fabs(p.y) - half.y + round;
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - round;
}

template <std::size_t N>
float Polygon(engine::Vector2 p, const std::array<engine::Vector2, N>& v) {
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float sign = 1;
    for (std::size_t i = 0, j = N - 1; i < N; j = i, ++i) {
        const engine::Vector2 e{v[j].x - v[i].x, v[j].y - v[i].y}, w{p.x - v[i].x, p.y - v[i].y};
        const float ee = e.x * e.x + e.y * e.y;
        const float t = ee > 0 ? std::clamp((w.x * e.x + w.y * e.y) / ee, 0.0f, 1.0f) : 0.0f;
        const engine::Vector2 b{w.x - e.x * t, w.y - e.y * t};
        d = std::min(d, b.x * b.x + b.y * b.y);
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

inline engine::Vector2 Rotate(engine::Vector2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Coverage of a distance at one pixel: a soft edge one pixel wide.
inline float Cover(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

inline engine::Color Over(engine::Color top, float cover, engine::Color below) {
    const float a = top.a * cover + below.a * (1 - top.a * cover);
    if (a <= 0) return engine::Color::clear();
    auto mix = [&](float t, float b) { return (t * top.a * cover + b * below.a * (1 - top.a * cover)) / a; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

}  // namespace SignedShapes
