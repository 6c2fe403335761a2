#pragma once

#include <array>
#include <cstdint>
#include <string>

// One entry of the event log.
struct EventEntry {
    int32_t kind = 0;
    std::array<int32_t, 3> args{};
    std::string text;
    int32_t month = 0;

    template <class Self, class V>
    static void Visit(Self& e, V& v) {
        v(e.kind);
        v(e.args);
        v(e.text);
        v(e.month);
    }
};
