// Route quality: the fleet's condition, the service level and the company's
// service standard, then the cuts for overworked airport staff and for pay
// below the company's grade.
#include <array>

#include "simulation/RouteSimulation.h"
#include "simulation/RouteSimulationDetail.h"

using namespace route_sim_detail;

namespace {

// The general price level by game month, rising from 20 toward 110.
const std::array<float, CurveMonths>& PriceLevelCurve() {
    static const std::array<float, CurveMonths> curve = [] {
        std::array<float, CurveMonths> p{};
        p[0] = 20.0f;
        for (int i = 0; i + 1 < CurveMonths; ++i) p[i + 1] = p[i] + (110.0f - p[i]) * 4.0f * 0.00055f;
        return p;
    }();
    return curve;
}

int32_t AtLeastTen(int32_t quality) { return quality <= 9 ? 10 : quality; }

}  // namespace

void RouteSimulation::UpdateServiceQuality(GameManager& gm) {
    const float d = 100.0f / PriceLevelCurve()[CurveIndex(gm.currentMonth)];
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        const float standard = gm.companyFloatA[c];
        const int count = gm.RouteTableSize(c);
        for (int r = 0; r < count; ++r) {
            PrefetchRoutesAhead(gm, nullptr, c, r, count);
            Route& route = gm.routes[c][r];
            int64_t sum = 0;  // conditions are ratings of any size
            int n = 0;
            for (; n < Slots && route.aircraftIds[n] >= 0; ++n)
                if (const Aircraft* aircraft = AircraftOfId(gm, c, route.aircraftIds[n])) sum += aircraft->condition;
            if (n == 0) {
                route.quality = 0;
                continue;
            }
            const float v = static_cast<float>(sum) / static_cast<float>(n) / 10.0f;
            float w;
            if (route.kind != 0)
                w = v * 0.3f + d * standard * 0.7f;
            else
                w = (v * 0.008f + 0.2f) * (route.serviceLevel * 0.5f + d * standard * 0.5f);
            route.quality = AtLeastTen(static_cast<int32_t>(w));
        }
    }
}

void RouteSimulation::ApplyStaffShortage(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        const Company& company = gm.companies[c];
        if (!gm.CompanyActive(c) || company.takeoverMark < 0) continue;
        const float threshold = static_cast<float>(gm.companyIntB[c] * 5 + 80);
        const int count = gm.RouteTableSize(c);
        for (int r = 0; r < count; ++r) {
            Route& route = gm.routes[c][r];
            if (route.quality <= 0) continue;
            // The cuts of an overworked airport have no bound of their own.
            int64_t quality = route.quality;
            for (const int a : route.airports) {
                if (!ValidAirport(a)) continue;
                const CompanyAirport& cell = gm.companyAirports[c][a];
                if (cell.utilisationA > threshold) quality -= Truncate(cell.utilisationA - threshold);
                if (cell.utilisationB > threshold) quality -= Truncate(cell.utilisationB - threshold);
            }
            route.quality = AtLeastTen(Saturating::ToInt32(quality));
        }
        if (gm.companyIntA[c] < company.grade) {
            for (int r = 0; r < count; ++r) {
                Route& route = gm.routes[c][r];
                if (route.quality > 0) route.quality = AtLeastTen(static_cast<int32_t>(route.quality * 0.5f));
            }
        }
    }
}
