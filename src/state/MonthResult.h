#pragma once

#include <cstdint>

#include "state/Company.h"

// A company's closed month in three figures: what came in, what went out and
// the result that went to the cash. The month window, the finance report and
// the company report all show these, so they all tell one story; each is the
// sum of the statement lines the month turn booked, summed here once.
struct MonthResult {
    int64_t income = 0;
    // Every cost line of the statement; the profit tax stands apart.
    int64_t costs = 0;
    int64_t profitTax = 0;
    // income - costs - profitTax: what the month added to the cash.
    int64_t result = 0;

    // How each moved against last month's statement.
    int64_t incomeChange = 0;
    int64_t costsChange = 0;
    int64_t profitTaxChange = 0;
    int64_t resultChange = 0;

    static MonthResult Of(const Company& company);
};
