#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player switches the cargo terminal (kind 4), the maintenance base
// (kind 5) or facility C (kind 6) at an airport on (a count of 1) or off (0).
struct SwitchAirportFacility {
    int32_t airport = -1;
    int32_t pick = 0;  // the airport as picked on the map, as the player's routes name their ends
    int32_t kind = 0;
    bool on = false;

    using Applied = actions::Done;
    // Refuses an airport outside the table or another kind (ActionUnavailable);
    // the cargo terminal stays while a freight route of the player ends there
    // (CargoTerminalInUse).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
