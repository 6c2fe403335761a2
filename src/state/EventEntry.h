#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "state/GameConstants.h"
#include "state/ValueLimits.h"

// One entry of the event log.
struct EventEntry {
    int32_t kind = 0;
    std::array<int32_t, 3> args{};
    std::string text;
    int32_t month = 0;

    // Kinds index the event texts; the arguments are airports, types,
    // companies, months and counts, never below 0; the month stamp is at most
    // the one the player is about to play.
    template <class Self, class V>
    static void Visit(Self& e, V& v) {
        v.Index(e.kind, 0, GameConstants::EventKindCount - 1, "event kind");
        v.Range(e.args, 0, std::numeric_limits<int32_t>::max(), "event argument");
        v(e.text);
        v.Range(e.month, 0, ValueLimits::LastMonth + 1, "event month");
    }
};
