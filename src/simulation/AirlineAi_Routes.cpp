// A rival's route phases: pruning weak routes twice a year, and finding a
// route (or a two-leg service) for every idle, delivered aircraft.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "simulation/AirlineAiDetail.h"
#include "state/RouteOps.h"
#include "state/Saturating.h"

using namespace GameConstants;

namespace AirlineAiDetail {

namespace {

// Takes the first-leg (or single route's) aircraft off the route; with the
// old-aircraft flag they are sold at `share` of their book value.
void ReleaseAircraft(Turn& t, const Route& R, float share) {
    for (int32_t id : R.aircraftIds) {
        if (id < 0) continue;
        const int32_t k = t.FleetIndex(id);
        if (k < 0) continue;  // a stale slot; the integrity steps clear it
        t.Fleet()[k].routeSerial = -1;
        if (!t.oldAircraft) continue;
        const int32_t amount = Trunc(static_cast<float>(t.Fleet()[k].bookValue) * share);
        t.Cash() += amount;
        Saturating::Add(t.gm.companies[t.c].aircraftSales[1], amount);
        RouteOps::RemoveAircraft(t.gm, t.c, k);
    }
}

void GiveBackSlots(Turn& t, const Route& R) {
    for (int32_t a : R.airports)
        if (a >= 0 && a < AirportSlots) t.gm.companyAirports[t.c][a].slots -= R.weeklyFlights;
}

}  // namespace

void PruneRoutes(Turn& t) {
    GameManager& gm = t.gm;
    const int32_t threshold = t.oldAircraft ? 1200 : 700;
    const int32_t month = gm.currentMonth;
    const int32_t count = gm.RouteTableSize(t.c);
    // Closed entries are marked during the walk and the table is closed up once
    // at the end; the walk runs downward and a closing only touches the entries
    // it closes, so this leaves the same table as moving entries at every close.
    std::vector<uint8_t> closed(static_cast<std::size_t>(count), 0);
    bool any = false;
    for (int32_t r = count - 1; r >= 0; --r) {
        const Route& R = t.Routes()[r];
        const int32_t result = t.Details()[r].resultHistory[0];
        if (R.legIndex == 0) {
            if ((R.openMonth + 6 < month && result < threshold) || R.aircraftIds[0] == -1) {
                ReleaseAircraft(t, R, 0.8f);
                GiveBackSlots(t, R);
                closed[r] = 1;
                any = true;
            }
        } else if (R.legIndex == 1) {
            const bool hasSecond = r + 1 < count;
            const int32_t second = hasSecond ? t.Details()[r + 1].resultHistory[0] : 0;
            if ((R.openMonth + 12 < month && result + second < 3000) || R.aircraftIds[0] == -1) {
                ReleaseAircraft(t, R, 1.0f);
                GiveBackSlots(t, R);
                closed[r] = 1;
                if (hasSecond) {
                    GiveBackSlots(t, t.Routes()[r + 1]);
                    closed[r + 1] = 1;
                }
                any = true;
            }
        }
    }
    if (!any) return;
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (closed[i]) continue;
        if (kept != i) {
            gm.CopyRoute(t.c, kept, i);
            gm.CopyRouteSnapshot(t.c, kept, i);
        }
        ++kept;
    }
    t.RouteCount() = kept;
}

namespace {

int32_t DemandScore(const Airport& ap, int kind) {
    return kind == 1 ? Trunc(ap.demandAScaled) : Trunc(ap.demandAScaled + ap.demandBScaled);
}

int FindOrigin(Turn& t, int kind, int32_t homeLimit) {
    const int32_t home = t.gm.companyHomeAirport[t.c];
    if (home >= 0 && home < AirportSlots && t.ends[home] < homeLimit) return home;
    auto search = [&](auto endsFit) {
        int best = -1;
        int32_t bestScore = 0;
        for (int a = 0; a < AirportSlots; ++a) {
            if (!t.OpenAirport(a) || t.FreeSlots(a) < 26 || !endsFit(t.ends[a])) continue;
            const int32_t score = DemandScore(t.gm.airports[a], kind);
            if (score > bestScore) {
                best = a;
                bestScore = score;
            }
        }
        return best;
    };
    const int o = search([&](int32_t e) { return e > 1 && e < 3 * homeLimit; });
    return o >= 0 ? o : search([](int32_t e) { return e == 1; });
}

// Visits the airports from a drawn start, wrapping, skipping closed airports
// and those in `skip`; `counted` is asked for each airport whose pair with
// `from` carries at most two routes of the kind, and the visit stops once
// `breadth` of them were counted (after the first when breadth is 0 or 1).
template <class Counted>
void VisitCandidates(Turn& t, int from, int kind, std::array<int, 2> skip, int32_t breadth, Counted counted) {
    const int start = t.Draw(AirportSlots);
    int32_t n = 0;
    for (int i = 0; i < AirportSlots; ++i) {
        const int a = (start + i) % AirportSlots;
        if (!t.OpenAirport(a) || a == skip[0] || a == skip[1]) continue;
        if (t.gm.airportPairs[from][a].a[kind] > 2) continue;
        counted(a);
        if (++n >= breadth) return;
    }
}

void RaisePair(GameManager& gm, int a, int b, int kind) {
    ++gm.airportPairs.Write(a, b).a[kind];
    ++gm.airportPairs.Write(b, a).a[kind];
}

}  // namespace

