#pragma once

#include <array>
#include <cstdint>

#include "state/ValueLimits.h"

// Last month's frequency and fares of one route position.
struct RouteSnapshot {
    int32_t count = 0;
    std::array<int32_t, 3> values{};

    template <class Self, class V>
    static void Visit(Self& s, V& v) {
        v.Range(s.values, 0, ValueLimits::FareLimit, "last month's fare");
        v.Range(s.count, 0, ValueLimits::WeeklyFlightsLimit, "last month's weekly flights");
    }
};
