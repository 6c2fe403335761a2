/*
 * Derives a company's cost quantities from its fleet, airport slots, routes and owned airports,
 * then scales them by size and staffing and sets prices by pay level. Of only reads the game
 * state, so it can be called with levels or seat totals that are not in force. MonthlyCost needs
 * no game state and works on whatever prices and quantities it is handed.
 */
#include "simulation/CostItems.h"

#include <algorithm>
#include <cmath>

#include "simulation/CompanyTurnStepsDetail.h"
#include "state/ConstantTables.h"

using namespace company_steps_detail;

namespace {

// Quantities before the scale factor: crews, airport staff, cabin and ground
// staff, administration, upkeep.
std::array<int32_t, Items> RawQuantities(const GameManager& gm, int c, std::span<const int64_t> routeSeats) {
    std::array<int32_t, Items> q{};
    const int fleet = gm.FleetSize(c);
    for (int i = 0; i < fleet; ++i) {
        const Aircraft& a = gm.fleets[c][i];
        // Aircraft still awaiting delivery need no crew yet. The type is checked before it indexes
        // aircraftTypes.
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
        int64_t offered = 0;
        if (routeSeats.empty()) {
            const auto& seats = gm.routes[c][r].seatsOffered;
            offered = static_cast<int64_t>(seats[0]) + seats[1] + seats[2];
        } else if (static_cast<size_t>(r) < routeSeats.size()) {
            // A route beyond the end of the span counts as offering no seats, yet still adds its
            // upkeep below.
            offered = routeSeats[static_cast<size_t>(r)];
        }
        // Truncated per route: two routes of 900 seats add nothing, one of 1800 adds 1.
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

CostItems::Figures CostItems::Of(const GameManager& gm, int c, int32_t payLevel, int32_t staffingLevel,
                                 std::span<const int64_t> routeSeats) {
    Figures f;
    const float payFactor = static_cast<float>(payLevel) * 0.1f + 1.0f;
    for (int k = 0; k < Items; ++k)
        f.price[k] = Trunc(static_cast<float>(ConstantTables::CostItemBasePrice[k]) * payFactor);

    const std::array<int32_t, Items> q = RawQuantities(gm, c, routeSeats);
    int64_t total = 0;
    for (int k = 0; k < Items; ++k) total += q[k];
    // Economy of scale: larger operations need proportionally more, up to 3.5 times.
    const float scale = std::min(powf(static_cast<float>(total) / 900.0f, 0.93f) / 10.0f + 1.0f, 3.5f);
    // Level 1 is neutral: 0.15 + 0.85 = 1.
    const float staffing = static_cast<float>(staffingLevel) * 0.15f + 0.85f;
    int64_t sum = 0;
    for (int k = 0; k < Items; ++k) {
        f.quantity[k] = Trunc(scale * (static_cast<float>(q[k]) * staffing));
        sum += f.quantity[k];
    }
    // Summed from the truncated quantities, so the total matches the items stored before it.
    f.quantity[Items] = ToLine(sum);
    return f;
}

int64_t CostItems::MonthlyCost(std::span<const int32_t> prices, std::span<const int32_t> quantities) {
    int64_t total = 0;
    // The bound of Items keeps the sum that Of stores after the quantities from being charged as
    // another item.
    const size_t items = std::min<size_t>({prices.size(), quantities.size(), static_cast<size_t>(Items)});
    // Widened before multiplying, and each item drops its own remainder: two items of 1500 x 1
    // cost 2, not 3.
    for (size_t i = 0; i < items; ++i) total += static_cast<int64_t>(prices[i]) * quantities[i] / 1000;
    return total;
}
