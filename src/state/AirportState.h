#pragma once

#include <cstdint>
#include <string>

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
};
