/*
 * Keeps the batch edit's settings within their limits and turns them into an edit of the player's
 * routes. Step, ChooseFareLevel and ToggleFareUnit change the settings; Edit then runs Selects
 * over the route table and copies the changes beside the chosen indices. The game state is read
 * here, not changed.
 */
#include "routes/RouteBatchRules.h"

#include "routes/RouteListFilter.h"
#include "state/GameManager.h"

using namespace GameConstants;

namespace {

constexpr int Player = PlayerCompany;

}  // namespace

bool BatchEditSettings::Step(int button) {
    if (button >= 0 && button < 6) {
        const int c = button % 3;
        int32_t& v = fareChange[c];
        // Stepping away from a fare level resumes from the number kept when the level was chosen,
        // and this happens even if the limit then refuses the step.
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
            // The low bound gives way to keep the window open: 40 and 41 become 39 and 40. Raising
            // the low bound pushes the high one likewise, to 41 and 42.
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
    // Going from one level to another must not overwrite the kept number: with 15 set, values 3
    // and then 5 leave 15 kept for class 1.
    if (!IsLevel(fareChange[c])) keptFareChange[c] = fareChange[c];
    fareChange[c] = LowestFare + value % 3;
}

void BatchEditSettings::ToggleFareUnit() {
    // Amounts do not carry over between units, as 600 is allowed for class 1 in money but percent
    // stops at 50. Chosen levels are cleared as well.
    fareChange = {};
    keptFareChange = {};
    fareInMoney = fareInMoney == 1 ? 0 : 1;
}

bool RouteBatchRules::Selects(const GameManager& gm, const BatchEditSettings& s, int32_t routeIndex, int kind,
                              int filter) {
    const Route& r = gm.routes[Player][routeIndex];
    if (r.kind != kind) return false;
    const int32_t load =
        s.loadFactorBasis < 0 || s.loadFactorBasis > 2
            ? GameManager::SplitPackedValue(true, gm.routeDetails[Player][routeIndex].trafficHistory[0])
            : r.loadFactor[s.loadFactorBasis];
    // With the window at 40 to 60, a load of 40 is left out and one of 60 is taken.
    if (!(s.loadFactorLow < load && load <= s.loadFactorHigh)) return false;
    return RouteListFilter::Lists(gm, Player, routeIndex, filter);
}

EditRoutes RouteBatchRules::Edit(const GameManager& gm, const BatchEditSettings& s, int kind, int filter) {
    // Whether a route is selected does not hang on its fares or flights, so
    // the selection may be made before any of them changes.
    EditRoutes edit;
    const int32_t count = gm.RouteTableSize(Player);
    for (int32_t k = 0; k < count; ++k)
        if (Selects(gm, s, k, kind, filter)) edit.routes.push_back(k);
    edit.fareChange = s.fareChange;
    edit.fareInMoney = s.fareInMoney == 1;
    edit.flightsChange = s.flightsChange;
    edit.flightsInFlights = s.flightsInFlights == 1;
    return edit;
}
