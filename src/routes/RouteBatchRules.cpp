#include "routes/RouteBatchRules.h"

#include <algorithm>
#include <cmath>

#include "routes/RouteAssignRules.h"
#include "routes/RouteListFilter.h"
#include "simulation/RouteSimulation.h"
#include "state/GameManager.h"
#include "state/Truncate.h"

using namespace GameConstants;

namespace {

constexpr int Player = PlayerCompany;

}  // namespace

bool BatchEditSettings::Step(int button) {
    if (button >= 0 && button < 6) {
        const int c = button % 3;
        int32_t& v = fareChange[c];
        if (IsLevel(v)) v = keptFareChange[c];
        const int32_t limit = FareLimit(c);
        const int32_t unit = fareInMoney == 1 ? 5 : 1;
        if (button < 3) {
            if (v - unit < -limit) return false;
            v -= unit;
        } else {
            if (v + unit > limit) return false;
            v += unit;
        }
        return true;
    }
    switch (button) {
        case 6:
            if (loadFactorLow < 1) return false;
            --loadFactorLow;
            return true;
        case 7:
            if (loadFactorHigh < 2) return false;
            --loadFactorHigh;
            if (loadFactorLow >= loadFactorHigh) --loadFactorLow;
            return true;
        case 8:
            if (loadFactorLow > 98) return false;
            ++loadFactorLow;
            if (loadFactorLow >= loadFactorHigh) ++loadFactorHigh;
            return true;
        case 9:
            if (loadFactorHigh > 99) return false;
            ++loadFactorHigh;
            return true;
        case 10:
            if (flightsChange < -49) return false;
            --flightsChange;
            return true;
        case 11:
            if (flightsChange > 49) return false;
            ++flightsChange;
            return true;
        default:
            return false;
    }
}

void BatchEditSettings::ChooseFareLevel(int value) {
    if (value < 0 || value > 8) return;
    const int c = value / 3;
    if (!IsLevel(fareChange[c])) keptFareChange[c] = fareChange[c];
    fareChange[c] = LowestFare + value % 3;
}

void BatchEditSettings::ToggleFareUnit() {
    fareChange = {};
    keptFareChange = {};
    fareInMoney = fareInMoney == 1 ? 0 : 1;
}

int32_t RouteBatchRules::NewFare(int32_t fare, int32_t change, bool inMoney, int32_t standard) {
    const float std = static_cast<float>(standard);
    const int32_t highest = TruncateToInt(std * 1.6f);
    const int32_t lowest = TruncateToInt(std * 0.4f);
    switch (change) {
        case BatchEditSettings::LowestFare:
            return lowest;
        case BatchEditSettings::StandardFare:
            return standard;
        case BatchEditSettings::HighestFare:
            return highest;
        default:
            break;
    }
    const int64_t moved =
        inMoney
            ? int64_t{fare} + change
            : int64_t{fare} + TruncateToInt(std::ceil(static_cast<float>(change) / 100.0f * static_cast<float>(fare)));
    return static_cast<int32_t>(std::clamp<int64_t>(moved, lowest, highest));
}

int32_t RouteBatchRules::NewWeeklyFlights(int32_t weekly, int32_t change, bool inFlights, int32_t limit,
                                          int32_t aircraftFlights) {
    if (aircraftFlights <= 0) return 0;
    int64_t w = inFlights
                    ? int64_t{weekly} + change
                    : int64_t{weekly} +
                          TruncateToInt(std::ceil(static_cast<float>(weekly) * static_cast<float>(change) / 100.0f));
    const int32_t cap = std::max(std::min(limit, aircraftFlights), 0);
    // A route with aircraft keeps one flight a week, as long as there is room for it.
    w = std::clamp<int64_t>(w, std::min(cap, 1), cap);
    return static_cast<int32_t>(w);
}

bool RouteBatchRules::Selects(const GameManager& gm, const BatchEditSettings& s, int32_t routeIndex, int kind,
                              int filter) {
    const Route& r = gm.routes[Player][routeIndex];
    if (r.kind != kind) return false;
    const int32_t load =
        s.loadFactorBasis < 0 || s.loadFactorBasis > 2
            ? GameManager::SplitPackedValue(true, gm.routeDetails[Player][routeIndex].trafficHistory[0])
            : r.loadFactor[s.loadFactorBasis];
    if (!(s.loadFactorLow < load && load <= s.loadFactorHigh)) return false;
    return RouteListFilter::Lists(gm, Player, routeIndex, filter);
}

int32_t RouteBatchRules::ApplyToRoutes(GameManager& gm, const BatchEditSettings& s, int kind, int filter) {
    int32_t selected = 0;
    const int32_t count = gm.RouteTableSize(Player);
    for (int32_t k = 0; k < count; ++k) {
        if (!Selects(gm, s, k, kind, filter)) continue;
        ++selected;
        Route& r = gm.routes[Player][k];
        const int32_t o = r.airports[0];
        const int32_t d = r.airports[1];

        int32_t std0 = gm.GetStandardFare(o, d, r.kind);
        if (r.aircraftIds[0] > 0) {
            const int32_t first = gm.FindFleetIndex(Player, r.aircraftIds[0]);
            if (first >= 0 && RouteAssignRules::IsPremium(gm.fleets[Player][first])) std0 *= 3;
        }
        const float f0 = static_cast<float>(std0);
        const std::array<int32_t, 3> standard{std0, TruncateToInt(f0 * 2.5f), TruncateToInt(f0 * 5.0f)};
        for (int c = 0; c < SeatClassCount; ++c)
            if (r.fares[c] > 0) r.fares[c] = NewFare(r.fares[c], s.fareChange[c], s.fareInMoney == 1, standard[c]);

        // The legs of a service keep their common weekly flights.
        if (r.legIndex != 0) continue;

        const int32_t freeO = RouteAssignRules::FreeSlots(gm, o);
        const int32_t freeD = RouteAssignRules::FreeSlots(gm, d);
        const int32_t cap = std::min(freeO, freeD) + r.weeklyFlights;
        int32_t flown = 0;
        for (int32_t id : r.aircraftIds) {
            if (id < 1) continue;
            const int32_t i = gm.FindFleetIndex(Player, id);
            if (i >= 0) flown += gm.GetWeeklyFlights(o, d, gm.fleets[Player][i].speed);
        }
        const int32_t wf = r.weeklyFlights;
        const int32_t w = NewWeeklyFlights(wf, s.flightsChange, s.flightsInFlights == 1, cap, flown);
        for (int32_t airport : {o, d}) {
            int32_t& cell = gm.companyAirports[Player][airport].weeklyFlights;
            cell = std::max(cell + w - wf, 0);
        }
        r.weeklyFlights = w;
    }
    RouteSimulation::RebuildPairTable(gm);
    return selected;
}
