#include "simulation/WorldInvariants.h"

#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/WorldWalk.h"

using namespace GameConstants;

namespace {

using Result = std::optional<WorldViolation>;

Result Broken(std::string rule, std::string detail) { return WorldViolation{std::move(rule), std::move(detail)}; }

bool InRange(long long v, long long lo, long long hiExclusive) { return v >= lo && v < hiExclusive; }
bool IsAirport(int32_t a) { return InRange(a, 0, AirportSlots); }

// Counts first: every later check walks the tables by them.
Result CheckCounts(const GameManager& gm) {
    if (!InRange(gm.companyCount, 0, CompanyCapacity + 1))
        return Broken("count outside its table", fmt::format("companyCount {}", gm.companyCount));
    if (!InRange(gm.firstRivalIndex, 0, CompanyCapacity + 1))
        return Broken("index out of range", fmt::format("firstRivalIndex {}", gm.firstRivalIndex));
    for (int c = 0; c < CompanyCapacity; ++c) {
        if (!InRange(gm.fleetCount[c], 0, gm.FleetCapacity(c) + 1))
            return Broken("count outside its table",
                          fmt::format("company {} fleetCount {} of {}", c, gm.fleetCount[c], gm.FleetCapacity(c)));
        if (!InRange(gm.routeCount[c], 0, gm.RouteCapacity(c) + 1))
            return Broken("count outside its table",
                          fmt::format("company {} routeCount {} of {}", c, gm.routeCount[c], gm.RouteCapacity(c)));
    }
    if (!InRange(gm.eventCount, 0, static_cast<long long>(gm.eventLog.size()) + 1))
        return Broken("count outside its table", fmt::format("eventCount {}", gm.eventCount));
    if (gm.news.size() > static_cast<std::size_t>(NewsCapacity))
        return Broken("count outside its table", fmt::format("{} news items", gm.news.size()));
    return std::nullopt;
}

// Ids, serials, airports, types and the two id lookup tables of one company.
Result CheckCompanyIndexes(const GameManager& gm, int c, std::vector<int32_t>& fleetOfId,
                           std::vector<int32_t>& routeOfSerial) {
    fleetOfId.assign(AircraftIdLimit, -1);
    routeOfSerial.assign(RouteSerialLimit, -1);
    if (!IsAirport(gm.companyHomeAirport[c]))
        return Broken("index out of range", fmt::format("company {} home airport {}", c, gm.companyHomeAirport[c]));

    for (int i = 0; i < gm.fleetCount[c]; ++i) {
        const Aircraft& a = gm.fleets[c][i];
        if (!InRange(a.id, 1, AircraftIdLimit))
            return Broken("index out of range", fmt::format("company {} aircraft {} id {}", c, i, a.id));
        if (fleetOfId[a.id] >= 0)
            return Broken("aircraft id used twice",
                          fmt::format("company {} id {} at aircraft {} and {}", c, a.id, fleetOfId[a.id], i));
        fleetOfId[a.id] = i;
        if (!InRange(a.typeIndex, 0, AircraftTypeCount))
            return Broken("index out of range", fmt::format("company {} aircraft {} type {}", c, i, a.typeIndex));
        if (a.routeSerial >= RouteSerialLimit)
            return Broken("index out of range",
                          fmt::format("company {} aircraft {} route serial {}", c, i, a.routeSerial));
    }
    for (int r = 0; r < gm.routeCount[c]; ++r) {
        const Route& route = gm.routes[c][r];
        if (!InRange(route.serial, 1, RouteSerialLimit))
            return Broken("index out of range", fmt::format("company {} route {} serial {}", c, r, route.serial));
        if (routeOfSerial[route.serial] >= 0)
            return Broken("route serial used twice", fmt::format("company {} serial {} at route {} and {}", c,
                                                                 route.serial, routeOfSerial[route.serial], r));
        routeOfSerial[route.serial] = r;
        if (!IsAirport(route.airports[0]) || !IsAirport(route.airports[1]))
            return Broken("index out of range", fmt::format("company {} route {} airports {} {}", c, r,
                                                            route.airports[0], route.airports[1]));
        if (!InRange(route.legIndex, 0, 3))
            return Broken("index out of range", fmt::format("company {} route {} leg {}", c, r, route.legIndex));
        for (int32_t id : route.aircraftIds) {
            if (id >= AircraftIdLimit)
                return Broken("index out of range", fmt::format("company {} route {} aircraft id {}", c, r, id));
        }
    }

    // The lookup tables of a company in play lead to the record they name.
    if (gm.companies[c].active != 0) {
        for (int id = 0; id < AircraftIdLimit; ++id) {
            const int32_t i = gm.companyAircraftIndex[c][id];
            if (i < 0) continue;
            if (i >= gm.fleetCount[c] || gm.fleets[c][i].id != id)
                return Broken("aircraft id index wrong", fmt::format("company {} id {} -> aircraft {}", c, id, i));
        }
        for (int serial = 0; serial < RouteSerialLimit; ++serial) {
            const int32_t r = gm.companyRouteIndex[c][serial];
            if (r < 0) continue;
            if (r >= gm.routeCount[c] || gm.routes[c][r].serial != serial)
                return Broken("route serial index wrong",
                              fmt::format("company {} serial {} -> route {}", c, serial, r));
        }
    }
    return std::nullopt;
}

// Routes and aircraft name each other's real records.
Result CheckLinks(const GameManager& gm, int c, const std::vector<int32_t>& fleetOfId,
                  const std::vector<int32_t>& routeOfSerial) {
    for (int r = 0; r < gm.routeCount[c]; ++r) {
        const Route& route = gm.routes[c][r];
        for (int k = 0; k < RouteAircraftSlots; ++k) {
            const int32_t id = route.aircraftIds[k];
            if (id >= 1 && fleetOfId[id] < 0)
                return Broken("route slot names no aircraft",
                              fmt::format("company {} route {} (serial {}) slot {} id {}", c, r, route.serial, k, id));
        }
    }
    for (int i = 0; i < gm.fleetCount[c]; ++i) {
        const Aircraft& a = gm.fleets[c][i];
        if (a.routeSerial >= 1 && routeOfSerial[a.routeSerial] < 0)
            return Broken("aircraft names no route",
                          fmt::format("company {} aircraft {} (id {}) route serial {}", c, i, a.id, a.routeSerial));
    }
    return std::nullopt;
}

// A first leg is followed by its second leg, flown by the same aircraft at the
// same frequency, of the same kind; a second leg never stands alone.
Result CheckLegs(const GameManager& gm, int c) {
    const int n = gm.routeCount[c];
    for (int r = 0; r < n; ++r) {
        const Route& route = gm.routes[c][r];
        if (route.legIndex == 2 && (r == 0 || gm.routes[c][r - 1].legIndex != 1))
            return Broken("second leg without its first leg", fmt::format("company {} route {}", c, r));
        if (route.legIndex != 1) continue;
        if (r + 1 >= n || gm.routes[c][r + 1].legIndex != 2)
            return Broken("first leg without its second leg", fmt::format("company {} route {}", c, r));
        const Route& second = gm.routes[c][r + 1];
        if (second.kind != route.kind || second.weeklyFlights != route.weeklyFlights)
            return Broken("legs of a service differ",
                          fmt::format("company {} routes {} and {}: kind {} / {}, flights {} / {}", c, r, r + 1,
                                      route.kind, second.kind, route.weeklyFlights, second.weeklyFlights));
        for (int k = 0; k < RouteAircraftSlots; ++k) {
            if (route.aircraftIds[k] >= 1 && second.aircraftIds[k] != route.aircraftIds[k])
                return Broken("legs of a service differ",
                              fmt::format("company {} routes {} and {}: slot {} holds {} / {}", c, r, r + 1, k,
                                          route.aircraftIds[k], second.aircraftIds[k]));
        }
    }
    return std::nullopt;
}

// Indexes stored outside the companies: owners, world events, the two lists.
Result CheckWorldIndexes(const GameManager& gm) {
    for (int a = 0; a < static_cast<int>(gm.airportStates.size()); ++a) {
        const int32_t owner = gm.airportStates[a].owner;
        if (!InRange(owner, 0, CompanyCapacity + 1))
            return Broken("index out of range", fmt::format("airport {} owner {}", a, owner));
    }
    for (int e = 0; e < static_cast<int>(gm.worldEvents.size()); ++e) {
        const WorldEvent& event = gm.worldEvents[e];
        if (event.kind != 0 && !IsAirport(event.airport))
            return Broken("index out of range", fmt::format("world event {} airport {}", e, event.airport));
    }
    for (std::size_t i = 0; i < gm.news.size(); ++i) {
        if (!InRange(gm.news[i].kind, 0, NewsKindCount))
            return Broken("index out of range", fmt::format("news item {} kind {}", i, gm.news[i].kind));
    }
    for (int e = 0; e < gm.eventCount; ++e) {
        if (!InRange(gm.eventLog[e].kind, 0, EventKindCount))
            return Broken("index out of range", fmt::format("event entry {} kind {}", e, gm.eventLog[e].kind));
    }
    return std::nullopt;
}

// How many values of the walk one element of a (nested) array is.
template <class U>
constexpr long long LeafCount = 1;
template <class U, std::size_t N>
constexpr long long LeafCount<std::array<U, N>> = static_cast<long long>(N) * LeafCount<U>;

// Every value of the saved world against the range its walk declares, and
// every float of it and of the data assets beside it finite: found by the walk
// of the save and named by the part of the file it is in, its place there and
// its name. A world in play that breaks a range would be refused when loaded.
class SavedValueCheck : public ValueWalk<SavedValueCheck> {
public:
    using ValueWalk::operator();
    void Section(std::string_view name, int company = -1) {
        section_ = name;
        company_ = company;
        place_ = 0;
    }
    void operator()(const float& v) {
        Finite(v, [&] { return Where(place_); });
    }
    template <class T>
    void operator()(const T&) {
        ++place_;
    }
    template <class T>
    void Index(const T& field, int32_t min, int32_t max, const char* what) {
        Range(field, min, max, what);
    }
    template <class T, class Bound>
    void Range(const T& field, Bound min, Bound max, const char* what) {
        const long long at = place_;
        (*this)(field);
        Within(field, min, max, what, at);
    }

