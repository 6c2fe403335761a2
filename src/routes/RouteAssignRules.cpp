/*
 * Works out which of the player's aircraft may fly a route and turns the player's choice into an
 * assignment. The choice lives in gm.routePlan, which ClearChoice, LoadPlanFromRoute and Toggle
 * write and the flight, fare and evaluation methods read. For an existing route, LoadPlanFromRoute
 * comes first; the Choice it returns is kept and later given to Evaluate, which compares it with
 * the plan. Evaluate's result then goes to Assign, which only builds the action and changes no
 * state. Route indexes are used unchecked, so they must be valid.
 */
#include "routes/RouteAssignRules.h"

#include <algorithm>

#include "actions/routes/RouteEdits.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/RouteOps.h"
#include "state/Truncate.h"

using namespace GameConstants;

namespace {

constexpr int Player = PlayerCompany;

bool ValidAirport(int a) { return a >= 0 && a < AirportSlots; }

// The airports the route's service runs through: origin, destination, -1 for
// a single route; origin, stop, destination for either leg of a service.
std::array<int32_t, 3> ServicePath(const GameManager& gm, int routeIndex) {
    // A leg is paired with its neighbour purely by position, so the two records of a service must
    // stay adjacent. A first leg at the end of the table, or a second leg at index 0, falls
    // through to the single-route answer.
    const auto& routes = gm.routes[Player];
    const int32_t count = gm.RouteTableSize(Player);
    const Route& r = routes[routeIndex];
    if (r.legIndex == 1 && routeIndex + 1 < count)
        return {r.airports[0], r.airports[1], routes[routeIndex + 1].airports[1]};
    if (r.legIndex == 2 && routeIndex > 0) return {routes[routeIndex - 1].airports[0], r.airports[0], r.airports[1]};
    return {r.airports[0], r.airports[1], -1};
}

// Null stands for an unused entry (-1) and for an index outside the current fleet, so callers test
// the result before use. The entry itself must be from 0 to Slots - 1.
const Aircraft* PlannedAircraft(const GameManager& gm, int entry) {
    const int32_t v = gm.routePlan.fleetIndexes[entry];
    if (v < 0 || v >= gm.FleetSize(Player)) return nullptr;
    return &gm.fleets[Player][v];
}

}  // namespace

bool RouteAssignRules::IsFreighter(const GameManager& gm, const Aircraft& a) {
    // An aircraft of an unknown type counts as a non-freighter, and so goes with the passenger
    // routes.
    if (!gm.aircraftTypes.Contains(a.typeIndex)) return false;
    return gm.aircraftTypes[a.typeIndex].cabinClasses < 1;
}

std::optional<int32_t> RouteAssignRules::ReserveNewRoute(GameManager& gm) {
    const int32_t n = gm.RouteTableSize(Player);
    // The test comes before the selection is written, so a full table leaves the selected route as
    // it was.
    if (!gm.RouteTableHasRoom(Player)) return std::nullopt;
    gm.selection.route = n;
    return static_cast<int32_t>(RouteOps::NextRouteSerial(gm, Player));
}

void RouteAssignRules::ClearChoice(GameManager& gm) {
    gm.routePlan.aircraftCount = 0;
    gm.routePlan.fleetIndexes.fill(-1);
}

void RouteAssignRules::PlanAirportsFromRoute(GameManager& gm, int routeIndex) {
    const auto path = ServicePath(gm, routeIndex);
    for (int i = 0; i < 3; ++i) gm.routePlan.airports[i] = path[i];
}

RouteAssignRules::Choice RouteAssignRules::LoadPlanFromRoute(GameManager& gm, int routeIndex, bool& premium) {
    const Route& r = gm.routes[Player][routeIndex];
    premium = false;
    gm.routePlan.aircraftCount = 0;
    Choice loaded{};
    for (int k = 0; k < Slots; ++k) {
        int32_t entry = -1;
        if (r.aircraftIds[k] >= 1) {
            entry = gm.FindFleetIndex(Player, r.aircraftIds[k]);
            if (entry >= 0) {
                ++gm.routePlan.aircraftCount;
                if (IsPremium(gm.fleets[Player][entry])) premium = true;
            } else {
                entry = -1;
            }
        }
        gm.routePlan.fleetIndexes[k] = entry;
    }
    // Slots emptied in the middle of the table: the used entries come first.
    std::stable_partition(gm.routePlan.fleetIndexes.begin(), gm.routePlan.fleetIndexes.end(),
                          [](int32_t v) { return v >= 0; });
    // Copied after the partition, so the returned choice has the same order as the plan. Evaluate
    // compares the two slot by slot and would otherwise report a change the player had not made.
    std::copy(gm.routePlan.fleetIndexes.begin(), gm.routePlan.fleetIndexes.end(), loaded.begin());
    gm.routePlan.kind = r.kind;
    PlanAirportsFromRoute(gm, routeIndex);
    return loaded;
}

