// Route quality: the fleet's condition, the service level and the company's
// service standard, then the cuts for overworked airport staff and for pay
// below the company's grade.
#include <array>

#include "simulation/RouteSimulation.h"
#include "simulation/RouteSimulationDetail.h"
#include "state/Saturating.h"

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

// The month's figures of a company that its routes' quality is worked from.
struct QualityTerms {
    float d = 0.0f;         // 100 over the month's price level
    float standard = 0.0f;  // the company's service standard
};

QualityTerms QualityTermsOf(const GameManager& gm, int c) {
    return {100.0f / PriceLevelCurve()[CurveIndex(gm.currentMonth)], gm.companyFloatA[c]};
}

// The fleet's condition, the service level and the company's standard; 0
// without aircraft.
int32_t ServiceQuality(const Route& route, const SlotAircraft& aircraft, const QualityTerms& terms) {
    int64_t sum = 0;  // conditions are ratings of any size
    int n = 0;
    for (; n < Slots && route.aircraftIds[n] >= 0; ++n)
        if (aircraft[n]) sum += aircraft[n]->condition;
    if (n == 0) return 0;
    const float v = static_cast<float>(sum) / static_cast<float>(n) / 10.0f;
    float w;
    if (route.kind != 0)
        w = v * 0.3f + terms.d * terms.standard * 0.7f;
    else
        w = (v * 0.008f + 0.2f) * (route.serviceLevel * 0.5f + terms.d * terms.standard * 0.5f);
    return AtLeastTen(static_cast<int32_t>(w));
}

// The staff cuts of a company: none for a company out of play or marked as
// taken over (mark below 0).
struct StaffTerms {
    bool apply = false;
    float threshold = 0.0f;  // the utilisation above which overworked staff cut the quality
    bool underpaid = false;  // pay below the company's grade halves it
};

StaffTerms StaffTermsOf(const GameManager& gm, int c) {
    const Company& company = gm.companies[c];
    if (!gm.CompanyActive(c) || company.takeoverMark < 0) return {};
    return {true, static_cast<float>(gm.companyIntB[c] * 5 + 80), gm.companyIntA[c] < company.grade};
}

// The quality of a route with aircraft after the cuts for overworked staff at
// either end and for pay below the grade; a route without aircraft keeps its 0.
int32_t AfterStaffCuts(const GameManager& gm, int c, const Route& route, const StaffTerms& terms) {
    if (route.quality <= 0) return route.quality;
    // The cuts of an overworked airport have no bound of their own.
    int64_t quality = route.quality;
    for (const int a : route.airports) {
        if (!ValidAirport(a)) continue;
        const CompanyAirport& cell = gm.companyAirports[c][a];
        if (cell.utilisationA > terms.threshold) quality -= Truncate(cell.utilisationA - terms.threshold);
        if (cell.utilisationB > terms.threshold) quality -= Truncate(cell.utilisationB - terms.threshold);
    }
    const int32_t cut = AtLeastTen(Saturating::ToInt32(quality));
    return terms.underpaid ? AtLeastTen(static_cast<int32_t>(cut * 0.5f)) : cut;
}

// The three steps in one walk over the company's routes; FusedRouteWalksTest
// holds it to the world the three walks give one after another.
void ClampCompanyFaresAndUpdateQuality(GameManager& gm, PairFigures& pf, int c) {
    if (!gm.CompanyActive(c)) return;
    const QualityTerms quality = QualityTermsOf(gm, c);
    const StaffTerms staff = StaffTermsOf(gm, c);
    const FleetById fleet(gm, c);
    const int count = gm.RouteTableSize(c);
    // The standard fare is read from the route's kind and airports, which the
    // walk does not change.
    WalkWithFiguresAhead(
        count, [&](int r) { return PassengerFareOf(pf, gm.routes[c][r]); },
        [&](int r, int32_t passengerFare) {
            PrefetchRoutesAhead(gm, c, r, count);
            // The staff cuts read the company's cells at both ends.
            if (staff.apply && r + 8 < count) PrefetchEndCells(gm, c, gm.routes[c][r + 8]);
            Route& route = gm.routes[c][r];
            const SlotAircraft aircraft = AircraftOfSlots(fleet, route);
            ClampRouteFares(passengerFare, route, aircraft);
            route.quality = ServiceQuality(route, aircraft, quality);
            if (staff.apply) route.quality = AfterStaffCuts(gm, c, route, staff);
        });
}

}  // namespace

void RouteSimulation::UpdateServiceQuality(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        const QualityTerms terms = QualityTermsOf(gm, c);
        const FleetById fleet(gm, c);
        const int count = gm.RouteTableSize(c);
        for (int r = 0; r < count; ++r) {
            PrefetchRoutesAhead(gm, c, r, count);
            Route& route = gm.routes[c][r];
            route.quality = ServiceQuality(route, AircraftOfSlots(fleet, route), terms);
        }
    }
}

void RouteSimulation::ApplyStaffShortage(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        const StaffTerms terms = StaffTermsOf(gm, c);
        if (!terms.apply) continue;
        const int count = gm.RouteTableSize(c);
        for (int r = 0; r < count; ++r) {
            Route& route = gm.routes[c][r];
            route.quality = AfterStaffCuts(gm, c, route, terms);
        }
    }
}

void RouteSimulation::ClampFaresAndUpdateQuality(GameManager& gm) {
    PairFigures& pf = PairFigures::Get(gm);
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) ClampCompanyFaresAndUpdateQuality(gm, pf, c);
}

void RouteSimulation::ClampFaresAndUpdateQualityOf(GameManager& gm, int c) {
    ClampCompanyFaresAndUpdateQuality(gm, PairFigures::Get(gm), c);
}
