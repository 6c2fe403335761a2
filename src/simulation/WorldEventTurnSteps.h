#pragma once

// Scheduled world events, the fuel price and the tables the events feed.
// Month-end steps, static; empty until they are built.
class WorldEventTurnSteps {
public:
    WorldEventTurnSteps() = delete;

    static void Roll();
    static void UpdateFuelPrice();
    static void UpdateEventTables();
};
