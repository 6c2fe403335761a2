#pragma once

#include <array>
#include <cstdint>

#include "state/GameConstants.h"

class GameManager;
struct Route;

// What a company's operation asks of people, and what its staff levels cost a
// month. Ground staff are needed in each world region: 12 for every route end
// there, 20 for every airport where the company holds slots, 30 x level + 30
// for every airport it owns. The flight crew is company-wide: a fifteenth of
// the seats of every aircraft on its routes, and 20 x level + 20 for every
// owned airport. Only airports in play count. The month's accounts charge
// what these give, and the screens that set the levels show the same.
class StaffCosts {
public:
    StaffCosts() = delete;

    struct Needs {
        std::array<int32_t, GameConstants::RegionCount> regional{};
        int64_t crew = 0;
    };

    // The staff and crew of one route of the company: its two ends and its aircraft.
    static void AddRoute(const GameManager& gm, int company, const Route& route, Needs& needs);
    // Those of the airports in play where the company holds slots or that it owns.
    static void AddAirports(const GameManager& gm, int company, Needs& needs);
    // Everything the company needs now, routes and airports.
    static Needs Of(const GameManager& gm, int company);

    // A region's month at a regional staff level: need x level^1.5 / 2; nothing
    // where nothing is needed.
    static int32_t RegionalCost(int32_t need, int32_t level);
    // The crew's month at the company's staff level: crew x level^1.7.
    static int32_t CrewCost(int64_t crew, int32_t level);
    // The regional costs of every region at the company's levels, and the crew's.
    static int64_t MonthlyCost(const GameManager& gm, int company, const Needs& needs);
};