    template <std::size_t N>
    void Assets(const std::array<float, N>& values, const char* what, int i = -1) {
        for (std::size_t k = 0; k < N; ++k) Assets(values[k], what, i, static_cast<int>(k));
    }
    void Assets(float v, const char* what, int i = -1, int j = -1) {
        Finite(v, [&] { return fmt::format("{}[{}][{}]", what, i, j); });
    }
    Result result() const { return found_; }

private:
    template <class Name>
    void Finite(float v, Name where) {
        if (!found_ && !std::isfinite(v))
            found_ = WorldViolation{"float not finite", fmt::format("{} = {}", where(), v)};
        ++place_;
    }
    template <class U, std::size_t N, class Bound>
    void Within(const std::array<U, N>& values, Bound min, Bound max, const char* what, long long at) {
        for (const U& v : values) {
            Within(v, min, max, what, at);
            at += LeafCount<U>;
        }
    }
    template <class U, class Bound>
    void Within(const U& v, Bound min, Bound max, const char* what, long long at) {
        if (found_) return;
        if constexpr (std::is_floating_point_v<U>) {
            if (!std::isfinite(v)) return;  // reported as not finite
        }
        if (v >= min && v <= max) return;
        found_ = WorldViolation{"value outside its saved range",
                                fmt::format("{} ({}) = {} outside {}..{}", Where(at), what, v, min, max)};
    }
    std::string Where(long long place) const {
        if (company_ < 0) return fmt::format("{}, value {}", section_, place);
        return fmt::format("{} of company {}, value {}", section_, company_, place);
    }

