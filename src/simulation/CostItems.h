#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "state/GameConstants.h"

class GameManager;

// The five cost items behind a company's monthly item-cost line: crews,
// airport staff, cabin and ground staff, administration and upkeep. Each
// item's unit price is its base price raised by a tenth for every step of the
// pay level; its quantity grows with the operation, is scaled up for a large
// company (at most 3.5 times) and by the staffing level (0.85 + 0.15 a step).
class CostItems {
public:
    CostItems() = delete;

    struct Figures {
        std::array<int32_t, GameConstants::CostItemCount> price{};
        // The five quantities and their sum.
        std::array<int32_t, GameConstants::CostQuantityCount> quantity{};
    };

    // The company's items at those levels. The seats its routes offer are
    // those the month's frequency update left in the routes, or, when
    // `routeSeats` is given, its entries: one seat total for each route of
    // the company's table, in table order.
    static Figures Of(const GameManager& gm, int company, int32_t payLevel, int32_t staffingLevel,
                      std::span<const int64_t> routeSeats = {});
    // What the items cost a month: each price x quantity per thousand, the
    // items summed in 64 bits.
    static int64_t MonthlyCost(std::span<const int32_t> prices, std::span<const int32_t> quantities);
};
