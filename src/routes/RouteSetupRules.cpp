/*
 * Works on the route plan in the world state, both for a route being planned and for an existing
 * one, which is first loaded into the same plan fields. ComputeFigures derives fares, limits and
 * frequency, StoreLegFares writes the player's fares back, and Commit or FreightRoute turns the
 * plan into an action. For a planned leg BuildCompetitorTable has to run before ComputeFigures,
 * which averages its rows into the suggested fares. CheckPlan stands apart: it only reads the
 * plan, the fleet and the airports, and reports what a new route still lacks.
 */
#include "routes/RouteSetupRules.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "routes/RouteAssignRules.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Truncate.h"

using namespace GameConstants;
using engine::Debug;

namespace {

constexpr int Player = PlayerCompany;

bool ValidAirport(int32_t a) { return a >= 0 && a < AirportSlots; }

int32_t Trunc(float v) { return TruncateToInt(v); }

// The player's route being edited; null (logged) when the selection is not one.
const Route* SelectedRoute(const GameManager& gm) {
    // The selection may be stale or unset, so it is checked against the table before it is used as
    // an index.
    if (gm.selection.route < 0 || gm.selection.route >= gm.RouteTableSize(Player)) {
        Debug::LogError(fmt::format("route set-up: the player has no route {}", gm.selection.route));
        return nullptr;
    }
    return &gm.routes[Player][gm.selection.route];
}

// The other leg of a two-leg route, when the table holds it where it belongs.
const Route* OtherLeg(const GameManager& gm, int index) {
    const Route& r = gm.routes[Player][index];
    // The two legs are neighbours in the table, leg 1 directly before leg 2. Any other legIndex
    // gives -1 and so no partner.
    const int other = r.legIndex == 1 ? index + 1 : r.legIndex == 2 ? index - 1 : -1;
    if (other < 0 || other >= gm.RouteTableSize(Player)) return nullptr;
    const Route& o = gm.routes[Player][other];
    // 3 - legIndex turns 1 into 2 and 2 into 1; a neighbour that fails this belongs to another
    // route.
    return o.legIndex == 3 - r.legIndex ? &o : nullptr;
}

// The fleet indexes of the plan's aircraft: the filled entries of the plan
// that name an aircraft of the player's fleet. An empty plan has none.
std::vector<int32_t> PlanAircraft(const GameManager& gm) {
    std::vector<int32_t> found;
    // The clamp keeps a wrong count from reading past the plan's aircraft entries.
    const int n = std::clamp(gm.routePlan.aircraftCount, 0, RouteAircraftSlots);
    for (int k = 0; k < n; ++k) {
        const int32_t index = gm.routePlan.fleetIndexes[k];
        if (index >= 0 && index < gm.FleetSize(Player)) found.push_back(index);
    }
    return found;
}

// A negative third airport marks a direct route.
bool WithStop(const GameManager& gm) { return gm.routePlan.airports[2] >= 0; }

bool PlanAirportsValid(const GameManager& gm) {
    const int n = WithStop(gm) ? 3 : 2;
    for (int i = 0; i < n; ++i)
        if (!ValidAirport(gm.routePlan.airports[i])) return false;
    return true;
}

// Loads an existing route into the plan fields: its kind, its airports (the
// whole two-leg route for either leg) and its aircraft, gathered from the
// slots that hold one.
void LoadPlan(GameManager& gm, const Route& r) {
    // The leg and the aircraft are reset first, so nothing of an earlier plan mixes with the
    // loaded route.
    gm.routePlan.leg = 0;
    gm.routePlan.aircraftCount = 0;
    gm.routePlan.fleetIndexes.fill(-1);
    for (const int32_t id : r.aircraftIds) {
        if (id < 1) continue;
        const int32_t index = gm.FindFleetIndex(Player, id);
        // Aircraft no longer found in the fleet are skipped, and the found ones are stored without
        // gaps, so aircraftCount matches the filled entries.
        if (index >= 0) gm.routePlan.fleetIndexes[gm.routePlan.aircraftCount++] = index;
    }
    gm.routePlan.kind = r.kind;
    const Route* other = OtherLeg(gm, gm.selection.route);
    const auto& picks = gm.routeDetails[Player][gm.selection.route].pairB;
    // The whole trip is rebuilt from either leg: with leg 1 from 4 to 9 and leg 2 from 9 to 12,
    // both give the airports 4, 9, 12.
    if (other && r.legIndex == 1) {
        const auto& otherPicks = gm.routeDetails[Player][gm.selection.route + 1].pairB;
        gm.routePlan.airports = {r.airports[0], r.airports[1], other->airports[1]};
        gm.routePlan.airportPicks = {picks[0], picks[1], otherPicks[1]};
    } else if (other && r.legIndex == 2) {
        const auto& otherPicks = gm.routeDetails[Player][gm.selection.route - 1].pairB;
        gm.routePlan.airports = {other->airports[0], r.airports[0], r.airports[1]};
        gm.routePlan.airportPicks = {otherPicks[0], picks[0], picks[1]};
    } else {
        // The -1 in third place is what makes WithStop answer false for this plan.
        gm.routePlan.airports = {r.airports[0], r.airports[1], -1};
        gm.routePlan.airportPicks = {picks[0], picks[1], -1};
    }
}

int32_t PremiumFare(const GameManager& gm, const std::vector<int32_t>& aircraft, int32_t s) {
    // The first aircraft alone decides whether the fare is tripled; the types of the others are
    // not looked at.
    if (!aircraft.empty() && gm.fleets[Player][aircraft.front()].typeIndex == RouteSetupRules::PremiumType) return 3 * s;
    return s;
}

// The integer average of the fares the leg's listed routes ask in class c,
// counting only routes that offer it; 0 when none does.
int32_t CompetitorAverage(const GameManager& gm, int leg, int c) {
    int64_t sum = 0;
    int64_t n = 0;
    const int rows = std::clamp(gm.routePlan.competitorCount[leg], 0, CompanyCapacity);
    for (int i = 0; i < rows; ++i) {
        const int32_t fare = gm.routePlan.competitors[leg][i].fares[c];
        // A fare below 1 means the class is not offered and must not pull the average down: 300, 0
        // and 401 give 701 / 2 = 350.
        if (fare < 1) continue;
        sum += fare;
        ++n;
    }
    return n > 0 ? static_cast<int32_t>(sum / n) : 0;
}

void ListRoute(GameManager& gm, int leg, int company, int32_t index) {
    int32_t& count = gm.routePlan.competitorCount[leg];
    // Once the list is full, further routes are dropped silently.
    if (count >= CompanyCapacity) return;
    gm.routePlan.competitors[leg][count++] = CompetitorRow::Of(gm, company, index);
}

}  // namespace