int RouteAssignRules::ServiceHead(const GameManager& gm, int routeIndex) {
    return route_edits::ServiceLegs(gm, routeIndex).first;
}

std::vector<int32_t> RouteAssignRules::BuildCandidates(const GameManager& gm, int32_t routeSerial) {
    std::vector<int32_t> out;
    const auto& plan = gm.routePlan.airports;
    if (!ValidAirport(plan[0]) || !ValidAirport(plan[1])) return out;
    const bool withStop = plan[2] >= 0 && ValidAirport(plan[2]);
    // With a stop, the longer leg decides: legs of 3000 and 5200 give 5200, since the same
    // aircraft fly both.
    int32_t longest = gm.GetDistance(plan[0], plan[1]);
    if (withStop) longest = std::max(longest, gm.GetDistance(plan[1], plan[2]));
    const bool freight = gm.routePlan.kind == 1;
    const int32_t fleet = gm.FleetSize(Player);

    // Aircraft already on the route need only match its kind; range and service life are not
    // tested, so they stay listed and can be deselected. The serial must not be -1, or idle
    // aircraft would match here and again in the second loop.
    for (int32_t i = 0; i < fleet && static_cast<int>(out.size()) < Slots; ++i) {
        const Aircraft& a = gm.fleets[Player][i];
        if (a.routeSerial == routeSerial && IsFreighter(gm, a) == freight) out.push_back(i);
    }
    for (int32_t i = 0; i < fleet && static_cast<int>(out.size()) < CandidateCapacity; ++i) {
        const Aircraft& a = gm.fleets[Player][i];
        // Only -1 marks an idle aircraft.
        if (a.routeSerial == -1 && CanTakeRoute(gm, a, longest, withStop, freight)) out.push_back(i);
    }
    return out;
}

bool RouteAssignRules::ReachesStopRange(const GameManager& gm, const Aircraft& a) {
    return gm.aircraftTypes.Contains(a.typeIndex) && gm.aircraftTypes[a.typeIndex].range >= StopTypeRange;
}

bool RouteAssignRules::CanTakeRoute(const GameManager& gm, const Aircraft& a, int32_t longestLeg, bool withStop,
                                    bool freight) {
    // The leg is measured against the aircraft's own range, the stop rule against its type's. An
    // aircraft that covers both legs is still refused for a service with a stop if its type's
    // range is below 9800. The caller checks that it is idle.
    if (a.range < longestLeg || a.deliveryMonths != 0 || a.serviceLifeMonths < 1) return false;
    if (withStop && !ReachesStopRange(gm, a)) return false;
    return IsFreighter(gm, a) == freight;
}

bool RouteAssignRules::IsAssigned(const GameManager& gm, int32_t fleetIndex) {
    return std::find(gm.routePlan.fleetIndexes.begin(), gm.routePlan.fleetIndexes.end(), fleetIndex) !=
           gm.routePlan.fleetIndexes.end();
}

void RouteAssignRules::Unassign(GameManager& gm, int32_t fleetIndex) {
    auto& v = gm.routePlan.fleetIndexes;
    const auto at = std::find(v.begin(), v.end(), fleetIndex);
    if (at == v.end()) return;
    // Closing the gap keeps the used entries first, as Toggle appends at aircraftCount. Removing 9
    // from {4, 9, 2, -1, -1} gives {4, 2, -1, -1, -1}. The last slot is reset because the shift
    // does not overwrite it. The count is left to the caller.
    std::move(at + 1, v.end(), at);
    v[Slots - 1] = -1;
}

RouteAssignRules::ToggleResult RouteAssignRules::Toggle(GameManager& gm, int32_t fleetIndex, bool& premium) {
    ToggleResult result;
    if (fleetIndex < 0 || fleetIndex >= gm.FleetSize(Player)) return result;
    if (IsAssigned(gm, fleetIndex)) {
        Unassign(gm, fleetIndex);
        gm.routePlan.aircraftCount = std::max(gm.routePlan.aircraftCount - 1, 0);
        result.changed = true;
        return result;
    }
    // A full choice is tested before the kinds are compared, so at five aircraft a tap on another
    // one changes nothing, whatever its kind.
    if (gm.routePlan.aircraftCount >= Slots) return result;
    const bool isPremium = IsPremium(gm.fleets[Player][fleetIndex]);
    // The flag keeps its value when the last aircraft is removed. With an empty choice a mismatch
    // therefore only updates the flag, and no message is set because nothing was dropped.
    if (premium != isPremium) {
        if (gm.routePlan.aircraftCount != 0)
            result.message = premium ? MessageId::SoloAircraftDropped : MessageId::OthersDroppedForSoloAircraft;
        ClearChoice(gm);
        premium = isPremium;
    }
    gm.routePlan.fleetIndexes[gm.routePlan.aircraftCount] = fleetIndex;
    ++gm.routePlan.aircraftCount;
    result.changed = true;
    return result;
}

