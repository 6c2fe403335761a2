// A rival's fleet and cash phases: renewal of old aircraft, the cash reserve
// with the quarterly airport purchase, and the expansion purchase.
#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/AirlineAiDetail.h"
#include "state/RouteOps.h"
#include "state/Saturating.h"

using namespace GameConstants;
using engine::Debug;

namespace AirlineAiDetail {

namespace {

bool OnSale(const AircraftType& type, int32_t month) {
    return type.availableFromMonth <= month && month <= type.availableUntilMonth;
}

// First type a route of distance d flown by an aircraft of `seats` seats can
// be renewed with: seat ratio inside [low, high], affordable at `factor`.
int FindReplacement(Turn& t, int32_t d, int32_t seats, int kind, float low, float high, float factor) {
    const float cash = static_cast<float>(t.Cash());
    for (int type = 0; type < AircraftTypeCount; ++type) {
        if (type == SpecialType) continue;
        const AircraftType& T = t.gm.aircraftTypes[type];
        if (!OnSale(T, t.gm.currentMonth) || T.range <= d || T.seats <= 0) continue;
        const float ratio = static_cast<float>(seats) / static_cast<float>(T.seats);
        if (ratio < low || ratio > high) continue;
        if (kind == 0 ? T.cabinClasses <= 0 : T.cabinClasses != 0) continue;
        if (cash < static_cast<float>(T.price) * factor + 50'000.0f) continue;
        return type;
    }
    return -1;
}

// Sells fleet entry k at `share` of its book value and removes it.
void Sell(Turn& t, int k, float share) {
    const int32_t amount = Trunc(static_cast<float>(t.Fleet()[k].bookValue) * share);
    t.Cash() += amount;
    Saturating::Add(t.gm.companies[t.c].aircraftSales[1], amount);
    RouteOps::RemoveAircraft(t.gm, t.c, k);
}

}  // namespace

void RenewFleet(Turn& t) {
    int k = 0;
    while (k < t.FleetCount()) {
        const Aircraft& A = t.Fleet()[k];
        if (A.serviceLifeMonths > 11 || t.Cash() < 70'001) return;
        if (A.routeSerial < 1) {
            Sell(t, k, 0.6f);
            continue;
        }
        const int32_t r = t.RouteIndex(A.routeSerial);
        if (r < 0) {
            // The integrity steps of the month put serials right; this aircraft waits.
            Debug::LogWarning(fmt::format("rival renewal: aircraft {} of company {} flies route serial {}, which no "
                                          "route carries; skipped this month",
                                          A.id, t.c, A.routeSerial));
            ++k;
            continue;
        }
        Route& R = t.Routes()[r];
        const int32_t d = t.Distance(R.airports[0], R.airports[1]);
        const AircraftType& own = t.gm.aircraftTypes[std::clamp(A.typeIndex, 0, AircraftTypeCount - 1)];
        int type = FindReplacement(t, d, own.seats, R.kind, 0.5f, 1.5f, 1.02f);
        if (type < 0) type = FindReplacement(t, d, own.seats, R.kind, 0.3f, 3.0f, 1.01f);
        if (type < 0 || !RouteOps::BuyAircraft(t.gm, t.c, type, 1)) {
            ++k;
            continue;
        }
        Aircraft& N = t.Fleet()[t.FleetCount() - 1];
        N.routeSerial = t.Fleet()[k].routeSerial;
        R.aircraftIds[0] = N.id;
        if (R.legIndex == 1 && r + 1 < t.RouteCount()) t.Routes()[r + 1].aircraftIds[0] = N.id;
        Sell(t, k, 0.6f);
    }
}

void SetOldAircraftFlag(Turn& t) {
    t.oldAircraft = false;
    for (int k = 0; k < t.FleetCount(); ++k)
        if (t.Fleet()[k].serviceLifeMonths < 12) {
            t.oldAircraft = true;
            return;
        }
}

int32_t AirportTier(int32_t level) {
    static constexpr std::array<int32_t, 8> tiers = {300'000,   600'000,   1'000'000, 1'500'000,
                                                     2'050'000, 2'650'000, 3'400'000, 4'600'000};
    if (level < 0) return 0;
    return tiers[static_cast<std::size_t>(std::min(level, 7))];
}

void KeepReserveAndBuyAirport(Turn& t) {
    Company& co = t.gm.companies[t.c];
    if (t.Cash() < co.reserveCash)
        co.reserveCash = static_cast<int32_t>(std::clamp<int64_t>(t.Cash(), 0, INT32_MAX));
    if (co.reserveCash < 0) co.reserveCash = 0;

    if (t.gm.currentMonth % 3 != 0 || !(co.reserveCash > 700'000 || t.Cash() >= 2'000'001)) return;
    int best = -1;
    int32_t bestScore = 200;
    for (int a = 0; a < AirportSlots; ++a) {
        if (!t.OpenAirport(a) || t.gm.airportStates[a].owner != 0 || t.gm.companyAirports[t.c][a].slots <= 0)
            continue;
        const Airport& ap = t.gm.airports[a];
        const float score = ap.demandAScaled + ap.demandBScaled;
        if (score > static_cast<float>(bestScore)) {
            best = a;
            bestScore = Trunc(score);
        }
    }
    if (best < 0) return;
    const Airport& ap = t.gm.airports[best];
    const int64_t price = static_cast<int64_t>(AirportTier(t.gm.airportStates[best].level)) + 300'000 +
                          Trunc((ap.demandAScaled + ap.demandAScaled + ap.demandBScaled) * 400.0f);
    if (t.Cash() < price) return;
    co.reserveCash = static_cast<int32_t>(std::max<int64_t>(co.reserveCash - price, 0));
    t.Cash() -= price;
    t.gm.airportStates[best].owner = t.c + 1;
}

int32_t ExpansionPriceCap(int32_t month, int32_t scenario) {
    if (month > 600) return 400'000;
    if (month > 480) return 350'000;
    if (month > 360) return 300'000;
    if (month > 240) return 250'000;
    if (month > 120) return 200'000;
    if (month > 60) return 150'000;
    return scenario == 0 ? 150'000 : 100'000;
}

void BuyForExpansion(Turn& t) {
    GameManager& gm = t.gm;
    const Company& co = gm.companies[t.c];
    if (t.FleetCount() > 3489 || t.RouteCount() > 1989) return;
    if (gm.currentMonth - gm.startMonth >= 300 && Saturating::Difference(co.valueHistory[0], co.valueHistory[12]) < 301)
        return;
    const int batch = gm.scenarioChoice == 0 ? 2 : gm.scenarioChoice == 1 ? 4 : 6;
    const int32_t cap = ExpansionPriceCap(gm.currentMonth, gm.scenarioChoice);
    int kind = 0;
    if (gm.currentMonth >= 61 && co.freightEnabled == 1 && t.Draw(4) == 0) kind = 1;

    const int start = t.Draw(AircraftTypeCount);
    int chosen = -1;
    for (int i = 0; i < AircraftTypeCount && chosen < 0; ++i) {
        const int type = (start + i) % AircraftTypeCount;
        if (type == SpecialType) continue;
        const AircraftType& T = gm.aircraftTypes[type];
        if (!OnSale(T, gm.currentMonth) || T.price >= cap) continue;
        const bool fits = kind == 1 ? T.cabinClasses == 0 && T.seats <= 132 : T.cabinClasses >= 1 && T.range > 2700;
        if (fits) chosen = type;
    }
    if (chosen < 0) return;
    const float price = static_cast<float>(gm.aircraftTypes[chosen].price) * 1.1f;
    for (int n = 0; n < batch; ++n) {
        if (static_cast<float>(t.Cash() - co.reserveCash) < price) return;
        if (!RouteOps::BuyAircraft(t.gm, t.c, chosen, 0)) return;
    }
}

}  // namespace AirlineAiDetail
