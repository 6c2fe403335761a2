#include "reports/CostItemRules.h"

#include <algorithm>

#include "state/GameConstants.h"
#include "state/GameManager.h"

std::vector<int64_t> CostItemRules::RecountSeats(const GameManager& gm, int c) {
    const int routes = gm.RouteTableSize(c);
    std::vector<int64_t> seats(static_cast<size_t>(routes), 0);
    for (int r = 0; r < routes; ++r) {
        const Route& route = gm.routes[c][r];
        int64_t remaining = route.weeklyFlights;
        for (int32_t id : route.aircraftIds) {
            if (id < 1 || remaining <= 0) break;
            const int index = gm.FindFleetIndex(c, id);
            if (index < 0) continue;
            const Aircraft& a = gm.fleets[c][index];
            // The shared frequency formula: never NaN, whatever the speed and distance.
            const int64_t flights =
                std::min<int64_t>(gm.GetWeeklyFlights(route.airports[0], route.airports[1], a.speed), remaining);
            const int64_t aboard = static_cast<int64_t>(a.seats[0]) + a.seats[1] + a.seats[2];
            seats[static_cast<size_t>(r)] += 4 * std::max<int64_t>(flights, 0) * aboard;
            remaining -= flights;
        }
    }
    return seats;
}

CostItems::Figures CostItemRules::Figures(const GameManager& gm, int c) {
    const std::vector<int64_t> seats = RecountSeats(gm, c);
    return CostItems::Of(gm, c, gm.companyIntA[c], gm.companyIntB[c], seats);
}

int64_t CostItemRules::MonthlyCost(const CostItems::Figures& f) { return CostItems::MonthlyCost(f.price, f.quantity); }

bool CostItemRules::BelowGrade(const GameManager& gm, int c) { return gm.companyIntA[c] < gm.companies[c].grade; }
