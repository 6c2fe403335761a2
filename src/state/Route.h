#pragma once

#include <array>
#include <cstdint>

#include "state/GameConstants.h"

// One route of a company's route table with its monthly figures.
struct Route {
    int32_t serial = 0;                 // unique in the company, 1 up, below the serial limit
    int32_t kind = 0;                   // 0 passenger, 1 freight
    std::array<int32_t, 2> airports{};  // origin, destination
    std::array<int32_t, 2> pairB{};
    std::array<int32_t, GameConstants::RouteAircraftSlots> aircraftIds{};  // filled slots first; negative empty
    int32_t weeklyFlights = 0;
    std::array<int32_t, 3> fares{};
    int32_t serviceOption = 0;
    int64_t money = 0;
    int32_t serviceSpend = 0;
    float serviceLevel = 0.0f;
    int32_t quality = 0;
    std::array<int32_t, 3> loadFactor{};
    std::array<int32_t, 3> passengers{};
    // Packed per month: load-factor percent x 1,000,000 + passengers; [0] this month.
    std::array<int32_t, GameConstants::RouteHistoryMonths> trafficHistory{};
    std::array<int32_t, GameConstants::RouteHistoryMonths> resultHistory{};
    std::array<int32_t, 3> seatsOffered{};
    std::array<int32_t, 3> classValues{};
    int32_t openMonth = 0;
    int32_t legIndex = 0;  // 0 single; 1 or 2 the legs of a two-leg service
    int32_t userTag = 0;
};
