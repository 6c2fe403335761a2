#pragma once

#include <cstdint>
#include <string>
#include "state/GameConstants.h"

// The changing state of one airport: owner, level, prices and the owner's
// incomes. The field order is the order of the save: 27 ints, two texts, six ints.
struct AirportState {
    int32_t owner = 0;  // owning company + 1; 0 nobody
    int32_t level = 0;
    int32_t upgradeParityFlag = 0;
    int32_t assetValueFour = 0;
    int32_t sizeTier = 0;
    int32_t capacity = 0;
    int32_t slotsHeld = 0;
    int32_t passengersThrough = 0;
    int32_t freightThrough = 0;
    int32_t routeEnds = 0;
    int32_t slotFee = 0;
    int32_t figureG = 0;
    int32_t facilityBPrice = 0;
    int32_t facilityAPrice = 0;
    int32_t facilityCPrice = 0;
    int32_t facilityDPrice = 0;
    int32_t maintenanceBasePrice = 0;
    int32_t facilityEPrice = 0;
    int32_t slotIncome = 0;
    int32_t facilityBIncome = 0;
    int32_t facilityAIncome = 0;
    int32_t facilityCIncome = 0;
    int32_t facilityEIncome = 0;
    int32_t maintenanceBaseIncome = 0;
    int32_t facilityDIncome = 0;
    int32_t otherIncome = 0;
    int32_t figureH = 0;
    std::string textA;
    std::string textB;
    int32_t figureI = 0;
    int32_t upgradeDueMonth = 0;
    int32_t figureJ = 0;
    int32_t lastUpgradeMonth = 0;
    int32_t upgradeCountdown = 0;
    int32_t busyMonths = 0;

    // Every field, in the order of the save (see state/WorldWalk.h).
    template <class Self, class V>
    static void Visit(Self& s, V& v) {
        v(s.owner);
        v.Index(s.owner, 0, GameConstants::CompanyCapacity, "airport owner");
        v(s.level);
        v(s.upgradeParityFlag);
        v(s.assetValueFour);
        v(s.sizeTier);
        v(s.capacity);
        v(s.slotsHeld);
        v(s.passengersThrough);
        v(s.freightThrough);
        v(s.routeEnds);
        v(s.slotFee);
        v(s.figureG);
        v(s.facilityBPrice);
        v(s.facilityAPrice);
        v(s.facilityCPrice);
        v(s.facilityDPrice);
        v(s.maintenanceBasePrice);
        v(s.facilityEPrice);
        v(s.slotIncome);
        v(s.facilityBIncome);
        v(s.facilityAIncome);
        v(s.facilityCIncome);
        v(s.facilityEIncome);
        v(s.maintenanceBaseIncome);
        v(s.facilityDIncome);
        v(s.otherIncome);
        v(s.figureH);
        v(s.textA);
        v(s.textB);
        v(s.figureI);
        v(s.upgradeDueMonth);
        v(s.figureJ);
        v(s.lastUpgradeMonth);
        v(s.upgradeCountdown);
        v(s.busyMonths);
    }
};
