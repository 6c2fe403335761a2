// Repairs of the links between routes and aircraft. A route lists the ids of
// its aircraft in five packed slots; an aircraft names the serial of the route
// it flies (the first leg for a two-leg service); both legs of a service carry
// the same aircraft and frequency. Screens, the rival airlines, take-overs and
// the fleet steps all edit these links, so they are checked every month and
// whatever disagrees is put right, with one log line for each repair.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/RouteTurnStepsDetail.h"
#include "state/RouteOps.h"

using namespace route_turn_detail;
using engine::Debug;
using GameConstants::AircraftIdLimit;
using GameConstants::RouteAircraftSlots;

namespace {

// Counts by id, kept all zero between companies: only the ids a company's
// routes hold are counted and cleared again, and only those counted twice are
// looked at, so a company costs its routes, not the whole id range.
struct IdCounts {
    std::vector<int32_t> counts = std::vector<int32_t>(AircraftIdLimit);
    std::vector<int32_t> held;
    std::vector<int32_t> doubled;
};

void CheckDoubleAssignmentOf(GameManager& gm, int c, IdCounts& ids) {
    std::vector<int32_t>& counts = ids.counts;
    std::vector<int32_t>& held = ids.held;
    std::vector<int32_t>& doubled = ids.doubled;
    const int routeCount = gm.RouteTableSize(c);
    FixedTable<Route>& routes = gm.routes[c];

    held.clear();
    doubled.clear();
    // Second legs repeat their first leg's aircraft and are not counted.
    for (int j = 0; j < routeCount; ++j) {
        if (routes[j].legIndex != 0 && routes[j].legIndex != 1) continue;
        for (int32_t id : routes[j].aircraftIds) {
            if (id < 1 || id >= AircraftIdLimit) continue;
            const int32_t n = ++counts[id];
            if (n == 1) held.push_back(id);
            if (n == 2) doubled.push_back(id);
        }
    }
    // In ascending id order, as a walk over every id would meet them.
    std::sort(doubled.begin(), doubled.end());

    for (const int id : doubled) {
        // The first occurrence in table order keeps the aircraft; every later
        // one, second legs included, loses it.
        int keptRoute = -1;
        int keptSerial = -1;
        for (int j = 0; j < routeCount; ++j) {
            Route& route = routes[j];
            for (int k = 0; k < RouteAircraftSlots; ++k) {
                if (route.aircraftIds[k] != id) continue;
                if (keptRoute < 0) {
                    keptRoute = j;
                    keptSerial = route.serial;
                    continue;
                }
                const Route& kept = routes[keptRoute];
                Debug::Log(
                    fmt::format("aircraft on two routes: month {}, company {}, count {}, aircraft {}, kept on {} - {}, "
                                "removed from {} - {}",
                                gm.currentMonth, CompanyName(gm, c), counts[id], id, AirportName(gm, kept.airports[0]),
                                AirportName(gm, kept.airports[1]), AirportName(gm, route.airports[0]),
                                AirportName(gm, route.airports[1])));
                // The id moved into this slot is not looked at again.
                RemoveSlot(route, k);
            }
            if (keptRoute < 0) continue;
            // An id the table does not know (an aircraft already gone) has no
            // record to point back; the slot itself is cleared later.
            const int a = FleetIndexOfId(gm, c, id);
            if (a >= 0) gm.fleets[c][a].routeSerial = keptSerial;
        }
    }
    for (const int32_t id : held) counts[id] = 0;
}

// The four checks of one company, run one company after another while its
// routes and fleet are still in the cache; RouteIntegrityTest holds them to
// the repairs of four walks over the world.

// `held`: AircraftIdLimit marks, all clear, and left clear.
void CheckRouteSlotsOf(GameManager& gm, int c, std::vector<char>& held) {
    // Which ids the fleet holds: every route slot is checked against it, and a
    // walk of the fleet per slot would be the costliest part of the month. The
    // marks are taken off again after the company, so that no company pays
    // for clearing the whole id range.
    const int fleetCount = gm.FleetSize(c);
    for (int i = 0; i < fleetCount; ++i) {
        const int32_t id = gm.fleets[c][i].id;
        if (id >= 1 && id < AircraftIdLimit) held[id] = 1;
    }
    auto inFleet = [&](int32_t id) { return id < AircraftIdLimit ? held[id] != 0 : gm.FindFleetIndex(c, id) >= 0; };
    const int routeCount = gm.RouteTableSize(c);
    for (int j = 0; j < routeCount; ++j) {
        Route& route = gm.routes[c][j];
        for (int k = 0; k < RouteAircraftSlots;) {
            const int32_t id = route.aircraftIds[k];
            if (id < 1 || inFleet(id)) {
                ++k;
                continue;
            }
            Debug::Log(fmt::format(
                "route names a missing aircraft: month {}, company {}, route serial {}, aircraft {}, company "
                "index {}, route index {}, {} - {}",
                gm.currentMonth, CompanyName(gm, c), route.serial, id, c, j, AirportName(gm, route.airports[0]),
                AirportName(gm, route.airports[1])));
            // The later aircraft move up into slot k, which is looked at again.
            RemoveSlot(route, k);
        }
    }
    for (int i = 0; i < fleetCount; ++i) {
        const int32_t id = gm.fleets[c][i].id;
        if (id >= 1 && id < AircraftIdLimit) held[id] = 0;
    }
}

void CheckFleetRoutesOf(GameManager& gm, int c) {
    const int fleetCount = gm.FleetSize(c);
    for (int i = 0; i < fleetCount; ++i) {
        Aircraft& aircraft = gm.fleets[c][i];
        if (aircraft.routeSerial < 1) continue;
        const int r = RouteIndexOfSerial(gm, c, aircraft.routeSerial);
        bool listed = false;
        if (r >= 0)
            for (int32_t id : gm.routes[c][r].aircraftIds) listed = listed || (id >= 1 && id == aircraft.id);
        if (listed) continue;
        Debug::Log(fmt::format(
            "aircraft names a route that does not list it: month {}, route index {}, company {}, aircraft {}, "
            "fleet index {}, route serial {}",
            gm.currentMonth, r, CompanyName(gm, c), aircraft.id, i, aircraft.routeSerial));
        aircraft.routeSerial = -1;
    }
}

void CheckAircraftBackLinksOf(GameManager& gm, int c) {
    const int routeCount = gm.RouteTableSize(c);
    for (int j = 0; j < routeCount; ++j) {
        const Route& route = gm.routes[c][j];
        if (route.legIndex != 0 && route.legIndex != 1) continue;
        for (int32_t id : route.aircraftIds) {
            if (id < 1) continue;
            // A slot naming an aircraft the table does not know has nothing to point back.
            const int a = FleetIndexOfId(gm, c, id);
            if (a < 0) continue;
            Aircraft& aircraft = gm.fleets[c][a];
            if (aircraft.routeSerial == route.serial) continue;
            Debug::Log(
                fmt::format("route lists an aircraft that names another route: month {}, route index {}, company {}, "
                            "aircraft {}, fleet index {}, route serial {}",
                            gm.currentMonth, j, CompanyName(gm, c), id, a, aircraft.routeSerial));
            aircraft.routeSerial = route.serial;
        }
    }
}

void CheckLegPairsOf(GameManager& gm, int c) {
    const int routeCount = gm.RouteTableSize(c);
    for (int j = 0; j < routeCount; ++j) {
        const int second = SecondLegOf(gm, c, j);
        if (second < 0) continue;
        const Route& first = gm.routes[c][j];
        Route& next = gm.routes[c][second];
        // Both legs fly the whole path, so they share one frequency.
        next.weeklyFlights = first.weeklyFlights;
        for (int k = 0; k < RouteAircraftSlots; ++k) {
            const int32_t id = first.aircraftIds[k];
            if (id < 1 || id == next.aircraftIds[k]) continue;
            Debug::Log(fmt::format(
                "legs of a service disagree: month {}, company {}, route serial {}, aircraft {}, second leg "
                "aircraft {}",
                gm.currentMonth, CompanyName(gm, c), first.serial, id, next.aircraftIds[k]));
            next.aircraftIds[k] = id;
        }
    }
}

}  // namespace

