#pragma once

#include <cstdint>
#include <vector>

#include "actions/Action.h"
#include "state/CabinMaths.h"

// Refitting the cabins of aircraft the player owns, one or many: each takes
// the new seats, pitches and service codes, a comfort (its condition) cut for
// its age, and the month of the refit. Each is charged its share of the
// cabin's cost for its age, from the cash without a check (the month turn's
// bankruptcy rule applies); half of the charge goes to its book value.
struct RefitCabins {
    std::vector<int32_t> aircraft;  // indexes in the player's fleet
    CabinMaths::Counts seats{};
    CabinMaths::Counts seatPitch{};
    CabinMaths::Counts serviceCodes{};
    int32_t unitCost = 0;  // the cabin's cost for one aircraft, before its age counts
    float comfort = 0.0f;  // the cabin's comfort in a new aircraft, in tenths of a percent

    struct Applied {
        int64_t charged = 0;
        int32_t count = 0;  // aircraft refitted
    };
    // Refuses an aircraft the fleet does not hold or a leased one
    // (MessageId::ActionUnavailable, logged): then none is refitted.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
