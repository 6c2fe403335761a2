/*
 * Computes fuel figures from the world without changing it. Tank counts give the capacity,
 * capacity less stock gives the room, and room and cash together bound a purchase. Stock is a
 * float while trades are in whole units, hence the flooring and rounding.
 */
#include "actions/company/FuelTerms.h"

#include <algorithm>
#include <cmath>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"
#include "state/Truncate.h"

using GameConstants::PlayerCompany;

int64_t FuelTerms::Tanks(const GameManager& gm, int company) {
    int64_t tanks = 0;
    // A negative count is taken as none, so it cannot cancel tanks at other airports.
    for (int a = 0; a < GameConstants::AirportSlots; ++a)
        tanks += std::max(gm.companyAirports[company][a].facilityD, 0);
    return tanks;
}

int64_t FuelTerms::Capacity(const GameManager& gm, int company) { return Tanks(gm, company) * TankUnits; }

float FuelTerms::Fill(const GameManager& gm, int company) {
    const int64_t capacity = Capacity(gm, company);
    // Avoids dividing by zero for a company without tanks.
    if (capacity <= 0) return 0;
    return std::clamp(gm.companyFuelStock[company] / static_cast<float>(capacity), 0.0f, 1.0f);
}

float FuelTerms::UnitPrice(const GameManager& gm) { return gm.fuelPriceHistory[0] * PurchaseFactor; }

int64_t FuelTerms::BuyAmount(const GameManager& gm, int64_t quantity) {
    // The added half rounds the total to the nearest whole: 3 units at a month's price of 50 come
    // to 112.5 and cost 113.
    return Saturating::Truncate64(static_cast<float>(quantity) * UnitPrice(gm) + 0.5f);
}

int64_t FuelTerms::SaleAmount(const GameManager& gm, int64_t quantity) {
    return Saturating::Truncate64(static_cast<float>(quantity) * gm.fuelPriceHistory[0] * PurchaseFactor * SaleShare +
                                  0.5f);
}

int32_t FuelTerms::AveragePriceAfterBuying(const GameManager& gm, int64_t quantity) {
    const float stock = gm.companyFuelStock[PlayerCompany];
    const float bought = static_cast<float>(quantity);
    const float units = stock + bought;
    // Written as a negation so that a NaN also keeps the old average.
    if (!(units > 0)) return gm.companyFuelStockPrice[PlayerCompany];
    // The half goes on the total, not on the quotient, so the average is cut down: 10 units at 35
    // and 10 bought at 30 give 650.5 / 20, stored as 32.
    const float paid = stock * static_cast<float>(gm.companyFuelStockPrice[PlayerCompany]) +
                       bought * gm.fuelPriceHistory[0] * PurchaseFactor + 0.5f;
    return TruncateToInt(paid / units);
}

int64_t FuelTerms::Room(const GameManager& gm) {
    // Two tanks hold 80, so a stock of 70.5 leaves 9.5, which is 9 whole units. A stock above
    // capacity gives 0.
    const double room = static_cast<double>(Capacity(gm, PlayerCompany)) - gm.companyFuelStock[PlayerCompany];
    return room >= 1 ? static_cast<int64_t>(std::floor(room)) : 0;
}

int64_t FuelTerms::MostToBuy(const GameManager& gm) {
    // The charge grows with the quantity, so the most the cash pays for is
    // found by halving the range the tanks leave.
    const int64_t cash = gm.companyMoney[PlayerCompany];
    // Zero is never tested against the cash, so it is the answer when not even one unit can be
    // paid for.
    int64_t low = 0, high = Room(gm);
    while (low < high) {
        // Rounding up is what ends the loop: between 4 and 5 it tries 5, whereas rounding down
        // would try 4 forever once 4 is affordable.
        const int64_t mid = low + (high - low + 1) / 2;
        if (BuyAmount(gm, mid) <= cash)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

int64_t FuelTerms::MostToSell(const GameManager& gm) {
    // A stock far beyond any tanks (an old game's) is still counted in whole units that an int64 holds.
    const double stock = std::min(static_cast<double>(gm.companyFuelStock[PlayerCompany]), 1e15);
    return stock >= 1 ? static_cast<int64_t>(std::floor(stock)) : 0;
}
