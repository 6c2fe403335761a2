#pragma once

#include <array>
#include <cstdint>

#include "actions/Action.h"
#include "state/GameConstants.h"

// The route service screen's commit of the planned route: one route, or a
// two-leg service (legs 1 and 2, adjacent, under serials one apart), flown by
// the plan's aircraft under the first leg's serial at the plan's weekly
// flights, with each leg's fares and service. The company's weekly flights at
// the airports (the stop's twice) follow, the paid option is charged for each
// leg that has it, and the pair table and the id tables are counted afresh.
struct OpenRoute {
    // What the plan holds of one leg.
    struct Leg {
        std::array<int32_t, 3> fares{};  // per seat class
        int32_t serviceOptions = 0;      // the option mask; bit 0 the paid option
        int64_t cateringSlots = 0;       // six base-50 digits
        int32_t serviceSpend = 0;
        float serviceLevel = 0;
    };

    int32_t kind = 0;
    // Origin, stop and destination; the third -1 for a route without a stop.
    std::array<int32_t, 3> airports{-1, -1, -1};
    std::array<int32_t, 3> airportPicks{};
    // Fleet indexes by slot, -1 for an empty slot; an index the fleet does not
    // hold leaves its slot empty.
    std::array<int32_t, GameConstants::RouteAircraftSlots> fleetIndexes{-1, -1, -1, -1, -1};
    int32_t weeklyFlights = 0;  // for every leg
    std::array<Leg, 2> legs{};

    struct Applied {
        int32_t routeIndex = 0;  // the first leg's, in the player's route table
    };
    // Refuses (logged) an airport of the route that is none
    // (MessageId::RouteMissing); then a route table that cannot take every leg,
    // or whose serials would reach the limit (MessageId::RouteTableFull, its
    // capacity as the argument); then cash that does not cover the paid
    // options (MessageId::NotEnoughMoney).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;

private:
    int LegCount() const { return airports[2] != -1 ? 2 : 1; }
    int64_t OptionCharge() const;
};