    Result found_;
    std::string_view section_;
    int company_ = -1;
    long long place_ = 0;
};

Result CheckSavedValues(const GameManager& gm) {
    SavedValueCheck f;
    SavedWorld::Visit(static_cast<const SavedWorld&>(gm), f);
    f.Assets(gm.classFareFactor, "classFareFactor");
    for (int a = 0; a < static_cast<int>(gm.airports.size()); ++a)
        f.Assets(gm.airports[a].position, "Airport.position", a);
    for (int t = 0; t < static_cast<int>(gm.aircraftTypes.size()); ++t) {
        const AircraftType& type = gm.aircraftTypes[t];
        f.Assets(type.fuelEfficiency, "AircraftType.fuelEfficiency", t);
        f.Assets(type.speed, "AircraftType.speed", t);
        f.Assets(type.sceneValueA, "AircraftType.sceneValueA", t);
        f.Assets(type.sceneValueB, "AircraftType.sceneValueB", t);
        f.Assets(type.sceneValueC, "AircraftType.sceneValueC", t);
    }
    return f.result();
}

}  // namespace

std::optional<WorldViolation> WorldInvariants::FirstViolation(const GameManager& gm) {
    if (auto broken = CheckCounts(gm)) return broken;
    std::vector<int32_t> fleetOfId;
    std::vector<int32_t> routeOfSerial;
    for (int c = 0; c < gm.companyCount; ++c) {
        if (auto broken = CheckCompanyIndexes(gm, c, fleetOfId, routeOfSerial)) return broken;
        if (auto broken = CheckLinks(gm, c, fleetOfId, routeOfSerial)) return broken;
        if (auto broken = CheckLegs(gm, c)) return broken;
    }
    if (auto broken = CheckWorldIndexes(gm)) return broken;
    return CheckSavedValues(gm);
}
