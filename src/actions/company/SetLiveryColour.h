#pragma once

#include <array>
#include <cstdint>

#include "actions/Action.h"
#include "state/GameConstants.h"

// The player paints parts of its aircraft's livery one colour: every part
// chosen takes the red, green and blue of `colour` (0 to 255 each); the other
// parts keep theirs.
struct SetLiveryColour {
    std::array<bool, GameConstants::LiveryColourCount> parts{};
    std::array<int32_t, 3> colour{};

    // Every part: how a new airline's aircraft and the showroom's start.
    static constexpr std::array<bool, GameConstants::LiveryColourCount> AllParts{true, true, true, true,
                                                                                 true, true, true, true};
    static constexpr std::array<int32_t, 3> White{255, 255, 255};

    using Applied = actions::Done;
    // Refuses a channel outside 0 to 255 (ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
