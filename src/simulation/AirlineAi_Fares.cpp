// A rival's last phases: fare review, service review, and the upkeep of its
// airport businesses, fuel storage and stock, maintenance bases, facility C
// and staff levels.
#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/AirlineAiDetail.h"
#include "state/ConstantData.h"
#include "state/Saturating.h"

using namespace GameConstants;
using ConstantData::ClassFactorTable;
using engine::Debug;

namespace AirlineAiDetail {

namespace {

int MonthOfYear(int32_t month) { return ((month % 12) + 12) % 12; }

// The fare floor of the month's review (a share of the reference fare), or 0
// when the company does not review its fares this month.
float FareFloor(int32_t scenario, int32_t month) {
    const int m = MonthOfYear(month);
    if (scenario == 0 && m == 1) return 1.0f;
    if (scenario == 1 && (m == 1 || m == 6)) return 0.85f;
    if (scenario == 2 && month % 2 == 0) return 0.7f;
    return 0.0f;
}

}  // namespace

void ReviewFares(Turn& t) {
    GameManager& gm = t.gm;
    const int32_t month = gm.currentMonth;
    const float floor = FareFloor(gm.scenarioChoice, month);
    if (floor == 0.0f) return;
    const float season = AiSeasonTable[MonthOfYear(month)];
    const float next = AiSeasonTable[MonthOfYear(month + 1)];
    const int32_t n = gm.RouteTableSize(t.c);
    for (int32_t j = 0; j < n; ++j) {
        // The standard fares are read at random: those of a route ahead are
        // asked for early, so that the loads overlap.
        if (j + 8 < n) {
            const Route& ahead = t.Routes()[j + 8];
            if (route_sim_detail::ValidAirport(ahead.airports[0]) && route_sim_detail::ValidAirport(ahead.airports[1]))
                t.pairFigures.PrefetchPair(ahead.airports[0], ahead.airports[1]);
        }
        Route& R = t.Routes()[j];
        if (R.weeklyFlights < 1) continue;
        const float s = static_cast<float>(t.StandardFare(R.airports[0], R.airports[1], R.kind));
        for (int k = 0; k < SeatClassCount; ++k) {
            if (R.seatsOffered[k] < 1) continue;
            const float base = s * ClassFactorTable[k];
            const float x = R.loadFactor[k] > 99 ? 100.0f : static_cast<float>(R.loadFactor[k]) / season;
            int32_t& value = t.Details()[j].classValues[k];
            if (R.openMonth + 1 == month) {
                if (x < 20.0f)
                    value = Trunc(base);
                else if (x < 30.0f)
                    value = Trunc(base * 1.1f);
                else if (x < 40.0f)
                    value = Trunc(base * 1.2f);
                else if (x < 50.0f)
                    value = Trunc(base * 1.3f);
            }
            if (R.openMonth + 5 < month) {
                if (x > 90.0f)
                    value += Trunc(base * 0.1f);
                else if (x < 70.0f)
                    value -= Trunc(base * 0.1f);
            }
            int32_t& fare = R.fares[k];
            if (x < 90.0f || next > 1.0f)
                fare = Trunc(static_cast<float>(value) * ((next - 1.0f) * 0.6f + 1.0f));
            else
                fare = value;
            if (static_cast<float>(fare) < floor * base)
                fare = Trunc(floor * base);
            else if (static_cast<float>(fare) > base * 1.6f)
                fare = Trunc(base * 1.6f);
        }
    }
}

void ReviewService(Turn& t) {
    GameManager& gm = t.gm;
    const bool debug = DebugLinesWanted();
    const int32_t top = (3 - gm.scenarioChoice) * 23;
    const int32_t n = gm.RouteTableSize(t.c);
    for (int32_t j = 0; j < n; ++j) {
        Route& R = t.Routes()[j];
        if (R.kind != 0 || R.weeklyFlights < 1 || R.openMonth + 7 >= gm.currentMonth) continue;
        const int32_t d = t.Distance(R.airports[0], R.airports[1]);
        const float f = std::min(static_cast<float>(d) / 12000.0f + 0.01f, 1.0f);
        // The load factor in percent: a figure above 100 (a packed value that
        // spilled over) counts as a full route, not as a negative spend.
        const int32_t L = std::clamp(GameManager::SplitPackedValue(true, t.Details()[j].trafficHistory[0]), 0, 100);
        const int32_t tt = std::min(100 - L, 30);
        const float share = static_cast<float>(tt) / 30.0f;
        R.serviceSpend = Trunc(f * static_cast<float>(top) * share);
        R.serviceLevel = share * 100.0f;
        // Thousands of these a turn in a grown world: only on request.
        if (L <= 49 && debug) {
            Debug::Log(fmt::format("rival service review: company {} route {} - {} load factor {}",
                                   gm.companyNames[t.c], gm.airports[R.airports[0]].name,
                                   gm.airports[R.airports[1]].name, L));
            Debug::Log(fmt::format("rival service review: service spend {} service level {} distance {} share {} "
                                   "top spend {}",
                                   R.serviceSpend, R.serviceLevel, d, f, top));
        }
    }
}

namespace {

// The first airport from a drawn start, wrapping, that `pick` accepts.
template <class Pick>
int FirstFromDrawnStart(Turn& t, Pick pick) {
    const int start = t.Draw(AirportSlots);
    for (int i = 0; i < AirportSlots; ++i) {
        const int a = (start + i) % AirportSlots;
        if (pick(a)) return a;
    }
    return -1;
}

}  // namespace

void Upkeep(Turn& t) {
    GameManager& gm = t.gm;
    const int sc = gm.scenarioChoice;
    auto cell = [&](int a) -> CompanyAirport& { return gm.companyAirports[t.c][a]; };
    auto spare = [&] { return t.Cash() - gm.companies[t.c].reserveCash; };

    // 1. An airport business where the company is strong.
    if (!t.oldAircraft && gm.currentMonth % 3 == 1 && t.RouteCount() > 12 && t.Draw(4) == 0) {
        FirstFromDrawnStart(t, [&](int a) {
            if (!t.OpenAirport(a) || t.ends[a] <= 6) return false;
            const Airport& ap = gm.airports[a];
            if (cell(a).businessC == 0 && ap.assetValueTwelve < spare()) {
                cell(a).businessC = 1;
                t.Cash() -= ap.assetValueTwelve;
                return true;
            }
            if (cell(a).businessB == 0 && ap.assetValueThirteen < spare()) {
                cell(a).businessB = 1;
                t.Cash() -= ap.assetValueThirteen;
                return true;
            }
            return false;
        });
    }

    // 2. Storage the company holds, 40 units of fuel per facility D; a count
    // per airport, summed over them in 64 bits.
    int64_t storage = 0;
    for (int a = 0; a < AirportSlots; ++a)
        if (t.OpenAirport(a)) storage += cell(a).facilityD;

    // 3. More storage when the month's fuel would not fit.
    if (sc > 0 && t.Draw(3) == 0) {
        const float need = gm.companies[t.c].fuelUsed * (sc == 2 ? 1.0f : 0.7f);
        if (need > static_cast<float>(storage) * 40.0f) {
            FirstFromDrawnStart(t, [&](int a) {
                if (t.ends[a] < 1 || cell(a).facilityD >= 3) return false;
                ++cell(a).facilityD;
                return true;
            });
        }
    }

    // 4. Refill the stock at a discount on the market price.
    if (storage > 0) {
        const float cap = static_cast<float>(storage) * 40.0f;
        float& stock = gm.companyFuelStock[t.c];
        if (stock < cap * 0.5f) {
            const float price = gm.fuelPrice;
            const float added = cap - stock;
            gm.companyFuelStockPrice[t.c] =
                Trunc((static_cast<float>(gm.companyFuelStockPrice[t.c]) * stock + price * 0.8f * added) /
                      (stock + added));
            const float factor = sc == 0 ? 0.8f : sc == 1 ? 0.7f : HardestFuelRefillFactor;
            t.Cash() = Saturating::Difference(t.Cash(), Saturating::Truncate64(added * price * factor));
            stock = cap;
        }
    }

    // 5. and 6. A maintenance base and facility C at busy airports of the company.
    if (sc >= 1) {
        const int32_t baseEnds = sc == 2 ? 5 : 7;
        FirstFromDrawnStart(t, [&](int a) {
            if (!t.OpenAirport(a) || t.ends[a] <= baseEnds || cell(a).maintenanceBase != 0) return false;
            cell(a).maintenanceBase = 1;
            return true;
        });
        const int32_t facilityEnds = sc == 2 ? 7 : 10;
        FirstFromDrawnStart(t, [&](int a) {
            if (!t.OpenAirport(a) || t.ends[a] <= facilityEnds || cell(a).facilityC != 0) return false;
            cell(a).facilityC = 1;
            return true;
        });
    }

    // 7. Staff levels.
    const int32_t level = sc == 0 ? 3 : 4;
    for (int r = 0; r < RegionCount; ++r)
        gm.companyRegionStaffLevel[t.c][r] = gm.companyRegionFloat[t.c][r] > 90.0f ? 2 : level;
    gm.companyStaffLevel[t.c] = gm.companyFloatA[t.c] > 90.0f ? 2 : level;
    gm.companyIntB[t.c] = sc == 0 ? 1 : 0;
    gm.companyIntA[t.c] = gm.companies[t.c].grade;
}

}  // namespace AirlineAiDetail
