#pragma once

// Helpers shared by the route and demand steps of the month turn: aircraft
// lookups that answer nothing for anything the tables do not hold, and the
// per-pair figures that depend on the airport positions only (distance and
// standard fares), kept for the whole process because the positions never
// change once the world is loaded.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"
#include "state/Truncate.h"

namespace route_sim_detail {

inline constexpr int Airports = GameConstants::AirportSlots;
inline constexpr int Slots = GameConstants::RouteAircraftSlots;
inline constexpr int Classes = GameConstants::SeatClassCount;
// Both month curves (service-quality price level and demand deflator) run
// over these game months; a later month reads the last entry.
inline constexpr int CurveMonths = 850;

inline bool ValidAirport(int a) { return a >= 0 && a < Airports; }

// The aircraft of one company by id through the id table, nullptr for an id
// it does not know; made once for a walk over the company's routes, so that
// the walk looks the company's tables up once.
class FleetById {
public:
    FleetById(const GameManager& gm, int c)
        : ids_(gm.companyAircraftIndex[c]), fleet_(gm.fleets[c]), capacity_(gm.FleetCapacity(c)) {}
    const Aircraft* Of(int id) const {
        if (id < 0 || id >= GameConstants::AircraftIdLimit) return nullptr;
        const int index = ids_[id];
        if (index < 0 || index >= capacity_) return nullptr;
        return &fleet_[index];
    }

private:
    std::span<const int32_t> ids_;
    const FixedTable<Aircraft>& fleet_;
    int capacity_;
};

// The fleet entry of an aircraft id, for a single lookup.
inline const Aircraft* AircraftOfId(const GameManager& gm, int c, int id) { return FleetById(gm, c).Of(id); }

// The fleet entry of each of a route's aircraft slots, nullptr where the id
// is empty or unknown: the steps of one walk that read the aircraft find
// them once.
using SlotAircraft = std::array<const Aircraft*, Slots>;
inline SlotAircraft AircraftOfSlots(const FleetById& fleet, const Route& route) {
    SlotAircraft aircraft{};
    for (int s = 0; s < Slots; ++s) aircraft[s] = fleet.Of(route.aircraftIds[s]);
    return aircraft;
}

// A month index into a curve of CurveMonths entries.
inline int CurveIndex(int month) { return std::clamp(month, 0, CurveMonths - 1); }

// Truncation toward zero as the shared formulas do it: a value out of the int
// range saturates and NaN (an aircraft without speed on a zero-length leg)
// counts as 0, so that a bad record cannot make the conversion undefined.
inline int32_t Truncate(float v) { return TruncateToInt(v); }

// Weekly flights of one aircraft over a path of d kilometres: the shared
// frequency formula on a distance already known.
inline int32_t WeeklyFlightsForDistance(int32_t d, float speed) {
    const float t = static_cast<float>(d) / (speed * 1224.0f) + 1.5f;
    return Truncate(126.0f / t * 0.5f + 0.5f);
}

// Distances and standard fares of every airport pair, filled from the shared
// formulas. Valid while the airport positions are the ones it was filled
// from; Get() checks that and refills when they changed (a test world, a
// reloaded asset), so callers always see the figures of the formulas.
class PairFigures {
public:
    static PairFigures& Get(const GameManager& gm);

