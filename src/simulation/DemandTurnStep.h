#pragma once

// Airport-pair demand of the month and its share-out over the routes that serve a pair.
// Month-end steps, static; empty until they are built.
class DemandTurnStep {
public:
    DemandTurnStep() = delete;

    static void ComputeDemand(int kind);
};
