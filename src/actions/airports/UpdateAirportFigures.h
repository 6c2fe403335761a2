#pragma once

#include <vector>

#include "actions/Action.h"
#include "state/AirportStateRow.h"

// The airports as the game server has them now, fetched by the player before
// choosing a home airport: whether each is open, its two scaled demands and
// its online figure, row for airport slot (as many as both hold). Names,
// places and everything else of the airports stay.
struct UpdateAirportFigures {
    std::vector<AirportStateRow> rows;

    using Applied = actions::Done;
    // Refuses nothing: a reply is read whole or not at all before it gets here.
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
