#pragma once

#include <array>
#include <cstdint>

// One aircraft of a company's fleet. The arrays are the record's own values,
// so copying a record never leaves two aircraft sharing a cabin layout.
struct Aircraft {
    int32_t id = 0;  // unique in the company, 1 up, below the id limit
    int32_t typeIndex = 0;
    int32_t deliveryMonths = 0;
    int32_t bookValue = 0;  // 0 leased, 1 written off by an incident
    int32_t serviceLifeMonths = 0;
    int32_t condition = 0;
    int32_t engineOption = 0;
    int32_t extraOption = 0;
    std::array<int32_t, 3> seats{};
    std::array<int32_t, 3> seatPitch{};
    std::array<int32_t, 3> classC{};
    int32_t routeSerial = 0;  // -1 new, 0 or below idle
    int32_t range = 0;
    float speed = 0.0f;
    float fuelEfficiency = 0.0f;
    int32_t leaseRate = 0;
    int32_t refitMonth = 0;
};
