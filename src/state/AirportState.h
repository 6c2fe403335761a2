#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "state/GameConstants.h"
#include "state/ValueLimits.h"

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

    // Every field, in the order of the save (see state/WorldWalk.h), each with
    // the range the rules give it.
    template <class Self, class V>
    static void Visit(Self& s, V& v) {
        using namespace ValueLimits;
        constexpr int32_t Any = std::numeric_limits<int32_t>::max();
        v.Index(s.owner, 0, GameConstants::CompanyCapacity, "airport owner");
        // An upgrade completed on a top-level airport lifts it one past the
        // top until the next month turn cuts it back.
        v.Range(s.level, LowestAirportLevel, TopAirportLevel + 1, "airport level");
        v.Range(s.upgradeParityFlag, -1, 1, "upgrade parity");
        // The scenery kind of the airports asset: every value shows one.
        v(s.assetValueFour);
        v.Range(s.sizeTier, 0, 3, "size tier");
        // The capacity of a level: 0 below level 0, at most 2600.
        v.Range(s.capacity, 0, 2600, "slot capacity");
        v.Range(s.slotsHeld, 0, Any, "slots held");
        v.Range(s.passengersThrough, 0, Any, "passengers through");
        v.Range(s.freightThrough, 0, Any, "freight through");
        v.Range(s.routeEnds, 0, Any, "route ends");
        // The prices follow the level, n being the level up to 6: slot fee
        // n + 2, facility B 13n + 26, A 9n + 18, C 24n + 288, E (n + 3) x 7.5,
        // D 2n + 70, maintenance bases (n + 40) x 7.5. An owner sets the first
        // five from 0 up to their level-6 figures. 0 while out of play.
        v.Range(s.slotFee, 0, 8, "slot fee");
        v(s.figureG);
        v.Range(s.facilityBPrice, 0, 104, "facility B price");
        v.Range(s.facilityAPrice, 0, 72, "facility A price");
        v.Range(s.facilityCPrice, 0, 432, "facility C price");
        v.Range(s.facilityDPrice, 0, 82, "facility D price");
        v.Range(s.maintenanceBasePrice, 0, 345, "maintenance base price");
        v.Range(s.facilityEPrice, 0, 67, "facility E price");
        // The owner's incomes: counts times prices, held inside 32 bits.
        v.Range(s.slotIncome, 0, Any, "slot income");
        v.Range(s.facilityBIncome, 0, Any, "facility B income");
        v.Range(s.facilityAIncome, 0, Any, "facility A income");
        v.Range(s.facilityCIncome, 0, Any, "facility C income");
        v.Range(s.facilityEIncome, 0, Any, "facility E income");
        v.Range(s.maintenanceBaseIncome, 0, Any, "maintenance base income");
        v.Range(s.facilityDIncome, 0, Any, "facility D income");
        v.Range(s.otherIncome, 0, Any, "other income");
        v(s.figureH);
        v(s.textA);
        v(s.textB);
        v(s.figureI);
        // An upgrade ordered in a month is due three months on.
        v.Range(s.upgradeDueMonth, 0, LastMonth + 3, "upgrade due month");
        v(s.figureJ);
        v.Range(s.lastUpgradeMonth, 0, LastMonth, "last upgrade month");
        v.Range(s.upgradeCountdown, 0, 3, "upgrade countdown");
        v.Range(s.busyMonths, 0, Any, "busy months");
    }
};