void OpenRoutes(Turn& t) {
    GameManager& gm = t.gm;
    const int sc = std::clamp(gm.scenarioChoice, 0, 2);
    const float setup = static_cast<float>(gm.gameSetupC);
    static constexpr std::array<float, 3> breadthShare = {0.2f, 0.4f, 0.6f};
    int32_t breadth = Trunc(setup * breadthShare[sc]);
    const int32_t homeLimit = 8 + 4 * sc;
    // The origin depends on the kind, the endpoint counts (fixed for the call),
    // the airports' demand and their free slots; only an opening changes the
    // slots, so the search is made again only after one. A fleet with many
    // idle aircraft otherwise walks every airport for each of them.
    std::array<int, 2> origins{};
    std::array<bool, 2> originKnown{};

    for (int k = 0; k < t.FleetCount(); ++k) {
        const Aircraft& A = t.Fleet()[k];
        if (t.RouteCount() > 1994 || A.serviceLifeMonths < 13 || A.routeSerial != -1 || A.deliveryMonths != 0)
            continue;
        const AircraftType& type = gm.aircraftTypes[std::clamp(A.typeIndex, 0, AircraftTypeCount - 1)];
        const int kind = type.cabinClasses == 0 ? 1 : 0;
        const bool longRange = kind == 0 && type.range >= 9800;
        if (longRange) breadth = gm.gameSetupC;

        if (!originKnown[kind]) {
            origins[kind] = FindOrigin(t, kind, homeLimit);
            originKnown[kind] = true;
        }
        const int origin = origins[kind];
        if (origin < 0) continue;

        if (!longRange) {
            const int32_t minimum = A.range > 7000 ? Trunc(static_cast<float>(A.range) * 0.4f) : 200;
            int destination = -1;
            int64_t bestScore = 0;
            VisitCandidates(t, origin, kind, {origin, -1}, breadth, [&](int a) {
                // The cheap tests first: the route search and the weekly flights
                // (two divisions) only for a destination in range.
                const int32_t d = t.Distance(origin, a);
                if (d <= minimum || A.range < d || t.HasRoute(origin, a, kind)) return;
                if (t.WeeklyFlights(origin, a, A.speed) >= t.FreeSlots(a)) return;
                // In 64 bits: the scaled demand has no bound of its own.
                const int64_t score =
                    int64_t{DemandScore(gm.airports[a], kind)} + Trunc(static_cast<float>(d) * 0.02f);
                if (score > bestScore) {
                    destination = a;
                    bestScore = score;
                }
            });
            if (destination < 0 || !RouteOps::OpenRoute(t.gm, t.c, kind, {origin, destination}, k)) continue;
            originKnown = {false, false};
            RaisePair(gm, origin, destination, kind);
            t.NoteRoute(origin, destination, kind);
            if (kind == 1)
                for (int a : {origin, destination})
                    if (gm.companyAirports[t.c][a].facilityE == 0) gm.companyAirports[t.c][a].facilityE = 1;
            continue;
        }

        int stop = -1;
        int32_t stopDistance = 0;
        int32_t bestScore = 0;
        VisitCandidates(t, origin, 0, {origin, -1}, breadth, [&](int a) {
            const int32_t d = t.Distance(origin, a);
            if (d <= 7000 || A.range < d || t.FreeSlots(a) <= 10 || t.HasRoute(origin, a, 0)) return;
            const int32_t score = DemandScore(gm.airports[a], 0);
            if (score > bestScore) {
                stop = a;
                stopDistance = d;
                bestScore = score;
            }
        });
        if (stop < 0) continue;
        int destination = -1;
        bestScore = 0;
        VisitCandidates(t, stop, 0, {origin, stop}, breadth, [&](int a) {
            const int32_t l = t.Distance(stop, a);
            const int32_t o = t.Distance(origin, a);
            if (l <= 500 || l >= o || stopDistance >= o || A.range < l || l + stopDistance < 13'000 || o < 10'000 ||
                t.FreeSlots(a) <= 10 || t.HasRoute(stop, a, 0))
                return;
            const int32_t score = DemandScore(gm.airports[a], 0);
            if (score > bestScore) {
                destination = a;
                bestScore = score;
            }
        });
        if (destination < 0 || !RouteOps::OpenRouteVia(t.gm, t.c, 0, {origin, stop, destination}, k)) continue;
        originKnown = {false, false};
        RaisePair(gm, origin, stop, 0);
        RaisePair(gm, stop, destination, 0);
        t.NoteRoute(origin, stop, 0);
        t.NoteRoute(stop, destination, 0);
    }
}

}  // namespace AirlineAiDetail
