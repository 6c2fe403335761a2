#pragma once

#include <string>

#include "actions/Action.h"

// The player names its airline, on the new game's last page or renaming it
// during play.
struct SetAirlineName {
    std::string name;

    using Applied = actions::Done;
    // Refuses an empty name (AirlineNameMissing), then one holding a character
    // of the save or network separator (CharacterNotAllowed).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
