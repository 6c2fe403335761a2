#include "simulation/AirlineAi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Debug.h"
#include "simulation/AirlineAiDetail.h"
#include "state/Saturating.h"
#include "state/Truncate.h"

using namespace GameConstants;

namespace AirlineAiDetail {

bool DebugLinesWanted() {
    const char* v = std::getenv(DebugVariable);
    return v != nullptr && v[0] != '\0' && !(v[0] == '0' && v[1] == '\0');
}

int32_t Trunc(float v) { return TruncateToInt(v); }

namespace {

template <class Record, class Field>
int32_t FindInOrder(const FixedTable<Record>& table, int32_t count, Field field, int32_t value) {
    int32_t lo = 0;
    int32_t hi = count;
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (table[mid].*field < value)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < count && table[lo].*field == value) return lo;
    return -1;
}

uint32_t PairKey(int a, int b, int kind) {
    const auto lo = static_cast<uint32_t>(std::min(a, b));
    const auto hi = static_cast<uint32_t>(std::max(a, b));
    return (lo * 1024u + hi) * 4u + static_cast<uint32_t>(kind & 3);
}

}  // namespace

int32_t Turn::FleetIndex(int32_t id) {
    const int32_t n = gm.FleetSize(c);
    const int32_t i = FindInOrder(Fleet(), n, &Aircraft::id, id);
    return i >= 0 ? i : gm.FindFleetIndex(c, id);
}

int32_t Turn::RouteIndex(int32_t serial) {
    const int32_t n = gm.RouteTableSize(c);
    const int32_t i = FindInOrder(Routes(), n, &Route::serial, serial);
    return i >= 0 ? i : gm.FindRouteIndex(c, serial);
}

bool Turn::HasRoute(int a, int b, int kind) {
    if (!pairsBuilt) {
        pairsBuilt = true;
        const int32_t n = gm.RouteTableSize(c);
        pairs.clear();
        pairs.reserve(static_cast<std::size_t>(n) + 64);
        for (int32_t j = 0; j < n; ++j) {
            const Route& r = Routes()[j];
            pairs.push_back(PairKey(r.airports[0], r.airports[1], r.kind));
        }
        std::sort(pairs.begin(), pairs.end());
    }
    return std::binary_search(pairs.begin(), pairs.end(), PairKey(a, b, kind));
}

void Turn::NoteRoute(int a, int b, int kind) {
    if (!pairsBuilt) return;
    const uint32_t key = PairKey(a, b, kind);
    pairs.insert(std::lower_bound(pairs.begin(), pairs.end(), key), key);
}

void CountEndpoints(Turn& t) {
    t.ends.fill(0);
    const int32_t n = t.gm.RouteTableSize(t.c);
    for (int32_t j = 0; j < n; ++j)
        for (int32_t a : t.Routes()[j].airports)
            if (a >= 0 && a < AirportSlots) ++t.ends[a];
}

}  // namespace AirlineAiDetail

void AirlineAi::MonthlyTurn(GameManager& gm, int company) {
    using namespace AirlineAiDetail;
    if (company < 1 || company >= CompanyCapacity) {
        engine::Debug::LogError("rival turn refused: there is no rival company " + std::to_string(company));
        return;
    }
    Turn t(gm, company);
    CountEndpoints(t);
    RenewFleet(t);
    SetOldAircraftFlag(t);
    KeepReserveAndBuyAirport(t);
    if (!t.oldAircraft) BuyForExpansion(t);
    const int32_t monthOfYear = gm.currentMonth % 12;
    if (gm.scenarioChoice >= 1 && (monthOfYear == 1 || monthOfYear == 6)) PruneRoutes(t);
    OpenRoutes(t);
    ReviewFares(t);
    if (monthOfYear == 1 || monthOfYear == 6) ReviewService(t);
    Upkeep(t);
}