std::array<int32_t, 3> RouteSetupRules::ClassStandardFares(int32_t s) {
    // The business fare loses its fraction: a standard fare of 101 gives 101, 252 and 505.
    return {s, Trunc(static_cast<float>(s) * 2.5f), s * 5};
}

// Any value other than 1 counts as leg 0, so the result can index the plan's two-leg arrays
// without a further check.
int RouteSetupRules::EditedLeg(const GameManager& gm) { return gm.routePlan.leg == 1 ? 1 : 0; }

bool RouteSetupRules::EditsSecondLeg(const GameManager& gm) {
    // An existing route has to be asked for its own legIndex, because LoadPlan sets the plan's leg
    // to 0 for either leg.
    if (gm.routePlan.planning) return gm.routePlan.leg == 1;
    const Route* r = SelectedRoute(gm);
    return r && r->legIndex == 2;
}

void RouteSetupRules::BuildCompetitorTable(GameManager& gm) {
    int leg = EditedLeg(gm);
    int32_t x = 0, y = 0;
    int viewed = gm.selection.viewedCompany;
    const Route* own = nullptr;
    if (gm.routePlan.planning) {
        x = gm.routePlan.airports[leg];
        y = gm.routePlan.airports[leg + 1];
    } else {
        // An existing route is edited as leg 0 of its plan.
        leg = 0;
        viewed = Player;
        own = SelectedRoute(gm);
        if (own) {
            x = own->airports[0];
            y = own->airports[1];
        }
    }
    // Cleared before the early return, so a selection that is no route leaves an empty list
    // instead of the previous one.
    gm.routePlan.competitorCount[leg] = 0;
    if (!gm.routePlan.planning && !own) return;
    // The edited route comes first, and the loop below then passes over its company.
    if (own) ListRoute(gm, leg, viewed, gm.selection.route);

    const int companies = gm.CompanyLimit();
    for (int j = 0; j < companies; ++j) {
        if (!gm.CompanyActive(j) || j == viewed) continue;
        const int n = gm.RouteTableSize(j);
        for (int i = 0; i < n; ++i) {
            const Route& r = gm.routes[j][i];
            // Routes in the opposite direction count as the same pair.
            const bool onPair = (r.airports[0] == x && r.airports[1] == y) || (r.airports[0] == y && r.airports[1] == x);
            // The kind is read from the plan; for an existing route it is LoadPlan, called by
            // ComputeFigures, that puts it there.
            if (r.kind != gm.routePlan.kind || !onPair || r.weeklyFlights == 0) continue;
            ListRoute(gm, leg, j, i);
            // Each company appears at most once, with the first matching route of its table.
            break;
        }
    }
}

