#pragma once

#include <array>
#include <cstdint>

#include "actions/Action.h"

// The player takes slots at an airport (a positive quantity) or gives some up
// (a negative one): its slots and the airport's held count move together,
// bounded so that the airport is never over capacity, one entry takes no more
// than SlotTerms::EntryLimit and the player never gives up slots its flights
// use. The entry's pending count is cleared. On the first entry at an airport
// each switch that is on sets up one unit of check-in, handling or the cargo
// terminal; facilities already there are kept.
struct ChangeSlots {
    int32_t airport = -1;
    int32_t quantity = 0;
    bool firstEntry = false;
    std::array<bool, 3> switches{};  // check-in, handling, cargo terminal

    struct Applied {
        int32_t quantity = 0;  // what the bounds let through
    };
    // Refuses an index outside the airport table (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
