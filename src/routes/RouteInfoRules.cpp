/*
 * Works out what the route information screen shows and offers from the game state, without
 * touching any widget. Much of it starts from the aircraft ids in a route's slots: FleetIndexes
 * turns them into fleet positions, and the seat classes, the weekly capacity and the clamped fares
 * build on those. An index that fails its range check gives an empty, zero or -1 result instead of
 * an error. BuildAssignList is the one function here that writes to GameManager: it fills
 * routePlan or, while a route is being planned, moves the selected route.
 */
#include "routes/RouteInfoRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "routes/RouteAssignRules.h"
#include "routes/RouteListFilter.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Truncate.h"

namespace {

constexpr int Player = GameConstants::PlayerCompany;
constexpr int SpecialFareType = 94;
// Multiples of the standard fare by seat class: a standard fare of 100 gives class fares of 100,
// 250 and 500. RouteInfoScreen::FillFigures holds an equal table for its ratios, so the two have
// to change together.
constexpr float ClassFactors[RouteInfoRules::ClassCount] = {1.0f, 2.5f, 5.0f};

bool ValidCompany(int company) { return company >= 0 && company < GameConstants::CompanyCapacity; }

bool ValidAirport(int32_t a) { return a >= 0 && a < GameConstants::AirportSlots; }

// The result points into the fleet table itself; a negative index, as a failed fleet lookup gives,
// becomes null.
const Aircraft* AircraftAt(const GameManager& gm, int company, int32_t fleetIndex) {
    return fleetIndex >= 0 && fleetIndex < gm.FleetSize(company) ? &gm.fleets[company][fleetIndex] : nullptr;
}


}  // namespace

// ---- the route list's entries ----

RouteInfoRules::Listed RouteInfoRules::CollectListed(const GameManager& gm, int company) {
    Listed out;
    if (!ValidCompany(company)) return out;
    const auto& routes = gm.routes[company];
    const int32_t count = gm.RouteTableSize(company);
    // The list's filter, its airport-only switch and the airport's pick value.
    const int filter = gm.lists.routes.filter;
    const bool airportOnly = gm.lists.routes.airportOnly;
    const int32_t pick = gm.selection.airportPick;
    for (int32_t i = 0; i < count; ++i) {
        const Route& r = routes[i];
        // The kind comes from the plan, not from the list's filter, so the plan's kind has to be
        // set before the list is collected.
        if (r.kind != gm.routePlan.kind) continue;
        if (airportOnly) {
            // An end matches when both its airport and its own pick value agree with the
            // selection; the right airport with another pick value does not count.
            const auto& picks = gm.routeDetails[company][i].pairB;
            const bool atOrigin = r.airports[0] == gm.selection.airport && picks[0] == pick;
            const bool atDestination = r.airports[1] == gm.selection.airport && picks[1] == pick;
            if (!atOrigin && !atDestination) continue;
        }
        if (!RouteListFilter::Lists(gm, company, i, filter)) continue;
        // Both vectors grow together, so entry n of pairRoutes belongs to the route at entry n of
        // routes.
        out.routes.push_back(i);
        out.pairRoutes.push_back(RouteListFilter::PairRoutes(gm, company, i));
    }
    return out;
}

// ---- stepping ----

int32_t RouteInfoRules::PreviousPosition(int32_t position, int32_t rows) {
    // With 5 rows, 3 steps to 2 and 0 wraps to 4. A position beyond the table, such as 7, also
    // lands on 4, so a stale position recovers after the list has shrunk.
    if (rows < 1) return 0;
    return position <= 0 || position > rows ? rows - 1 : position - 1;
}

int32_t RouteInfoRules::NextPosition(int32_t position, int32_t rows) {
    if (rows < 1) return 0;
    // With 5 rows, 4 wraps to 0, and so does a negative position.
    return position + 1 >= rows || position < 0 ? 0 : position + 1;
}

int32_t RouteInfoRules::RouteAtPosition(const GameManager& gm, const std::vector<int32_t>& listed, int32_t position) {
    // Entry i of positions belongs to entry i of listed, so the list must be the one the positions
    // were written for. With listed {4, 9, 12} and positions {2, 0, 1}, position 0 gives route 9.
    // The shorter length bounds the search when the two differ.
    const auto n = std::min(listed.size(), gm.lists.routes.positions.size());
    for (size_t i = 0; i < n; ++i)
        if (gm.lists.routes.positions[i] == position) return listed[i];
    return -1;
}

bool RouteInfoRules::IsRoute(const GameManager& gm, int company, int32_t index) {
    return ValidCompany(company) && index >= 0 && index < gm.RouteTableSize(company);
}

// ---- aircraft and fares ----

int32_t RouteInfoRules::CountAssignedAircraft(const Route& route) {
    // Counts ids above 0 without looking them up, so the count can exceed the size of FleetIndexes
    // when an id is not in the fleet.
    return static_cast<int32_t>(std::count_if(route.aircraftIds.begin(), route.aircraftIds.end(), [](int32_t id) { return id > 0; }));
}

