#pragma once

#include <array>
#include <cstdint>

// One item of the news list, created each time one is posted.
struct NewsItem {
    int32_t kind = 0;
    std::array<int32_t, 3> args{};
    int32_t month = 0;

    template <class Self, class V>
    static void Visit(Self& n, V& v) {
        v(n.kind);
        v(n.args);
        v(n.month);
    }
};
