#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

// The static data of one airport slot, and the demand figures that change with
// the economy.
struct Airport {
    int32_t country = 0;
    std::array<float, 2> position{};  // longitude, latitude, in radians
    int32_t state = 0;                // 0 not yet open, 1 open
    float demandA = 0.0f;
    float demandB = 0.0f;
    float demandAScaled = 0.0f;
    float demandBScaled = 0.0f;
    float scale = 0.0f;
    int32_t growing = 0;
    int32_t assetValueEleven = 0;
    int32_t assetValueTwelve = 0;
    int32_t assetValueThirteen = 0;
    int32_t onlineValue = 0;
    std::string name;  // current language

    // What a save keeps of an airport: its part in the game and its demand;
    // the rest comes from the data assets (see state/WorldWalk.h). Demand and
    // scale never fall below 0: the economy index is a power of the demand.
    template <class Self, class V>
    static void Visit(Self& a, V& v) {
        constexpr float FloatMax = std::numeric_limits<float>::max();
        v.Range(a.state, 0, 1, "airport state");
        v.Range(a.demandA, 0.0f, FloatMax, "demand A");
        v.Range(a.demandB, 0.0f, FloatMax, "demand B");
        v.Range(a.scale, 0.0f, FloatMax, "airport scale");
        v.Range(a.growing, 0, 1, "airport growing");
    }
    // The figures as the month turn left them, in the file's tail.
    template <class Self, class V>
    static void VisitTail(Self& a, V& v) {
        constexpr float FloatMax = std::numeric_limits<float>::max();
        v.Range(a.demandAScaled, 0.0f, FloatMax, "scaled demand A");
        v.Range(a.demandBScaled, 0.0f, FloatMax, "scaled demand B");
        v(a.onlineValue);
    }
};
