/*
 * Turns the list's entries into display positions by sorting units rather than entries, so that
 * the two legs of a service can move as one. Positions folds the entries into units, reads one Key
 * per entry through KeyOf, sorts the units with After, reverses them for the descending order and
 * numbers them from 0. The world state is only read, and the result is indexed by entry, not by
 * position.
 */
#include "routes/RouteListSort.h"

#include <algorithm>
#include <string>

#include "state/GameManager.h"

namespace {

// What one entry is sorted by; only the fields of the kind are filled.
struct Key {
    // The names are pointed at, not copied, so a Key holds only while the strings it points to
    // stay in place; Positions drops its keys before it returns.
    const std::string* origin = nullptr;
    const std::string* destination = nullptr;
    const std::string* typeName = nullptr;
    int64_t figure = 0;
};

// One place in the order: an entry, or the two legs of a service (lead and lead + 1).
struct Unit {
    int32_t lead = 0;
    bool pair = false;
};

// Looks at the first aircraft slot alone. An id below 1, an id the fleet lacks and a type outside
// the table all end in the same static string, static because KeyOf keeps its address.
const std::string& TypeNameOfFirstAircraft(const GameManager& gm, int company, const Route& route) {
    static const std::string none;
    const int32_t id = route.aircraftIds[0];
    if (id < 1) return none;
    const int32_t index = gm.FindFleetIndex(company, id);
    if (index < 0) return none;
    const int32_t type = gm.fleets[static_cast<size_t>(company)][static_cast<size_t>(index)].typeIndex;
    if (type < 0 || type >= static_cast<int32_t>(gm.aircraftTypes.size())) return none;
    return gm.aircraftTypes[static_cast<size_t>(type)].name;
}

Key KeyOf(const GameManager& gm, int company, int32_t routeIndex, int kind) {
    const Route& route = gm.routes[static_cast<size_t>(company)][static_cast<size_t>(routeIndex)];
    const RouteDetail& detail = gm.routeDetails[static_cast<size_t>(company)][static_cast<size_t>(routeIndex)];
    Key key;
    switch (kind) {
        case 1:
            key.origin = &gm.airports[static_cast<size_t>(route.airports[0])].name;
            key.destination = &gm.airports[static_cast<size_t>(route.airports[1])].name;
            break;
        case 2:
            key.figure = gm.GetDistance(route.airports[0], route.airports[1]);
            break;
        case 3:
            key.typeName = &TypeNameOfFirstAircraft(gm, company, route);
            break;
        case 4:
            key.figure = route.quality;
            break;
        case 5:
            // Kinds 5 and 6 read the same packed history value; the flag picks which half of it
            // becomes the figure.
            key.figure = GameManager::SplitPackedValue(false, detail.trafficHistory[0]);
            break;
        case 6:
            key.figure = GameManager::SplitPackedValue(true, detail.trafficHistory[0]);
            break;
        case 7:
            key.figure = detail.resultHistory[0];
            break;
        default:
            break;
    }
    return key;
}

// True when a comes after b in the ascending order of the kind.
bool After(int kind, const Key& a, const Key& b) {
    // Each comparison is strict, so equal keys come after each other neither way, as the sort
    // requires. For kind 2 with 400 and 900, 400 < 900 puts the 400 after the 900.
    switch (kind) {
        case 1: {
            const int origin = a.origin->compare(*b.origin);
            return origin > 0 || (origin == 0 && a.destination->compare(*b.destination) > 0);
        }
        case 3:
            return a.typeName->compare(*b.typeName) < 0;
        case 7:
            return a.figure > b.figure;
        case 2:
        case 4:
        case 5:
        case 6:
            return a.figure < b.figure;
        default:
            return false;
    }
}

}  // namespace

std::vector<int32_t> RouteListSort::Positions(const GameManager& gm, int company, const std::vector<int32_t>& listed,
                                              int kind, bool descending) {
    const auto n = static_cast<int32_t>(listed.size());
    const auto& routes = gm.routes[static_cast<size_t>(company)];
    auto route = [&](int32_t entry) -> const Route& { return routes[static_cast<size_t>(listed[static_cast<size_t>(entry)])]; };

    // The second leg of a service follows its first leg in the table, so both
    // are listed side by side whenever both are listed.
    std::vector<Unit> units;
    units.reserve(static_cast<size_t>(n));
    for (int32_t e = 0; e < n; ++e) {
        // Leg numbers alone are not enough, the table indexes must be neighbours too: routes 11
        // and 12 with legs 1 and 2 pair up, routes 11 and 13 do not. The entry before is a first
        // leg and so has just opened a unit of its own, which is the one units.back() returns.
        const bool secondOfPair = kind == 1 && e > 0 && route(e).legIndex == 2 &&
                                  listed[static_cast<size_t>(e - 1)] == listed[static_cast<size_t>(e)] - 1 &&
                                  route(e - 1).legIndex == 1;
        if (secondOfPair)
            units.back().pair = true;
        else
            units.push_back({e, false});
    }

    if (kind >= 1 && kind < KindCount) {
        std::vector<Key> keys;
        keys.reserve(static_cast<size_t>(n));
        for (int32_t e = 0; e < n; ++e) keys.push_back(KeyOf(gm, company, listed[static_cast<size_t>(e)], kind));
        // After is asked with its arguments swapped: u goes before v when v comes after u.
        std::stable_sort(units.begin(), units.end(), [&](const Unit& u, const Unit& v) {
            return After(kind, keys[static_cast<size_t>(v.lead)], keys[static_cast<size_t>(u.lead)]);
        });
    }
    // Reversing units instead of entries keeps a first leg above its second; units with equal keys
    // change places too.
    if (descending) std::reverse(units.begin(), units.end());

    std::vector<int32_t> positions(static_cast<size_t>(n), 0);
    int32_t next = 0;
    for (const Unit& u : units) {
        // Units in the order entry 2, then the pair led by entry 0, give entries 0, 1 and 2 the
        // positions 1, 2 and 0.
        positions[static_cast<size_t>(u.lead)] = next++;
        if (u.pair) positions[static_cast<size_t>(u.lead + 1)] = next++;
    }
    return positions;
}