std::vector<int32_t> RouteInfoRules::FleetIndexes(const GameManager& gm, int company, const Route& route) {
    std::vector<int32_t> found;
    if (!ValidCompany(company)) return found;
    for (const int32_t id : route.aircraftIds) {
        if (id < 1) continue;
        const int32_t k = gm.FindFleetIndex(company, id);
        if (k >= 0) found.push_back(k);
    }
    return found;
}

std::array<bool, RouteInfoRules::ClassCount> RouteInfoRules::SeatedClasses(const GameManager& gm, int company,
                                                                            const Route& route) {
    // One seat on one aircraft is enough to switch a class on, and a route without known aircraft
    // has no class at all.
    std::array<bool, ClassCount> seated{};
    for (const int32_t k : FleetIndexes(gm, company, route))
        for (int c = 0; c < ClassCount; ++c)
            if (gm.fleets[company][k].seats[c] >= 1) seated[c] = true;
    return seated;
}

int32_t RouteInfoRules::StandardFare(const GameManager& gm, int company, const Route& route) {
    if (!ValidAirport(route.airports[0]) || !ValidAirport(route.airports[1])) return 0;
    int32_t s = gm.GetStandardFare(route.airports[0], route.airports[1], route.kind);
    if (route.aircraftIds[0] > 0 && ValidCompany(company)) {
        const Aircraft* first = AircraftAt(gm, company, gm.FindFleetIndex(company, route.aircraftIds[0]));
        // Slot 0 alone decides the tripling: a fare of 200 becomes 600, while the same type in a
        // later slot changes nothing.
        if (first && first->typeIndex == SpecialFareType) s *= 3;
    }
    return s;
}

RouteInfoRules::Band RouteInfoRules::FareBand(int32_t standard, int seatClass) {
    // Standard 100 in class 1 gives 250 and so a band of 100 to 400. The class is clamped first,
    // so an out-of-range class uses the nearest factor instead of reading past the table.
    const float f = static_cast<float>(standard) * ClassFactors[std::clamp(seatClass, 0, ClassCount - 1)];
    return {TruncateToInt(f * 0.4f), TruncateToInt(f * 1.6f)};
}

std::array<int32_t, RouteInfoRules::ClassCount> RouteInfoRules::ClampedFares(const GameManager& gm, int company,
                                                                              const Route& route) {
    const std::array<bool, ClassCount> seated = SeatedClasses(gm, company, route);
    const int32_t s = StandardFare(gm, company, route);
    std::array<int32_t, ClassCount> fares{};
    for (int c = 0; c < ClassCount; ++c) {
        if (!seated[c]) continue;
        const Band band = FareBand(s, c);
        // std::clamp needs a low bound no greater than the high one. A negative standard fare
        // would turn the band round (-100 gives -40 and -160), so the high bound is raised to the
        // low one.
        fares[c] = std::clamp(route.fares[c], band.low, std::max(band.low, band.high));
    }
    return fares;
}

int32_t RouteInfoRules::WeeklyCapacity(const GameManager& gm, int company, int32_t index) {
    if (!IsRoute(gm, company, index)) return 0;
    const auto& routes = gm.routes[company];
    const int32_t count = gm.RouteTableSize(company);
    const Route& r = routes[index];
    int32_t capacity = 0;
    for (const int32_t k : FleetIndexes(gm, company, r)) {
        const float speed = gm.fleets[company][k].speed;
        // The two legs of a service are neighbours in the table, the first leg directly before the
        // second. Leg 1 takes the final airport from the next entry and leg 2 the starting airport
        // from the previous one; at the table's edge the route is reckoned as a direct one.
        if (r.legIndex == 1 && index + 1 < count)
            capacity += gm.GetWeeklyFlightsVia(r.airports[0], r.airports[1], routes[index + 1].airports[1], speed);
        else if (r.legIndex == 2 && index > 0)
            capacity += gm.GetWeeklyFlightsVia(routes[index - 1].airports[0], r.airports[0], r.airports[1], speed);
        else
            capacity += gm.GetWeeklyFlights(r.airports[0], r.airports[1], speed);
    }
    return capacity;
}

// ---- the assignment plan ----

