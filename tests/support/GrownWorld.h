#pragma once

#include <cstdint>

class GameManager;

// A world as twenty years of play leave it, grown without the rival airline
// logic: the player and 24 rivals, each with a hub and a few hundred to a
// couple of thousand routes opened and flown through RouteOps, with varied
// fares, ages, frequencies, extra aircraft, two-leg services, freight routes,
// airport businesses and lounges, world events and seasonal targets. The same
// seed grows the same world. The benchmarks and the tests share it.
namespace grown_world {

struct Options {
    uint32_t seed = 20'000;
    int playerRoutes = 2'000;
    int rivalRoutesMin = 300;
    int rivalRoutesMax = 1'500;
    int rivals = 24;
};

// Grows the world on the woken GameManager (its data assets loaded) and runs
// the route steps that a month turn runs before the demand step, so that the
// routes carry seats, clamped fares and qualities.
void Grow(GameManager& gm, const Options& options = {});

// The total number of routes of all companies.
int RouteTotal(const GameManager& gm);

}  // namespace grown_world
