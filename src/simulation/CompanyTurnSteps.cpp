// The five cost items of every company: unit prices from the pay level, and
// quantities that grow with the operation, scaled for size and staffing.
#include "simulation/CompanyTurnSteps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "simulation/CompanyTurnStepsDetail.h"
#include "state/ConstantTables.h"

using namespace company_steps_detail;

namespace {

// Quantities before the scale factor: crews, airport staff, cabin and ground
// staff, administration, upkeep.
std::array<int32_t, Items> RawQuantities(const GameManager& gm, int c) {
    std::array<int32_t, Items> q{};
    const int fleet = gm.FleetSize(c);
    for (int i = 0; i < fleet; ++i) {
        const Aircraft& a = gm.fleets[c][i];
        if (a.deliveryMonths > 0 || !ValidType(a.typeIndex)) continue;
        const AircraftType& t = gm.aircraftTypes[a.typeIndex];
        // A freighter flies with a small crew of its own.
        q[0] += t.cabinClasses > 0 ? t.crew : Trunc(static_cast<float>(t.crew) * 0.4f);
        q[2] += Trunc(static_cast<float>(t.crew) * 0.8f);
    }

    q[1] = 10;
    for (int a = 0; a < Airports; ++a)
        if (gm.companyAirports[c][a].slots > 0) q[1] += 6;
    const int routes = gm.RouteTableSize(c);
    for (int r = 0; r < routes; ++r) {
        const auto& seats = gm.routes[c][r].seatsOffered;
        const int64_t offered = static_cast<int64_t>(seats[0]) + seats[1] + seats[2];
        q[1] += Trunc(static_cast<float>(offered) * 0.001f);
        q[4] += 5;
    }

    // Administration: a tenth of the rest, before the owned airports.
    q[3] = Trunc(static_cast<float>(q[0] + q[1] + q[2] + q[4]) * 0.1f);
    for (int a = 0; a < Airports; ++a) {
        if (!OwnsAirport(gm, c, a)) continue;
        q[3] += 120;
        q[4] += 28;
    }
    return q;
}

}  // namespace

void CompanyTurnSteps::UpdateCostItems(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        auto& price = gm.costItemPrice[c];
        auto& quantity = gm.costItemQuantity[c];

        const float payFactor = static_cast<float>(gm.companyIntA[c]) * 0.1f + 1.0f;
        for (int k = 0; k < Items; ++k)
            price[k] = Trunc(static_cast<float>(ConstantTables::CostItemBasePrice[k]) * payFactor);

        std::array<int32_t, Items> q = RawQuantities(gm, c);
        int64_t total = 0;
        for (int k = 0; k < Items; ++k) total += q[k];
        // Economy of scale: larger operations need proportionally more, up to 3.5 times.
        const float scale = std::min(powf(static_cast<float>(total) / 900.0f, 0.93f) / 10.0f + 1.0f, 3.5f);
        const float staffing = static_cast<float>(gm.companyIntB[c]) * 0.15f + 0.85f;
        int64_t sum = 0;
        for (int k = 0; k < Items; ++k) {
            quantity[k] = Trunc(scale * (static_cast<float>(q[k]) * staffing));
            sum += quantity[k];
        }
        quantity[Items] = ToLine(sum);
    }
}
