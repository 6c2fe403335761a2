/*
 * Adds up a company's statement pairs, element 0 being the month's figure and element 1 its
 * change, into one MonthResult.
 */
#include "state/MonthResult.h"

MonthResult MonthResult::Of(const Company& c) {
    MonthResult m;
    for (const Company::Pair* p :
         {&c.passengerRouteIncome, &c.freightRouteIncome, &c.airportBusinessIncome, &c.ownedAirportIncome}) {
        m.income += (*p)[0];
        m.incomeChange += (*p)[1];
    }
    for (const Company::Pair* p : {&c.itemCost, &c.fuelCost, &c.staffCost, &c.slotFees, &c.facilityCostA,
                                   &c.facilityCostB, &c.maintenanceCost, &c.leaseCost, &c.fleetValueFee}) {
        m.costs += (*p)[0];
        m.costsChange += (*p)[1];
    }
    m.profitTax = c.profitTax[0];
    m.profitTaxChange = c.profitTax[1];
    // Income 900, costs 600 and profitTax 50 give 250; when costs and tax exceed income the result
    // is negative.
    m.result = m.income - m.costs - m.profitTax;
    m.resultChange = m.incomeChange - m.costsChange - m.profitTaxChange;
    return m;
}
