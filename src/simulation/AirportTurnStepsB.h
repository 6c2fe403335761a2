#pragma once

// The economy cycle's airport events, airport openings and the world-event notices.
// Month-end steps, static; empty until they are built.
class AirportTurnStepsB {
public:
    AirportTurnStepsB() = delete;

    static void EconomyEvents();
    static void AirportValueEvents();
    static void WorldEventNotices();
};
