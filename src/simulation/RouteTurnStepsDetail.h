#pragma once

// Small helpers shared by the fleet and route month-end steps. Every lookup
// here answers -1 (or nothing) for an id, serial or index the tables do not
// hold, so a step working on damaged links never reads outside a table.
#include <algorithm>
#include <cstdint>
#include <string>

#include "state/GameConstants.h"
#include "state/GameManager.h"

namespace route_turn_detail {

// Route index of a serial through the id table, -1 when the serial is unknown.
inline int RouteIndexOfSerial(const GameManager& gm, int c, int serial) {
    if (serial < 0 || serial >= GameConstants::RouteSerialLimit) return -1;
    const int r = gm.companyRouteIndex[c][serial];
    return r >= 0 && r < gm.RouteTableSize(c) ? r : -1;
}

// Fleet index of an aircraft id through the id table, -1 when the id is unknown.
inline int FleetIndexOfId(const GameManager& gm, int c, int id) {
    if (id < 0 || id >= GameConstants::AircraftIdLimit) return -1;
    const int a = gm.companyAircraftIndex[c][id];
    return a >= 0 && a < gm.FleetSize(c) ? a : -1;
}

// Each active company, in order: the steps that work company by company.
template <class Step>
void ForEachActiveCompany(GameManager& gm, Step step) {
    for (int c = 0; c < gm.CompanyLimit(); ++c)
        if (gm.CompanyActive(c)) step(c);
}

inline bool IsFirstLeg(const GameManager& gm, int c, int r) { return gm.routes[c][r].legIndex == 1; }

// The second leg of the service whose first leg is r, -1 when r is not a first
// leg or the table ends after it.
inline int SecondLegOf(const GameManager& gm, int c, int r) {
    return IsFirstLeg(gm, c, r) && r + 1 < gm.RouteTableSize(c) ? r + 1 : -1;
}

// Takes an id out of a route's slots: the first slot holding it is emptied by
// moving every later slot down one place, and the last slot becomes empty.
// Returns the slot it was found in, -1 when the route does not list it.
inline int RemoveIdFromSlots(Route& route, int id) {
    auto& ids = route.aircraftIds;
    for (int k = 0; k < GameConstants::RouteAircraftSlots; ++k) {
        if (ids[k] != id) continue;
        for (int m = k; m + 1 < GameConstants::RouteAircraftSlots; ++m) ids[m] = ids[m + 1];
        ids[GameConstants::RouteAircraftSlots - 1] = -1;
        return k;
    }
    return -1;
}

// Empties slot k the same way, whatever it holds.
inline void RemoveSlot(Route& route, int k) {
    auto& ids = route.aircraftIds;
    for (int m = k; m + 1 < GameConstants::RouteAircraftSlots; ++m) ids[m] = ids[m + 1];
    ids[GameConstants::RouteAircraftSlots - 1] = -1;
}

inline const std::string& AirportName(const GameManager& gm, int airport) {
    static const std::string unknown = "?";
    return gm.airports.Contains(airport) ? gm.airports[airport].name : unknown;
}

inline const std::string& CompanyName(const GameManager& gm, int c) { return gm.companyNames[c]; }

// Month-end notices are dated with the month the player is about to play.
inline int32_t NextMonth(const GameManager& gm) { return gm.currentMonth + 1; }

}  // namespace route_turn_detail