SetupFigures RouteSetupRules::ComputeFigures(GameManager& gm) {
    SetupFigures f;
    const Route* existing = nullptr;
    if (!gm.routePlan.planning) {
        existing = SelectedRoute(gm);
        if (!existing) return f;
        // This overwrites the plan in the world state, which is why the method takes a GameManager
        // it can change.
        LoadPlan(gm, *existing);
    }
    const int s = EditedLeg(gm);
    if (!PlanAirportsValid(gm)) {
        Debug::LogError(fmt::format("route set-up: the plan's airports {} {} {} are not all airports",
                                    gm.routePlan.airports[0], gm.routePlan.airports[1], gm.routePlan.airports[2]));
        return f;
    }
    const std::vector<int32_t> aircraft = PlanAircraft(gm);
    const FixedTable<Aircraft>& fleet = gm.fleets[Player];

    // The standard fare and the classes: a class is offered when an assigned
    // aircraft has seats in it; a freight route always offers its one class.
    const int32_t a = existing ? existing->airports[0] : gm.routePlan.airports[s];
    // An existing route gives its own pair: after LoadPlan the plan holds the whole trip with leg
    // 0 edited, which would be the wrong pair for a second leg.
    const int32_t b = existing ? existing->airports[1] : gm.routePlan.airports[s + 1];
    f.standardFare = PremiumFare(gm, aircraft, gm.GetStandardFare(a, b, gm.routePlan.kind));
    const std::array<int32_t, 3> standard = ClassStandardFares(f.standardFare);
    std::array<int32_t, 3> stored{gm.routePlan.faresEconomy[s], gm.routePlan.faresBusiness[s],
                                  gm.routePlan.faresFirst[s]};
    // When this flag is set, the leg's stored fares and frequency are kept; otherwise both are
    // suggested afresh.
    const bool fared = gm.routePlan.stepsDone[s + 1];
    for (int c = 0; c < SeatClassCount; ++c) {
        // The range runs from 40 to 160 percent, cut to whole units: a standard fare of 252 allows
        // 100 to 403.
        f.fareMin[c] = static_cast<float>(Trunc(static_cast<float>(standard[c]) * 0.4f));
        f.fareMax[c] = static_cast<float>(Trunc(static_cast<float>(standard[c]) * 1.6f));
        const bool offered = std::any_of(aircraft.begin(), aircraft.end(),
                                         [&](int32_t i) { return fleet[i].seats[c] > 0; });
        f.classEnabled[c] = offered || (c == 0 && gm.routePlan.kind == 1);
        // A class that is not offered keeps its range but gets no fare here; StoreLegFares later
        // stores it as 0.
        if (!f.classEnabled[c]) continue;
        int32_t fare = 0;
        if (existing) {
            fare = existing->fares[c];
        } else if (fared) {
            fare = stored[c];
        } else {
            fare = CompetitorAverage(gm, s, c);
            // With no rival fare to go by, the suggestion is the upper end of the range.
            if (fare < 1) fare = Trunc(f.fareMax[c]);
        }
        f.fares[c] = static_cast<float>(fare);
    }

    // Free slots: the tightest airport, and a stop carries both legs.
    const bool stop = WithStop(gm);
    const int airports = stop ? 3 : 2;
    for (int i = 0; i < airports; ++i) {
        const CompanyAirport& cell = gm.companyAirports[Player][gm.routePlan.airports[i]];
        f.airportFreeSlots[i] = cell.slots - cell.weeklyFlights;
    }
    f.freeSlots = std::min(f.airportFreeSlots[0], f.airportFreeSlots[1]);
    if (stop) {
        f.freeSlots = std::min(f.freeSlots, f.airportFreeSlots[2]);
        // The stop spends two slots per weekly flight. With 10, 7 and 8 free slots the minimum is
        // 7, but 7 < 14, so the stop allows only 7 / 2 = 3.
        if (f.airportFreeSlots[1] < 2 * f.freeSlots) f.freeSlots = f.airportFreeSlots[1] / 2;
    }
    for (const int32_t i : aircraft) {
        const float speed = fleet[i].speed;
        const auto& p = gm.routePlan.airports;
        // Flights add up over the aircraft; with a stop each one is reckoned over the whole trip,
        // not per leg.
        f.aircraftFlights += stop ? gm.GetWeeklyFlightsVia(p[0], p[1], p[2], speed) : gm.GetWeeklyFlights(p[0], p[1], speed);
    }
    if (existing) {
        // The route's own flights already take up slots, so they are added back: 2 free slots and
        // 5 flights flown allow up to 7.
        f.freeSlots += existing->weeklyFlights;
        f.ownFlights = existing->weeklyFlights;
    }
    f.maxFrequency = std::min(f.freeSlots, f.aircraftFlights);

    // A reference, so the choice below is written straight into the plan. An existing route keeps
    // its present count even above the maximum, a stored count is cut to the maximum, and a fresh
    // plan starts at it.
    int32_t& frequency = gm.routePlan.frequency;
    if (existing)
        frequency = existing->weeklyFlights;
    else if (fared)
        frequency = std::min(frequency, f.maxFrequency);
    else
        frequency = f.maxFrequency;
    return f;
}