void RouteTurnSteps::CheckRouteSlots(GameManager& gm) {
    std::vector<char> held(AircraftIdLimit);
    ForEachActiveCompany(gm, [&](int c) { CheckRouteSlotsOf(gm, c, held); });
}

void RouteTurnSteps::CheckFleetRoutes(GameManager& gm) {
    ForEachActiveCompany(gm, [&](int c) { CheckFleetRoutesOf(gm, c); });
}

void RouteTurnSteps::CheckAircraftBackLinks(GameManager& gm) {
    ForEachActiveCompany(gm, [&](int c) { CheckAircraftBackLinksOf(gm, c); });
}

void RouteTurnSteps::CheckLegPairs(GameManager& gm) {
    ForEachActiveCompany(gm, [&](int c) { CheckLegPairsOf(gm, c); });
}

void RouteTurnSteps::CheckRouteLinks(GameManager& gm) { CheckRouteLinksWith(gm, nullptr); }

void RouteTurnSteps::CheckRouteLinksWith(GameManager& gm, const std::function<void(int)>& afterCompany) {
    std::vector<char> held(AircraftIdLimit);
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (gm.CompanyActive(c)) {
            CheckRouteSlotsOf(gm, c, held);
            CheckFleetRoutesOf(gm, c);
            CheckAircraftBackLinksOf(gm, c);
            CheckLegPairsOf(gm, c);
        }
        if (afterCompany) afterCompany(c);
    }
}

void RouteTurnSteps::CheckDoubleAssignment(GameManager& gm) {
    IdCounts ids;
    ForEachActiveCompany(gm, [&](int c) { CheckDoubleAssignmentOf(gm, c, ids); });
}

void RouteTurnSteps::RecountAndCheckDoubleAssignment(GameManager& gm) {
    RecountAndCheckDoubleAssignmentWith(gm, nullptr);
}

void RouteTurnSteps::RecountAndCheckDoubleAssignmentWith(GameManager& gm,
                                                         const std::function<void(int)>& afterCompany) {
    IdCounts ids;
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (gm.CompanyActive(c)) {
            RouteOps::RecountCompany(gm, c);
            CheckDoubleAssignmentOf(gm, c, ids);
        }
        if (afterCompany) afterCompany(c);
    }
}
