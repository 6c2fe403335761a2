#pragma once

class GameManager;

// Gives the player up to `wanted` passenger routes on city pairs its rivals
// fly, each flown by one new aircraft of the first two-class type that reaches
// (bought through the aircraft screens' operation); pairs the player flies
// already are passed over. Returns how many it opened.
namespace rival_pairs {

int OpenForPlayer(GameManager& gm, int wanted);

}  // namespace rival_pairs