void RouteSetupRules::StoreLegFares(GameManager& gm, SetupFigures& figures) {
    const int s = EditedLeg(gm);
    // The caller's figures are zeroed too, so they match what is stored.
    for (int c = 0; c < SeatClassCount; ++c)
        if (!figures.classEnabled[c]) figures.fares[c] = 0.0f;
    gm.routePlan.faresEconomy[s] = Trunc(figures.fares[0]);
    gm.routePlan.faresBusiness[s] = Trunc(figures.fares[1]);
    gm.routePlan.faresFirst[s] = Trunc(figures.fares[2]);
}

bool RouteSetupRules::ExistingRouteChanged(const GameManager& gm) {
    const Route* r = SelectedRoute(gm);
    if (!r) return false;
    // The comparison is against the plan, so the player's fares have to be stored with
    // StoreLegFares first; otherwise it sees older values.
    const int s = EditedLeg(gm);
    const std::array<int32_t, 3> stored{gm.routePlan.faresEconomy[s], gm.routePlan.faresBusiness[s],
                                        gm.routePlan.faresFirst[s]};
    return r->weeklyFlights != gm.routePlan.frequency || r->fares != stored;
}

SetRouteFlightsAndFares RouteSetupRules::Commit(const GameManager& gm) {
    const int s = EditedLeg(gm);
    const RoutePlanDraft& plan = gm.routePlan;
    return {gm.selection.route, plan.frequency, {plan.faresEconomy[s], plan.faresBusiness[s], plan.faresFirst[s]}};
}

OpenFreightRoute RouteSetupRules::FreightRoute(const GameManager& gm) {
    const RoutePlanDraft& plan = gm.routePlan;
    OpenFreightRoute open{plan.kind, plan.airports, {plan.airportPicks[0], plan.airportPicks[1]}};
    const std::vector<int32_t> aircraft = PlanAircraft(gm);
    // Only aircraft still in the fleet are copied, from the front and without gaps. There are at
    // most RouteAircraftSlots of them, which the target has to hold.
    std::copy(aircraft.begin(), aircraft.end(), open.fleetIndexes.begin());
    open.weeklyFlights = plan.frequency;
    // Freight has a single class, whose fare sits in the economy field.
    open.fare = plan.faresEconomy[EditedLeg(gm)];
    return open;
}

