#pragma once

#include <cstdint>
#include <vector>

#include "actions/Action.h"

// Renewing the worn cabins of the player's fleet as they are: every aircraft
// due a refit at the threshold (fleet_edits::DueForRefit, of one type or of
// any) takes the condition its cabin reaches now, half of its refit cost in
// book value and this month as its refit month; the whole cost is charged
// from the cash at once, without a check (the month turn's bankruptcy rule
// applies).
struct RefitFleet {
    int32_t threshold = 60;   // percent, 5 to 60
    int32_t typeFilter = -1;  // -1 every type

    // The aircraft due and their summed cost, worked out before the refit is
    // made: the total a screen asks about is the one charged.
    struct Refit {
        std::vector<int32_t> fleetIndexes;  // in fleet order
        int64_t total = 0;
    };
    Refit Plan(const GameManager& world) const;

    struct Applied {
        int32_t count = 0;
        int64_t charged = 0;
    };
    // Refuses, in this order, a refit that no aircraft is due
    // (MessageId::NoAircraftMatchThreshold) and one of an aircraft whose type
    // has no seats or no price to count its cabin by (ActionUnavailable, logged).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
