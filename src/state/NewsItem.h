#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "state/GameConstants.h"
#include "state/ValueLimits.h"

// One item of the news list, created each time one is posted.
struct NewsItem {
    int32_t kind = 0;
    std::array<int32_t, 3> args{};
    int32_t month = 0;

    // Kinds index the news texts; the arguments are airports, types,
    // companies, serials, counts and amounts, never below 0; the month stamp
    // is at most the one the player is about to play.
    template <class Self, class V>
    static void Visit(Self& n, V& v) {
        v.Index(n.kind, 0, GameConstants::NewsKindCount - 1, "news kind");
        v.Range(n.args, 0, std::numeric_limits<int32_t>::max(), "news argument");
        v.Range(n.month, 0, ValueLimits::LastMonth + 1, "news month");
    }
};
