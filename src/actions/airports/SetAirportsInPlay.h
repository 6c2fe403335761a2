#pragma once

#include <array>
#include <cstdint>

#include "actions/Action.h"
#include "state/GameConstants.h"

// The new game's airports: each airport's in-play flag (1 in play, 0 out) and
// the number in play, which the rivals' destination search reads. Only the
// airports in use take part: the spare last slot stays out of play whatever
// its flag says.
struct SetAirportsInPlay {
    std::array<int32_t, GameConstants::AirportSlots> flags{};

    struct Applied {
        int32_t inPlay = 0;
    };
    // Refuses a flag other than 0 or 1 (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
