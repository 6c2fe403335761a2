#pragma once

#include <cstdint>

class GameManager;

// A company's routes and aircraft split by kind: passenger routes (kind 0)
// and freight routes (any other), aircraft whose type has seats and
// freighters (a type the table does not hold counts as a freighter).
struct CompanyCounts {
    int32_t passengerRoutes = 0;
    int32_t freightRoutes = 0;
    int32_t passengerAircraft = 0;
    int32_t freighters = 0;

    static CompanyCounts Of(const GameManager& gm, int company);
};
