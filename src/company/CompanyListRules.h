#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameManager;

// One rival of the company list, with the figures its row shows.
struct CompanyListRow {
    std::string name;
    int32_t company = 0;
    int32_t logo = -1;  // emblem number; below 0 none
    int32_t passengerAircraft = 0;
    int32_t freighters = 0;
    int32_t passengerRoutes = 0;
    int32_t freightRoutes = 0;
    int64_t passengers = 0;  // last month's
    int64_t freight = 0;     // last month's
    int32_t monthProfit = 0;
    int64_t fleetValue = 0;  // the summed book values of its fleet, in 64 bits
    int64_t price = 0;       // what taking it over costs, as the take-over charges it
};

// What the company list offers: the rivals open to a take-over.
class CompanyListRules {
public:
    CompanyListRules() = delete;

    static constexpr int MaxRows = 10;

    // The rivals the month turn marked for take-over and still in play, from
    // the first rival on in index order, at most MaxRows of them.
    static std::vector<CompanyListRow> Rows(const GameManager& gm);
};
