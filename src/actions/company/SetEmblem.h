#pragma once

#include <cstdint>

#include "actions/Action.h"
#include "state/GameConstants.h"

// The player's airline takes one of the emblems, or none (GameConstants::NoLogo).
struct SetEmblem {
    static constexpr int32_t EmblemCount = GameConstants::EmblemCount;

    int32_t emblem = GameConstants::NoLogo;

    using Applied = actions::Done;
    // Refuses a number that is neither an emblem nor none (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
