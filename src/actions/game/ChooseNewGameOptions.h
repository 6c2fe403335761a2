#pragma once

#include "actions/Action.h"
#include "simulation/NewGameSetup.h"

// The first page of a new game chooses its rivals, difficulty, period and
// start: the world takes the counts, months and the player's starting money.
struct ChooseNewGameOptions {
    NewGameChoices choices;

    using Applied = actions::Done;
    // Refuses choices the set-up does not allow, with the reason as the text
    // alone (MessageId::ArgumentOnly).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
