#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "state/GameConstants.h"
#include "state/SaveVersion.h"
#include "state/ValueLimits.h"

// One company of the world: its standing, its monthly profit-and-loss lines and
// its 60-month histories. Created once with the world and cleared in place by a
// new game; nothing here has behaviour of its own.
struct Company {
    // A profit-and-loss line: [0] this month's amount, [1] the change against
    // last month (purchases and sales keep the running month in [1] instead).
    using Pair = std::array<int32_t, 2>;

    int32_t active = 0;
    int32_t level = 0;
    std::array<int32_t, 3> ranks{};
    std::array<int32_t, 3> previousRanks{};
    int32_t reserveCash = 0;
    int32_t grade = 0;
    int32_t counterB = 0;
    int32_t onlineSlotCount = 0;
    int32_t autoAssign = 0;
    std::array<int64_t, GameConstants::HistoryMonths> valueHistory{};
    std::array<int64_t, 2> monthEndCash{};
    std::array<int32_t, GameConstants::HistoryMonths> passengerHistory{};
    std::array<int32_t, GameConstants::HistoryMonths> freightHistory{};

    Pair passengerRouteIncome{};
    Pair freightRouteIncome{};
    Pair airportBusinessIncome{};
    Pair ownedAirportIncome{};
    Pair itemCost{};
    Pair fuelCost{};
    Pair staffCost{};
    Pair slotFees{};
    Pair facilityCostA{};
    Pair facilityCostB{};
    Pair maintenanceCost{};
    Pair leaseCost{};
    Pair profitTax{};
    Pair fleetValueFee{};
    Pair aircraftPurchases{};
    Pair aircraftSales{};
    Pair depreciation{};

    int32_t fuelSaving = 0;
    int32_t maintenanceSaving = 0;
    int64_t ownedAirportValue = 0;
    int32_t takeoverMark = 0;
    int32_t landingWins = 0;
    int32_t sceneVisits = 0;
    float fuelUsed = 0.0f;
    int32_t passengersCarried = 0;
    int32_t freightCarried = 0;
    int32_t monthProfit = 0;
    int64_t profitBeforeLeases = 0;
    int32_t stockFuelValue = 0;
    int32_t freightEnabled = 0;

    // The seventeen profit-and-loss lines in their fixed order (the accounts and
    // the save walk them in this order).
    static constexpr std::array<Pair Company::*, 17> pairLines = {
        &Company::passengerRouteIncome,
        &Company::freightRouteIncome,
        &Company::airportBusinessIncome,
        &Company::ownedAirportIncome,
        &Company::itemCost,
        &Company::fuelCost,
        &Company::staffCost,
        &Company::slotFees,
        &Company::facilityCostA,
        &Company::facilityCostB,
        &Company::maintenanceCost,
        &Company::leaseCost,
        &Company::profitTax,
        &Company::fleetValueFee,
        &Company::aircraftPurchases,
        &Company::aircraftSales,
        &Company::depreciation,
    };

    // The saved fields in the order of the save (see state/WorldWalk.h), each
    // with the range the rules give it; the month's carried figures come in
    // the file's tail. The profit-and-loss lines are 32-bit figures that
    // saturate at their limits: any value.
    template <class Self, class V>
    static void Visit(Self& c, V& v) {
        using namespace ValueLimits;
        constexpr int32_t Any = std::numeric_limits<int32_t>::max();
        // Rank 1 is best; a company out of play ranks one below the 25 there can be.
        constexpr int32_t LastRank = GameConstants::CompanyCapacity + 1;
        v.Range(c.active, 0, 1, "company in play");
        v.Range(c.level, 0, 5, "company level");
        v.Range(c.ranks, 0, LastRank, "rank");
        v.Range(c.grade, 0, 4, "grade");
        v(c.counterB);
        v.Range(c.onlineSlotCount, 0, Any, "online slots");
        if (v.Since(SaveVersion::AutoAssign)) v.Range(c.autoAssign, 0, 1, "automatic assignment");
        for (int j = 0; j < GameConstants::HistoryMonths; ++j) {
            v.Range(c.valueHistory[j], -MoneyLimit, MoneyLimit, "company value history");
            v.Range(c.passengerHistory[j], 0, Any, "passenger history");
            v.Range(c.freightHistory[j], 0, Any, "freight history");
        }
        for (int j = 0; j < 2; ++j) {
            v.Range(c.monthEndCash[j], -MoneyLimit, MoneyLimit, "month-end cash");
            for (auto line : pairLines) {
                if (line == &Company::depreciation && !v.Since(SaveVersion::Depreciation)) continue;
                v((c.*line)[j]);
            }
        }
        v(c.fuelSaving);
        v.Range(c.maintenanceSaving, 0, Any, "maintenance saving");
        v.Range(c.ownedAirportValue, int64_t{0}, MoneyLimit, "owned airport value");
        v.Range(c.takeoverMark, -1, 0, "take-over mark");
        v.Range(c.landingWins, 0, Any, "landing wins");
        v.Range(c.sceneVisits, 0, Any, "scene visits");
        if (v.Since(SaveVersion::MonthProfit)) v(c.monthProfit);
        v.Range(c.freightEnabled, 0, 1, "freight flown");
    }
    template <class Self, class V>
    static void VisitTail(Self& c, V& v) {
        constexpr int32_t Any = std::numeric_limits<int32_t>::max();
        // The month's result with the leases added back: two 32-bit figures.
        constexpr int64_t TwoLines = int64_t{2} * Any + 1;
        v.Range(c.previousRanks, 0, GameConstants::CompanyCapacity + 1, "previous rank");
        v.Range(c.reserveCash, 0, Any, "reserve cash");
        v.Range(c.fuelUsed, 0.0f, std::numeric_limits<float>::max(), "fuel used");
        v.Range(c.passengersCarried, 0, Any, "passengers carried");
        v.Range(c.freightCarried, 0, Any, "freight carried");
        v.Range(c.profitBeforeLeases, -TwoLines, TwoLines, "profit before leases");
        v.Range(c.stockFuelValue, 0, Any, "stock fuel value");
    }
};
