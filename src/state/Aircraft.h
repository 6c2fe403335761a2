#pragma once

#include <array>
#include <cstdint>
#include "state/GameConstants.h"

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

    // The saved fields in the order of the save (see state/WorldWalk.h).
    template <class Self, class V>
    static void Visit(Self& a, V& v) {
        v(a.id);
        v(a.typeIndex);
        v.Index(a.typeIndex, 0, GameConstants::AircraftTypeCount - 1, "aircraft type");
        v(a.deliveryMonths);
        v(a.bookValue);
        v(a.serviceLifeMonths);
        v(a.condition);
        v(a.engineOption);
        v(a.extraOption);
        for (int k = 0; k < GameConstants::SeatClassCount; ++k) {
            v(a.seats[k]);
            v(a.seatPitch[k]);
            v(a.classC[k]);
        }
        v(a.routeSerial);
        v(a.range);
        v(a.speed);
        v(a.fuelEfficiency);
        v(a.leaseRate);
        v(a.refitMonth);
    }
};