void RouteSetupRules::ClearPlan(GameManager& gm) {
    // Only the progress fields are reset. Airports, aircraft, fares and frequency keep their last
    // values until the next plan or LoadPlan overwrites them.
    gm.routePlan.leg = 0;
    gm.routePlan.planning = false;
    gm.routePlan.stepsDone.fill(false);
}

int32_t RouteSetupRules::PlanFlightMinutes(int32_t km) {
    // The fixed 25 minutes apply at any distance: 0 km gives 25, 1000 km gives 61.27 + 25, cut to
    // 86.
    return Trunc(static_cast<float>(km) / 979.2f * 60.0f + 25.0f);
}

PlanCheck RouteSetupRules::CheckPlan(const GameManager& gm) {
    PlanCheck p;
    p.airportCount = WithStop(gm) ? 3 : 2;
    if (!PlanAirportsValid(gm)) {
        Debug::LogError(fmt::format("route plan: the plan's airports {} {} {} are not all airports",
                                    gm.routePlan.airports[0], gm.routePlan.airports[1], gm.routePlan.airports[2]));
        // Only the airport count has been filled in at this point.
        return p;
    }
    const int legs = p.airportCount - 1;
    // Every kind but 1 is treated as 0, which keeps the pair table's index within its two entries.
    const int kind = gm.routePlan.kind == 1 ? 1 : 0;
    for (int leg = 0; leg < legs; ++leg) {
        const int32_t a = gm.routePlan.airports[leg];
        const int32_t b = gm.routePlan.airports[leg + 1];
        p.distance[leg] = gm.GetDistance(a, b);
        p.flightMinutes[leg] = PlanFlightMinutes(p.distance[leg]);
        p.pairRoutes[leg] = gm.airportPairs[a][b].a[kind];
        p.pairFlights[leg] = gm.airportPairs[a][b].b[kind];
    }
    // One aircraft flies both legs, so the longer one decides: 3000 and 5200 need a range of 5200.
    p.requiredRange = legs == 2 ? std::max(p.distance[0], p.distance[1]) : p.distance[0];

    // What is listed is what the assignment will offer.
    const bool withStop = legs == 2;
    const int fleetSize = gm.FleetSize(Player);
    for (int i = 0; i < fleetSize; ++i) {
        const Aircraft& x = gm.fleets[Player][i];
        // A routeSerial of -1 marks an idle aircraft; the others are passed over.
        if (x.routeSerial != -1) continue;
        // Kept apart from the full test below, so a plan can have an idle aircraft with enough
        // range and still list none that can take the route.
        if (x.range >= p.requiredRange && (!withStop || RouteAssignRules::ReachesStopRange(gm, x))) p.rangeOk = true;
        if (!RouteAssignRules::CanTakeRoute(gm, x, p.requiredRange, withStop, kind == 1)) continue;
        // Only the first two types are remembered, while the count goes on.
        if (p.aircraftCount < 2) p.firstTypes[p.aircraftCount] = x.typeIndex;
        ++p.aircraftCount;
    }
    // Set before the airport loop, which can only turn it false; one failing airport is enough.
    p.ready = p.aircraftCount >= 1;

    for (int i = 0; i < p.airportCount; ++i) {
        const CompanyAirport& cell = gm.companyAirports[Player][gm.routePlan.airports[i]];
        PlanAirport& r = p.airports[i];
        r.freeSlots = cell.slots - cell.weeklyFlights;
        // A stop takes a slot for each of its two legs.
        r.slotsOk = r.freeSlots >= (legs == 2 && i == 1 ? 2 : 1);
        if (kind == 0) {
            r.facilityFull = cell.facilityA == 100;
            // Both 0 and 100 fail the check; facilityFull tells the two apart.
            r.facilityOk = cell.facilityA != 0 && !r.facilityFull;
            r.facilityUse = cell.utilisationA;
        } else {
            // This kind tests another facility, which has no full state and reports no use.
            r.facilityOk = cell.facilityE >= 1;
        }
        r.facilityBFull = cell.facilityB == 100;
        r.facilityBOk = cell.facilityB != 0 && !r.facilityBFull;
        r.facilityBUse = cell.utilisationB;
        p.ready = p.ready && r.slotsOk && r.facilityOk && r.facilityBOk;
    }
    return p;
}
