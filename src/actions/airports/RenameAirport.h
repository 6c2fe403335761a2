#pragma once

#include <cstdint>
#include <string>

#include "actions/Action.h"

// The owner gives its airport a name and a three-letter code (kept upper-cased).
struct RenameAirport {
    int32_t airport = -1;
    std::string name;
    std::string code;

    using Applied = actions::Done;
    // Refuses an airport that is not the player's (ActionUnavailable), then the
    // name (AirportTerms::CheckName), then the code (AirportTerms::CheckCode).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
