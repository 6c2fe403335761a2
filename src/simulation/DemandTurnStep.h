#pragma once

class GameManager;

// The monthly step that decides how many passengers (or how much freight)
// every route carries: each served airport pair's demand, split into seat
// classes and shared among the companies that serve the pair.
class DemandTurnStep {
public:
    DemandTurnStep() = delete;

    // kind 0 passenger routes, 1 freight routes.
    static void ComputeDemand(GameManager& gm, int kind);
    // Both kinds, passengers then freight, as the two calls give them, from
    // one walk over the route tables.
    static void ComputeMonthDemand(GameManager& gm);
};
