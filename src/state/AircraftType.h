#pragma once

#include <array>
#include <cstdint>
#include <string>

// One aircraft type of the catalogue, read once at start.
struct AircraftType {
    int32_t groupIndex = 0;
    int32_t seriesIndex = 0;
    int32_t announceMonth = 0;
    int32_t availableFromMonth = 0;
    int32_t availableUntilMonth = 0;  // exclusive
    bool leasable = false;
    int32_t cabinClasses = 0;  // 0 freighter
    int32_t price = 0;
    int32_t seats = 0;
    float fuelEfficiency = 0.0f;
    int32_t columnEleven = 0;
    int32_t range = 0;
    float speed = 0.0f;
    float sceneValueA = 0.0f;
    float sceneValueB = 0.0f;
    float sceneValueC = 0.0f;
    int32_t crew = 0;
    std::array<int32_t, 2> dates{};
    std::array<int32_t, 2> datesB{};
    int32_t columnTwentyOne = 0;
    std::string name;
    int32_t columnTwentyTwo = 0;
};