int32_t RouteAssignRules::FreeSlots(const GameManager& gm, int airport) { return route_edits::FreeSlots(gm, airport); }

int32_t RouteAssignRules::FreeCapacity(const GameManager& gm, int routeIndex) {
    const auto path = ServicePath(gm, routeIndex);
    int32_t f = std::min(FreeSlots(gm, path[0]), FreeSlots(gm, path[1]));
    if (path[2] >= 0) {
        // Both legs land at the stop, so it holds the service's flights twice.
        const int32_t f0 = std::min(f, FreeSlots(gm, path[2]));
        const int32_t stop = FreeSlots(gm, path[1]);
        // With 5 free at the origin, 7 at the stop and 6 at the destination, f0 is 5; 7 is less
        // than 10, so the stop limits the service to 7 / 2 = 3.
        f = stop < 2 * f0 ? stop / 2 : f0;
    }
    // The route's present flights already take up slots, so they are added back: 3 free and 4
    // flown allow 7.
    return std::max(f + gm.routes[Player][routeIndex].weeklyFlights, 0);
}

int32_t RouteAssignRules::ChoiceFlights(const GameManager& gm, int routeIndex) {
    const auto path = ServicePath(gm, routeIndex);
    int32_t sum = 0;
    for (int k = 0; k < gm.routePlan.aircraftCount && k < Slots; ++k) {
        const Aircraft* a = PlannedAircraft(gm, k);
        if (!a) continue;
        sum += path[2] >= 0 ? gm.GetWeeklyFlightsVia(path[0], path[1], path[2], a->speed)
                            : gm.GetWeeklyFlights(path[0], path[1], a->speed);
    }
    return sum;
}

std::array<int32_t, 3> RouteAssignRules::ChoiceFares(const GameManager& gm, int routeIndex) {
    const Route& r = gm.routes[Player][routeIndex];
    int32_t p = gm.GetStandardFare(r.airports[0], r.airports[1], gm.routePlan.kind);
    // The first entry is enough to tell, because Toggle keeps premium and other aircraft apart.
    // Only the defaults are tripled; a fare already set or remembered is used unchanged.
    if (const Aircraft* first = PlannedAircraft(gm, 0); first && IsPremium(*first)) p *= 3;
    const float f = static_cast<float>(p);
    // A base of 100 gives 100, 250 and 500; for a premium aircraft it becomes 300, giving 300, 750
    // and 1500.
    const std::array<int32_t, 3> defaults{p, TruncateToInt(f * 2.5f), p * 5};
    const RouteSnapshot& remembered = gm.routeSnapshots[Player][routeIndex];
    std::array<int32_t, 3> fares{};
    for (int c = 0; c < SeatClassCount; ++c) {
        bool offered = false;
        for (int k = 0; k < Slots; ++k)
            if (const Aircraft* a = PlannedAircraft(gm, k); a && a->seats[c] > 0) offered = true;
        if (!offered) continue;
        fares[c] = r.fares[c] != 0 ? r.fares[c] : remembered.values[c] != 0 ? remembered.values[c] : defaults[c];
    }
    return fares;
}

RouteAssignRules::Assignment RouteAssignRules::Evaluate(const GameManager& gm, int routeIndex, const Choice& atOpen) {
    const Route& r = gm.routes[Player][routeIndex];
    Assignment a;
    for (int k = 0; k < Slots; ++k) {
        const Aircraft* x = PlannedAircraft(gm, k);
        const int32_t id = x ? x->id : -1;
        const int32_t old = r.aircraftIds[k] >= 1 ? r.aircraftIds[k] : -1;
        // The two flags can differ. If the route holds ids 12, none, 30, the loaded plan closes
        // the gap, so the ids differ while the choice does not. Order counts too: taking the first
        // of two aircraft out and adding it again swaps them, which is a changed choice.
        if (id != old) a.idsChanged = true;
        if (gm.routePlan.fleetIndexes[k] != atOpen[k]) a.choiceChanged = true;
    }
    // An untouched choice keeps the route's own weekly flights, even where the aircraft could fly
    // more or fewer.
    a.weeklyFlights =
        a.choiceChanged ? std::min(FreeCapacity(gm, routeIndex), ChoiceFlights(gm, routeIndex)) : r.weeklyFlights;
    a.fares = ChoiceFares(gm, routeIndex);
    return a;
}

AssignRouteAircraft RouteAssignRules::Assign(const GameManager& gm, int routeIndex, const Assignment& a) {
    return {routeIndex, gm.routePlan.fleetIndexes, a.weeklyFlights, a.fares};
}
