#pragma once

#include <array>
#include <cstdint>

#include "state/GameConstants.h"
#include "state/SaveVersion.h"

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

    // The saved fields in the order of the save (see state/WorldWalk.h); the
    // month's carried figures come in the file's tail.
    template <class Self, class V>
    static void Visit(Self& c, V& v) {
        v(c.active);
        v(c.level);
        v(c.ranks);
        v(c.grade);
        v(c.counterB);
        v(c.onlineSlotCount);
        if (v.Since(SaveVersion::AutoAssign)) v(c.autoAssign);
        for (int j = 0; j < GameConstants::HistoryMonths; ++j) {
            v(c.valueHistory[j]);
            v(c.passengerHistory[j]);
            v(c.freightHistory[j]);
        }
        for (int j = 0; j < 2; ++j) {
            v(c.monthEndCash[j]);
            for (auto line : pairLines) {
                if (line == &Company::depreciation && !v.Since(SaveVersion::Depreciation)) continue;
                v((c.*line)[j]);
            }
        }
        v(c.fuelSaving);
        v(c.maintenanceSaving);
        v(c.ownedAirportValue);
        v(c.takeoverMark);
        v(c.landingWins);
        v(c.sceneVisits);
        if (v.Since(SaveVersion::MonthProfit)) v(c.monthProfit);
        v(c.freightEnabled);
    }
    template <class Self, class V>
    static void VisitTail(Self& c, V& v) {
        v(c.previousRanks);
        v(c.reserveCash);
        v(c.fuelUsed);
        v(c.passengersCarried);
        v(c.freightCarried);
        v(c.profitBeforeLeases);
        v(c.stockFuelValue);
    }
};
