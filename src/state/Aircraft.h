#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "state/GameConstants.h"
#include "state/ValueLimits.h"

// One aircraft of a company's fleet. The arrays are the record's own values,
// so copying a record never leaves two aircraft sharing a cabin layout.
//
// The month turn looks aircraft up by id from every route it walks, for their
// type, seats, condition, speed and fuel use. Those come first, in 32 bytes
// that the record's alignment keeps inside one cache line, so a lookup costs
// one line, not two or three. The save keeps its own order, that of Visit.
struct alignas(32) Aircraft {
    int32_t id = 0;  // unique in the company, 1 up, below the id limit
    int32_t typeIndex = 0;
    std::array<int32_t, 3> seats{};
    int32_t condition = 0;
    float speed = 0.0f;
    float fuelEfficiency = 0.0f;

    int32_t deliveryMonths = 0;
    int32_t bookValue = 0;  // 0 leased, 1 written off by an incident
    int32_t serviceLifeMonths = 0;
    int32_t engineOption = 0;
    int32_t extraOption = 0;
    std::array<int32_t, 3> seatPitch{};
    std::array<int32_t, 3> classC{};
    int32_t routeSerial = 0;  // -1 new, 0 or below idle
    int32_t range = 0;
    int32_t leaseRate = 0;
    int32_t refitMonth = 0;

    // The saved fields in the order of the save (see state/WorldWalk.h), each
    // with the range the rules give it.
    template <class Self, class V>
    static void Visit(Self& a, V& v) {
        using namespace GameConstants;
        using namespace ValueLimits;
        v.Range(a.id, 1, AircraftIdLimit - 1, "aircraft id");
        v.Index(a.typeIndex, 0, AircraftTypeCount - 1, "aircraft type");
        // An order is delivered after at most 3 month ends; below 0 is a waiting
        // state the fleet list shows, of any depth.
        v.Range(a.deliveryMonths, std::numeric_limits<int32_t>::min(), 3, "months to delivery");
        v.Range(a.bookValue, 0, std::numeric_limits<int32_t>::max(), "book value");
        // 240 months at purchase, counted down to the end of the grace period.
        v.Range(a.serviceLifeMonths, -60, 240, "service life");
        // A comfort rating from the type's data, the cabin and the years: any value.
        v(a.condition);
        v.Range(a.engineOption, 0, 3, "engine option");
        v.Range(a.extraOption, 0, 1, "extra option");
        for (int k = 0; k < SeatClassCount; ++k) {
            v.Range(a.seats[k], 0, SeatLimit, "seats");
            // From the class's standard pitch to 1.4 times it (62 x 1.4 for
            // first class); 0 for a class the cabin lacks.
            v.Range(a.seatPitch[k], 0, 87, "seat pitch");
            // A service level (0-7) and four option flags, in 7 bits.
            v.Range(a.classC[k], 0, 127, "service code");
        }
        v.Range(a.routeSerial, -1, RouteSerialLimit - 1, "route of the aircraft");
        v.Range(a.range, 0, std::numeric_limits<int32_t>::max(), "range");
        v.Range(a.speed, SmallestPositive, FloatMax, "speed");
        v.Range(a.fuelEfficiency, SmallestPositive, FloatMax, "fuel efficiency");
        v.Range(a.leaseRate, 0, std::numeric_limits<int32_t>::max(), "lease rate");
        v.Range(a.refitMonth, 0, LastMonth, "refit month");
    }
};
