#pragma once

#include <cstdint>

#include "actions/Action.h"
#include "actions/fleet/FleetEdits.h"

// Fitting options to an aircraft the player owns: it takes the chosen engine
// and extra options, and what it lacked of them is paid at once, from the
// cash without a check (the month turn's bankruptcy rule applies), and added
// to its book value. Its range, fuel efficiency and speed are counted again
// from its type.
struct FitAircraftOptions {
    int32_t fleetIndex = 0;  // in the player's fleet
    fleet_edits::Options options{};

    struct Applied {
        int64_t price = 0;  // what the options cost
    };
    // Refuses an aircraft the fleet does not hold, a leased one, or one of a
    // type the table does not hold (MessageId::ActionUnavailable, logged).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
