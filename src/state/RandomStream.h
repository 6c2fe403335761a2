#pragma once

#include <cstdint>

// Where the month steps' random draws stood when a game was saved: the test
// seed in force and the number of generators made from it (see
// engine::Random::Position). A game loaded from a file that kept it draws on
// from there, so the same seed plays the same game across saves too. A game
// played without a seed (its generators come from the clock) keeps none.
struct RandomStream {
    bool seeded = false;
    int64_t seed = 0;     // 0 .. 2^32 - 1
    int64_t created = 0;  // generators made from the seed, never below 0
};
