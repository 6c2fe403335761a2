#include "simulation/LiteralDemand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "state/ConstantData.h"
#include "state/ConstantTables.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"

namespace literal_demand {

namespace {

constexpr int Airports = 487;
constexpr int Companies = 25;

float EventPercent(int kind, bool running) {
    switch (kind) {
        case 1: return running ? 90.0f : 35.0f;
        case 2: return running ? 60.0f : 25.0f;
        case 3: return running ? 85.0f : 35.0f;
        case 4: return running ? 30.0f : 15.0f;
        case 5: return running ? -70.0f : -20.0f;
        default: return 0.0f;
    }
}

int Region(const GameManager& gm, int airport) { return gm.countryRegion[gm.airports[airport].country]; }

}  // namespace

void ComputeDemand(GameManager& gm, int kind) {
    const auto& classFactor = ConstantData::ClassFactorTable;
    const int m = gm.currentMonth;
    const int companyCount = gm.companyCount;

    std::vector<int32_t> modifier(Airports, 0);
    for (int i = 0; i < 100; ++i) {
        const WorldEvent& e = gm.worldEvents[i];
        if (e.kind == 0) break;
        if (e.kind < 1 || e.kind > 5) continue;
        if (e.startMonth == m + 1)
            modifier[e.airport] = static_cast<int32_t>(EventPercent(e.kind, false));
        else if (e.startMonth <= m && m < e.startMonth + e.duration)
            modifier[e.airport] = static_cast<int32_t>(EventPercent(e.kind, true));
    }

    std::vector<float> D(850);
    D[0] = 10.0f;
    for (int i = 0; i <= 848; ++i) D[i + 1] = D[i] + (110.0f - D[i]) * 4.0f * 0.0007f;
    const float deflator = D[std::min(m, 849)];

    std::vector<float> F(Companies * 6 * 6, 0.0f);
    auto f3 = [&](int c, int r1, int r2) -> float& { return F[(c * 6 + r1) * 6 + r2]; };
    for (int c = 0; c < companyCount; ++c) {
        if (!gm.CompanyActive(c)) continue;
        float v[6];
        for (int r = 0; r < 6; ++r) v[r] = gm.companyRegionFloat[c][r] * 100.0f / deflator;
        for (int r1 = 0; r1 < 6; ++r1)
            for (int r2 = 0; r2 < 6; ++r2)
                if (r1 != r2) {
                    const float value =
                        (2.0f * std::max(v[r1], v[r2]) + std::min(v[r1], v[r2])) / 3.0f * 0.0025f + 0.75f;
                    f3(c, r1, r2) = value;
                    f3(c, r2, r1) = value;
                }
        for (int r = 0; r < 6; ++r) f3(c, r, r) = v[r] * 0.0025f + 0.75f;
    }

    std::vector<int32_t> T(Airports * 3 * Companies, -1);
    auto t3 = [&](int b, int k, int c) -> int32_t& { return T[(b * 3 + k) * Companies + c]; };
    bool serving[Companies];
    bool competing[Companies];
    int routeOf[Companies];
    float h[Companies];
    float w[Companies];
    float x[Companies];

    for (int a = 0; a <= 485; ++a) {
        if (gm.airportFlag[a] == 0 || gm.airports[a].state == 0) continue;
        for (int b = a + 1; b <= 486; ++b)
            for (int k = 0; k < 3; ++k)
                for (int c = 0; c < companyCount; ++c) t3(b, k, c) = -1;
        for (int c = 0; c < companyCount; ++c) {
            if (!gm.CompanyActive(c)) continue;
            for (int r = 0; r < gm.routeCount[c]; ++r) {
                const Route& route = gm.routes[c][r];
                if (route.kind != kind) continue;
                if (std::min(route.airports[0], route.airports[1]) != a || route.weeklyFlights < 1) continue;
                const int b = std::max(route.airports[0], route.airports[1]);
                for (int k = 0; k < 3; ++k)
                    if (route.seatsOffered[k] > 0) t3(b, k, c) = r;
            }
        }

        for (int b = a + 1; b <= 486; ++b) {
            const int32_t dist = gm.GetDistance(a, b);
            if (dist < 150 || dist > 20000) continue;
            if (gm.airportPairs[a][b].a[kind] == 0) continue;
            const int32_t fare = gm.GetStandardFare(a, b, kind);
            const int32_t base = RouteOps::BaseDemand(gm, kind, a, b, dist);
            float f;
            if (kind == 0)
                f = static_cast<float>(base) *
                    ((static_cast<float>(modifier[a]) * 0.01f + 1.0f) *
                     (static_cast<float>(modifier[b]) * 0.01f + 1.0f)) *
                    ConstantTables::SeasonFactorTable[m % 12];
            else
                f = static_cast<float>(base) * ((static_cast<float>(modifier[a]) * 0.003f + 1.0f) *
                                                (static_cast<float>(modifier[b]) * 0.003f + 1.0f));
            const float g = (static_cast<float>(dist) / 83200.0f + 0.1f) *
                            std::sqrt((gm.airports[a].demandAScaled / 480.0f) *
                                      (gm.airports[b].demandAScaled / 480.0f));
            float classDemand[3];
            if (kind == 0) {
                classDemand[0] = (1.0f - 1.2f * g) * f;
                if (classDemand[0] < 0.0f) classDemand[0] = 0.0f;
                classDemand[1] = g * f;
                classDemand[2] = 0.2f * g * f;
            } else {
                classDemand[0] = f;
            }

            const int classes = kind == 0 ? 3 : 1;
            for (int k = 0; k < classes; ++k) {
                float d = classDemand[k];
                bool anyServing = false;
                for (int c = 0; c < companyCount; ++c) {
                    serving[c] = false;
                    competing[c] = false;
                    if (!gm.CompanyActive(c) || t3(b, k, c) < 0) continue;
                    const int r = t3(b, k, c);
                    const Route& route = gm.routes[c][r];
                    routeOf[c] = r;
                    float e = static_cast<float>(fare) * classFactor[k];
                    float t = 1.0f;
                    const int id = route.aircraftIds[0];
                    if (id >= 0) {
                        const int index = gm.companyAircraftIndex[c][id];
                        if (index >= 0 && gm.fleets[c][index].typeIndex == 94) {
                            t = 0.5f;
                            e = e * 3.0f;
                        }
                    }
                    serving[c] = true;
                    competing[c] = true;
                    anyServing = true;
                    const int age = m - route.openMonth;
                    const float u = age > 9 ? 1.0f : 1.09f - 1.0f / (static_cast<float>(age) + 1.5f);
                    h[c] = t * (u * ((2.0f - (static_cast<float>(route.fares[k]) / e * 0.85f + 0.15f)) *
                                     (static_cast<float>(route.quality) * 0.005f + 0.6f)));
                    if (h[c] < 0.01f) h[c] = 0.01f;
                    w[c] = h[c] * f3(c, Region(gm, a), Region(gm, b)) * static_cast<float>(route.weeklyFlights + 20);
                }
                if (!anyServing) continue;

                bool adjust = false;
                for (int pass = 0; pass < 20; ++pass) {
                    float S = 0.0f;
                    bool any = false;
                    for (int c = 0; c < companyCount; ++c)
                        if (competing[c]) {
                            S += w[c];
                            any = true;
                        }
                    if (!any) break;
                    for (int c = 0; c < companyCount; ++c)
                        if (competing[c]) x[c] = S == 0.0f ? 0.0f : d * w[c] / S;
                    float spill = 0.0f;
                    for (int c = 0; c < companyCount; ++c) {
                        if (!competing[c]) continue;
                        Route& route = gm.routes[c][routeOf[c]];
                        const int32_t cap = route.seatsOffered[k];
                        if (x[c] * h[c] > static_cast<float>(cap)) {
                            route.passengers[k] = cap;
                            spill = spill + (x[c] * h[c] - static_cast<float>(cap)) / h[c];
                            d = d - static_cast<float>(static_cast<int32_t>(static_cast<float>(cap) / h[c]));
                            competing[c] = false;
                        } else {
                            route.passengers[k] = static_cast<int32_t>(x[c] * h[c]);
                        }
                    }
                    if (spill < 5.0f) {
                        adjust = true;
                        break;
                    }
                }
                if (!adjust) continue;

                for (int c = 0; c < companyCount; ++c) {
                    if (!serving[c]) continue;
                    Route& route = gm.routes[c][routeOf[c]];
                    int32_t p = route.passengers[k];
                    const int32_t cap = route.seatsOffered[k];
                    const CompanyAirport& end0 = gm.companyAirports[c][route.airports[0]];
                    const CompanyAirport& end1 = gm.companyAirports[c][route.airports[1]];
                    if (kind == 0) {
                        float b1 = end0.businessC == 1 ? 1.07f : 1.0f;
                        if (end1.businessC == 1) b1 = b1 + 0.07f;
                        p = static_cast<int32_t>(b1 * static_cast<float>(p));
                    }
                    if (route.legIndex >= 1) p = static_cast<int32_t>(static_cast<float>(p) * 1.1f);
                    if (k == 1 || k == 2) {
                        if (end0.facilityC == 1) p = static_cast<int32_t>(static_cast<float>(p) * 1.15f);
                        if (end1.facilityC == 1) p = static_cast<int32_t>(static_cast<float>(p) * 1.15f);
                    }
                    if (p > cap) p = cap;
                    if (gm.seasonalEventTargets[0] == a || gm.seasonalEventTargets[0] == b)
                        p = static_cast<int32_t>(static_cast<float>(p) * (1.0f - gm.seasonalEventValues[0]));
                    else if (gm.seasonalEventTargets[1] == a || gm.seasonalEventTargets[1] == b)
                        p = static_cast<int32_t>(static_cast<float>(p) * (1.0f - gm.seasonalEventValues[1]));
                    route.passengers[k] = p;
                }
            }
        }
    }
}

}  // namespace literal_demand
