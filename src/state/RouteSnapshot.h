#pragma once

#include <array>
#include <cstdint>

// Last month's frequency and fares of one route position.
struct RouteSnapshot {
    int32_t count = 0;
    std::array<int32_t, 3> values{};

    template <class Self, class V>
    static void Visit(Self& s, V& v) {
        v(s.values);
        v(s.count);
    }
};
