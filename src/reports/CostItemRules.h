#pragma once

#include <cstdint>
#include <vector>

#include "simulation/CostItems.h"

class GameManager;

// What the cost item panel shows of a company, worked out without changing
// anything: the seats its routes offer with the aircraft they have now, and
// the cost items at its levels from those seats.
class CostItemRules {
public:
    CostItemRules() = delete;

    // Each route's monthly seats (all classes), in table order: its aircraft in
    // slot order fly what the weekly flights ask, each as many flights a week
    // as it makes on the route's distance, four weeks a month; an aircraft no
    // longer in the fleet flies nothing, and the first empty slot ends the list.
    static std::vector<int64_t> RecountSeats(const GameManager& gm, int company);
    // The items of the company at its own price and quantity levels.
    static CostItems::Figures Figures(const GameManager& gm, int company);
    // The month's item cost they come to.
    static int64_t MonthlyCost(const CostItems::Figures& figures);
    // True while the company's price level is below its grade.
    static bool BelowGrade(const GameManager& gm, int company);
};
