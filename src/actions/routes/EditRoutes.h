#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actions/Action.h"

// The batch edit of the player's routes: every route listed takes a fare
// change in each seat class it has a fare in, and a single route (not a leg of
// a two-leg service, whose legs keep their common frequency) a change of
// weekly flights, within the free slots at its tighter end and what its
// aircraft fly. The company's weekly flights at the ends and the pair table
// follow. Routes are taken in the order listed: each sees the slots the ones
// before it left.
struct EditRoutes {
    // Fare levels that stand in a class's change in place of a number.
    static constexpr int32_t LowestFare = 10000;
    static constexpr int32_t StandardFare = 10001;
    static constexpr int32_t HighestFare = 10002;

    std::vector<int32_t> routes;          // indexes in the player's route table
    std::array<int32_t, 3> fareChange{};  // per class: a number, or one of the fare levels
    bool fareInMoney = false;             // the numbers are amounts of money, else percent
    int32_t flightsChange = 0;
    bool flightsInFlights = false;  // a number of flights, else percent

    struct Applied {
        int32_t routes = 0;  // how many were edited
    };
    // Refuses (logged) a route the table does not hold (MessageId::RouteMissing).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;

    // A class's fare after the change: a level puts it on the band's low end,
    // the standard fare or the high end; a number moves it (money or percent)
    // and it is then held inside 0.4 to 1.6 times the standard fare.
    static int32_t NewFare(int32_t fare, int32_t change, bool inMoney, int32_t standard);
    // The weekly flights after the change, within `limit` (the free slots at
    // the tighter end with the route's own flights, or what its aircraft fly,
    // whichever is less): at least 1 while the limit allows one, 0 for a route
    // without aircraft (aircraftFlights 0), never below 0.
    static int32_t NewWeeklyFlights(int32_t weekly, int32_t change, bool inFlights, int32_t limit,
                                    int32_t aircraftFlights);
};