    int32_t Distance(int a, int b) const { return distances_[a * Airports + b]; }
    // Asks for the pair's distance ahead of its use.
    void PrefetchDistance(int a, int b) const { __builtin_prefetch(&distances_[a * Airports + b]); }
    // Asks for the pair's distance and fares ahead of their use.
    void PrefetchPair(int a, int b) const {
        PrefetchDistance(a, b);
        PrefetchFares(a, b);
    }
    // Asks for the pair's standard fares ahead of their use.
    void PrefetchFares(int a, int b) const { __builtin_prefetch(&fares_[a * Airports + b]); }
    // Standard fare of the pair for the route kind (0 passenger, other freight),
    // computed on first use.
    int32_t StandardFare(int a, int b, int kind) {
        int16_t& slot = fares_[a * Airports + b][kind != 0 ? 1 : 0];
        if (slot < 0) slot = static_cast<int16_t>(gm_->GetStandardFare(a, b, kind));
        return slot;
    }

private:
    void Fill(const GameManager& gm);
    const GameManager* gm_ = nullptr;
    std::array<std::array<float, 2>, Airports> positions_{};
    bool filled_ = false;
    // Distances apart from the fares: most steps read distances only. Half a
    // great circle is 20,016 km, so 16 bits hold every distance, and the
    // tables stay in the nearer caches.
    std::vector<int16_t> distances_;
    // The pair's standard fares (passenger, freight), -1 until first asked
    // for. The fare of the longest pair is below 8,000.
    std::vector<std::array<int16_t, 2>> fares_;
};

// The other leg of a two-leg service's route r, nullptr for a single route
// or a leg whose partner is missing from the table: the first leg's partner
// follows it, the second's precedes it.
inline const Route* PartnerLeg(const GameManager& gm, int c, int r, const Route& route) {
    if (route.legIndex == 1) return r + 1 < gm.RouteTableSize(c) ? &gm.routes[c][r + 1] : nullptr;
    if (route.legIndex != 0) return r >= 1 ? &gm.routes[c][r - 1] : nullptr;
    return nullptr;
}

// The distance an aircraft of route r of company c flies per flight: the
// whole path of a two-leg service for both its legs, the route's own pair
// for a single route or a leg whose partner is missing; -1 for a route
// without valid ends, which flies nothing.
inline int32_t PathDistance(const GameManager& gm, const PairFigures& pf, int c, int r, const Route& route) {
    const int a0 = route.airports[0];
    const int a1 = route.airports[1];
    if (!ValidAirport(a0) || !ValidAirport(a1)) return -1;
    if (const Route* partner = PartnerLeg(gm, c, r, route)) {
        if (route.legIndex == 1) {
            const int a2 = partner->airports[1];
            if (ValidAirport(a2)) return pf.Distance(a0, a1) + pf.Distance(a1, a2);
        } else {
            const int a2 = partner->airports[0];
            if (ValidAirport(a2)) return pf.Distance(a1, a0) + pf.Distance(a0, a2);
        }
    }
    return pf.Distance(a0, a1);
}

// Asks for the company's airport cells at both ends of a route ahead of their
// use: a route's worth of cache misses of their own.
inline void PrefetchEndCells(const GameManager& gm, int c, const Route& route) {
    for (const int end : route.airports)
        if (ValidAirport(end)) __builtin_prefetch(&gm.companyAirports[c][end]);
}

// The two lines of a route's histories, for a walk that shifts them.
inline void PrefetchDetail(const RouteDetail& detail) {
    __builtin_prefetch(detail.trafficHistory.data(), 1);
    __builtin_prefetch(detail.resultHistory.data() + GameConstants::RouteHistoryMonths - 1, 1);
}

// The route steps chase each route's aircraft through the id table into the
// fleet: on the month's first pass over a company's routes those are cache
// misses, each waiting for the one before. Called for route r of a walk over
// the company's `count` routes, this asks for the id cells of a route 16
// ahead, and for the fleet entries of a route 8 ahead (its id cells asked for
// 8 routes ago), so that the loads overlap. It reads only, and changes no
// figure. (The pair figures are read a block ahead: WalkWithFiguresAhead.)
inline void PrefetchRoutesAhead(const GameManager& gm, int c, int r, int count) {
    if (r + 16 < count) {
        const auto ids = gm.companyAircraftIndex[c];
        for (const int id : gm.routes[c][r + 16].aircraftIds) {
            if (id < 0 || id >= GameConstants::AircraftIdLimit) break;
            __builtin_prefetch(&ids[id]);
        }
    }
    if (r + 8 < count) {
        const Route& ahead = gm.routes[c][r + 8];
        const auto ids = gm.companyAircraftIndex[c];
        const int fleetCapacity = gm.FleetCapacity(c);
        for (const int id : ahead.aircraftIds) {
            if (id < 0 || id >= GameConstants::AircraftIdLimit) break;
            const int index = ids[id];
            if (index >= 0 && index < fleetCapacity) __builtin_prefetch(&gm.fleets[c][index]);
        }
    }
}

// Walks a company's `count` routes in blocks, reading a figure of each route
// of a block (`read(r)`, a pair figure) in a loop of its own before calling
// `body(r, figure)` for the block's routes in turn. A walk that also chases
// each route's aircraft and airport cells keeps few of its pair-table reads
// in flight, and each waits its whole latency; a loop that only reads keeps
// a block's worth in flight at once. `read` must read nothing that `body`
// changes.
template <class Read, class Body>
void WalkWithFiguresAhead(int count, Read read, Body body) {
    constexpr int Block = 32;
    std::array<decltype(read(0)), Block> figures{};
    for (int first = 0; first < count; first += Block) {
        const int n = std::min(Block, count - first);
        for (int i = 0; i < n; ++i) figures[i] = read(first + i);
        for (int i = 0; i < n; ++i) body(first + i, figures[i]);
    }
}

// Clamps the route's fares to the limits of its pair's passenger standard
// fare (PassengerFareOf) and the classes its aircraft have seats in (the
// month's fare step for one route).
void ClampRouteFares(int32_t passengerFare, Route& route, const SlotAircraft& aircraft);
// The standard fare a passenger route's fares are clamped around: its pair's,
// 0 for a freight route or one without valid ends.
inline int32_t PassengerFareOf(PairFigures& pf, const Route& route) {
    const int a0 = route.airports[0];
    const int a1 = route.airports[1];
    return route.kind == 0 && ValidAirport(a0) && ValidAirport(a1) ? pf.StandardFare(a0, a1, 0) : 0;
}

// Weekly flights of an aircraft of the speed on a path of the distance
// PathDistance gives.
inline int32_t FlightsOnPath(int32_t distance, float speed) {
    return distance < 0 ? 0 : WeeklyFlightsForDistance(distance, speed);
}

}  // namespace route_sim_detail
