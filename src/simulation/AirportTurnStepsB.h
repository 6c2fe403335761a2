#pragma once

class GameManager;

// Month steps of the airports as places: the monthly drift of their demand and
// the growth of small airports, the opening of new ones, and the notices of the
// scheduled world events eight months ahead. Static steps only; no state.
class AirportTurnStepsB {
public:
    AirportTurnStepsB() = delete;

    static void EconomyEvents(GameManager& gm);
    static void AirportValueEvents(GameManager& gm);
    static void WorldEventNotices(GameManager& gm);
};
