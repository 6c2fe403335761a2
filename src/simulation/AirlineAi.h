#pragma once

class GameManager;

// The rival companies' own month: each active rival reviews its fleet, routes and prices
// on last month's figures.
// Month-end steps, static; no state.
class AirlineAi {
public:
    AirlineAi() = delete;

    static void MonthlyTurn(GameManager& gm, int company);
};