std::vector<int32_t> RouteInfoRules::BuildAssignList(GameManager& gm, int32_t index) {
    std::vector<int32_t> list;
    const auto& routes = gm.routes[Player];
    const int32_t count = gm.RouteTableSize(Player);
    int32_t serial = 0;
    if (gm.routePlan.planning) {
        // The route being made takes the next free entry, with the serial one
        // past the last entry's; the entry itself is written when it opens.
        if (count >= gm.RouteCapacity(Player)) return list;
        // This index lies one past the table, so IsRoute stays false for it until the entry is
        // written. The plan's kind and airports are not set in this branch; the steps below read
        // them as they stand.
        gm.selection.route = count;
        serial = count == 0 ? 1 : routes[count - 1].serial + 1;
    } else {
        if (!IsRoute(gm, Player, index)) return list;
        const Route& r = routes[index];
        gm.routePlan.aircraftCount = 0;
        for (size_t s = 0; s < r.aircraftIds.size(); ++s) {
            // A slot that is empty, or whose id is not in the fleet, is written as -1, so no
            // aircraft of an earlier plan stays behind.
            const int32_t k = r.aircraftIds[s] > 0 ? gm.FindFleetIndex(Player, r.aircraftIds[s]) : -1;
            gm.routePlan.fleetIndexes[s] = k;
            if (k >= 0) ++gm.routePlan.aircraftCount;
        }
        gm.routePlan.kind = r.kind;
        int32_t third = -1;
        // A third airport of -1 means there is no stop. For a leg the plan gets the whole path,
        // whichever of the two legs was chosen.
        std::array<int32_t, 3> airports{r.airports[0], r.airports[1], -1};
        if (r.legIndex == 1 && index + 1 < count) {
            third = routes[index + 1].airports[1];
            airports = {r.airports[0], r.airports[1], third};
        } else if (r.legIndex == 2 && index > 0) {
            airports = {routes[index - 1].airports[0], r.airports[0], r.airports[1]};
        }
        for (size_t i = 0; i < 3; ++i) gm.routePlan.airports[i] = airports[i];
        serial = r.serial;
    }

    const bool freight = gm.routePlan.kind == 1;
    const int32_t fleet = gm.FleetSize(Player);
    // The route's own aircraft go first, so AssignLimit cannot push them out; they count towards
    // that limit.
    for (int32_t k = 0; k < fleet && list.size() < 5; ++k) {
        const Aircraft& a = gm.fleets[Player][k];
        if (a.routeSerial == serial && RouteAssignRules::IsFreighter(gm, a) == freight) list.push_back(k);
    }
    engine::Debug::Log(fmt::format("aircraft on the route: {}", list.size()));

    const int32_t a0 = gm.routePlan.airports[0], a1 = gm.routePlan.airports[1], a2 = gm.routePlan.airports[2];
    // The range test uses the longest leg, not the sum: legs of 900 and 1400 need an aircraft that
    // reaches 1400.
    int32_t d = ValidAirport(a0) && ValidAirport(a1) ? gm.GetDistance(a0, a1) : 0;
    const bool stop = a2 >= 0;
    if (stop && ValidAirport(a1) && ValidAirport(a2)) d = std::max(d, gm.GetDistance(a1, a2));
    for (int32_t k = 0; k < fleet && static_cast<int>(list.size()) < AssignLimit; ++k) {
        const Aircraft& a = gm.fleets[Player][k];
        // A routeSerial of -1 marks an aircraft without a route, so no aircraft of a route with
        // any other serial is listed twice.
        if (a.routeSerial == -1 && RouteAssignRules::CanTakeRoute(gm, a, d, stop, freight)) list.push_back(k);
    }
    return list;
}

// ---- the figures ----

int RouteInfoRules::ComparisonMonths(const GameManager& gm) { return gm.optionValueSecondary != 0 ? 12 : 1; }

RouteInfoRules::Change RouteInfoRules::Compare(const std::array<int32_t, 13>& history, int monthsBack) {
    // Entry 0 is this month and entry n the month n back, which is why 13 entries are needed to
    // reach the same month a year ago.
    return {history[0], history[static_cast<size_t>(std::clamp(monthsBack, 0, 12))]};
}

std::array<int32_t, 13> RouteInfoRules::Unpacked(const std::array<int32_t, 13>& packed, bool high) {
    std::array<int32_t, 13> out{};
    for (size_t i = 0; i < packed.size(); ++i) out[i] = GameManager::SplitPackedValue(high, packed[i]);
    return out;
}

RouteInfoRules::Competition RouteInfoRules::CompetitionOf(const GameManager& gm, const Route& route) {
    if ((route.kind != 0 && route.kind != 1) || !ValidAirport(route.airports[0]) || !ValidAirport(route.airports[1]))
        return {};
    const AirportPair& pair = gm.airportPairs[route.airports[0]][route.airports[1]];
    // The pair's totals include this route, so it is taken out of both: 3 routes with 28 flights,
    // 7 of them its own, leave 2 routes and 21 flights.
    return {pair.a[route.kind] - 1, pair.b[route.kind] - route.weeklyFlights};
}

std::string RouteInfoRules::CompetitionSentence(Competition c, const CompetitionWords& words) {
    if (c.routes < 1) return std::string(words.none);
    return fmt::format("{} {}, {} {}", c.routes, c.routes == 1 ? words.route : words.routes, c.weeklyFlights,
                       words.flights);
}
