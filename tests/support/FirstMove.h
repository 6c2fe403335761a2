#pragma once

#include <cstdint>

class GameManager;

// The first move a new player makes, played through the operations that the
// route and aircraft screens call: from the home airport, the strongest open
// destination 1,000 to 3,000 km away; one or two aircraft of a type on sale
// whose seats the pair's demand fills best, bought with the start money; the
// slots they need at both ends; one passenger route flown by them at the
// frequency the set-up screen starts with (what the aircraft can fly), at the
// standard fares of the three classes and with the service screen's defaults
// (no option, no catering). The route and aircraft screens, once built, play
// the same move.
namespace first_move {

struct Move {
    int destination = -1;  // airport index, -1 when no destination or type fits
    int type = -1;         // aircraft type bought
    int aircraft = 0;      // how many
    int distance = 0;      // km
    int weeklyFlights = 0;
};

// A standard new game (the new-game screens' defaults but for the difficulty,
// the rivals and the player's home), then the first move in its first month.
Move StartAndMove(GameManager& gm, int home, int difficulty, int rivals, uint32_t seed);

// The first move on the world as it stands: company 0 at its home airport.
Move MakeMove(GameManager& gm);

}  // namespace first_move
