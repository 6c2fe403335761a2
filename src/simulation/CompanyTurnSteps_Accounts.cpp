// The monthly profit-and-loss statement of every company: four income lines,
// ten cost lines, the profit, the change of every line against last month, the
// roll-over of the purchase and sale totals and the rivals' cash reserve.
//
// The lines are 32-bit. Every amount that is summed over a fleet, a route
// table or the airports is summed in 64 bits and stored saturated, so a very
// large company sees a line stop at its limit rather than wrap to the wrong sign.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "simulation/CompanyTurnSteps.h"
#include "simulation/CompanyTurnStepsDetail.h"
#include "simulation/CostItems.h"
#include "simulation/HistoryTurnSteps.h"
#include "simulation/StaffCosts.h"
#include "state/MonthResult.h"

using namespace company_steps_detail;

namespace {

constexpr int NewsFuelStockUsedUp = 12;
constexpr int RivalReserveFromMonth = 60;
constexpr int32_t RivalReserveCap = 6'999'999;
constexpr int32_t RivalReserveMinProfit = 100'000;

// The fourteen statement lines, in the order of Company::pairLines.
constexpr int StatementLines = 14;
constexpr int ProfitTaxLine = 12;
static_assert(Company::pairLines[ProfitTaxLine] == &Company::profitTax);
static_assert(Company::pairLines[StatementLines - 1] == &Company::fleetValueFee);

void OpenStatement(Company& company) {
    for (int k = 0; k < StatementLines; ++k) {
        Company::Pair& line = company.*Company::pairLines[k];
        line[1] = line[0];
    }
    for (Company::Pair Company::*line :
         {&Company::passengerRouteIncome, &Company::freightRouteIncome, &Company::airportBusinessIncome,
          &Company::ownedAirportIncome, &Company::itemCost, &Company::fuelCost, &Company::staffCost, &Company::slotFees,
          &Company::facilityCostA, &Company::facilityCostB, &Company::maintenanceCost})
        (company.*line)[0] = 0;
    company.maintenanceSaving = 0;
    company.monthProfit = 0;
}

// Airport businesses A, B and C: a yearly return on their price, paid monthly.
// A's rate is drawn; B and C follow the company's traffic at the airport and
// lose money below their thresholds.
void AirportBusinesses(GameManager& gm, int c, engine::SystemRandom& rng) {
    int64_t total = 0;
    for (int a = 0; a < Airports; ++a) {
        CompanyAirport& cell = gm.companyAirports[c][a];
        const Airport& airport = gm.airports[a];
        if (cell.businessA == 1) {
            const int n = rng.Next(0, 30);
            const int64_t base = static_cast<int64_t>(n + 70) * airport.assetValueEleven;
            cell.businessAIncome = Trunc(static_cast<float>(base) * 0.00036f / 12.0f);
            total += cell.businessAIncome;
        }
        if (cell.businessC == 1) {
            const float rate = std::min(static_cast<float>(cell.traffic - 15000) / 15000.0f * 0.09f, 0.25f);
            cell.businessCIncome = Trunc(rate * static_cast<float>(airport.assetValueTwelve) / 12.0f);
            total += cell.businessCIncome;
        }
        if (cell.businessB == 1) {
            const float rate = std::min(static_cast<float>(cell.traffic - 10000) / 10000.0f * 0.045f + 0.01f, 0.16f);
            cell.businessBIncome = Trunc(rate * static_cast<float>(airport.assetValueThirteen) / 12.0f);
            total += cell.businessBIncome;
        }
    }
    gm.companies[c].airportBusinessIncome[0] = ToLine(total);
}

void OwnedAirports(GameManager& gm, int c) {
    int64_t total = 0;
    for (int a = 0; a < Airports; ++a) {
        if (!OwnsAirport(gm, c, a)) continue;
        const AirportState& s = gm.airportStates[a];
        if (s.level < 0) continue;
        total += static_cast<int64_t>(s.slotIncome) + s.facilityAIncome + s.facilityBIncome + s.facilityCIncome +
                 s.facilityDIncome + s.facilityEIncome + s.maintenanceBaseIncome + s.otherIncome;
    }
    gm.companies[c].ownedAirportIncome[0] = ToLine(total);
}

void ItemCost(GameManager& gm, int c) {
    gm.companies[c].itemCost[0] = ToLine(CostItems::MonthlyCost(gm.costItemPrice[c], gm.costItemQuantity[c]));
}

// Fuel comes from the stock first. The stocked fuel was paid when it was
// bought: its value is part of the fuel line and goes back to the cash when
// the profit is booked, so only fuel bought at today's price costs money.
void Fuel(GameManager& gm, int c) {
    Company& company = gm.companies[c];
    const float stock = gm.companyFuelStock[c];
    const float stockPrice = static_cast<float>(gm.companyFuelStockPrice[c]);
    const float used = company.fuelUsed;
    const float price = gm.fuelPrice;
    if (stock <= used) {
        company.fuelSaving = Trunc((price - stockPrice) * stock);
        company.stockFuelValue = Trunc(stockPrice * stock);
        company.fuelCost[0] = Trunc((used - stock) * price + static_cast<float>(company.stockFuelValue));
        gm.companyFuelStock[c] = 0.0f;
        gm.companyFuelStockPrice[c] = 0;
    } else {
        gm.companyFuelStock[c] = stock - used;
        company.fuelSaving = Trunc((price - stockPrice) * used);
        company.stockFuelValue = Trunc(stockPrice * used);
        company.fuelCost[0] = company.stockFuelValue;
    }
    if (c<gm.firstRivalIndex&& static_cast<double>(stock)> 0.01 && static_cast<double>(gm.companyFuelStock[c]) <= 0.01)
        HistoryTurnSteps::AddNews(gm, NewsFuelStockUsedUp, 0, 0, 0, gm.currentMonth + 1);
}

// The staff the company's routes and airports need, at its staff levels. A
// region with nothing to staff goes back to the standard level.
//
// The route incomes are summed in the same walk over the route table: the
// walk is bound by fetching the routes, and each is fetched once.
void StaffAndRouteIncomes(GameManager& gm, int c) {
    StaffCosts::Needs needs;
    int64_t passenger = 0;
    int64_t freight = 0;
    const int routes = gm.RouteTableSize(c);
    for (int r = 0; r < routes; ++r) {
        const Route& route = gm.routes[c][r];
        (route.kind != 0 ? freight : passenger) += gm.routeDetails[c][r].resultHistory[0];
        StaffCosts::AddRoute(gm, c, route, needs);
    }
    StaffCosts::AddAirports(gm, c, needs);
    for (int r = 0; r < Regions; ++r)
        if (needs.regional[r] <= 0) gm.companyRegionStaffLevel[c][r] = 2;
    Company& company = gm.companies[c];
    company.staffCost[0] = ToLine(StaffCosts::MonthlyCost(gm, c, needs));
    company.passengerRouteIncome[0] = ToLine(passenger);
    company.freightRouteIncome[0] = ToLine(freight);
}

// Slot fees and facility rents at the airports where the company holds slots.
void AirportCharges(GameManager& gm, int c) {
    int64_t slots = 0;
    int64_t facilitiesA = 0;
    int64_t facilitiesB = 0;
    for (int a = 0; a < Airports; ++a) {
        const CompanyAirport& cell = gm.companyAirports[c][a];
        const AirportState& s = gm.airportStates[a];
        if (gm.airportFlag[a] != 1 || s.level < 0 || cell.slots < 1) continue;
        slots += static_cast<int64_t>(cell.slots) * s.slotFee;
        facilitiesA += static_cast<int64_t>(cell.facilityB) * s.facilityBPrice +
                       static_cast<int64_t>(cell.facilityA) * s.facilityAPrice +
                       static_cast<int64_t>(cell.facilityC) * s.facilityCPrice;
        facilitiesB += static_cast<int64_t>(cell.facilityD) * s.facilityDPrice +
                       static_cast<int64_t>(cell.maintenanceBase) * s.maintenanceBasePrice +
                       static_cast<int64_t>(cell.facilityE) * s.facilityEPrice;
    }
    Company& company = gm.companies[c];
    company.slotFees[0] = ToLine(slots);
    company.facilityCostA[0] = ToLine(facilitiesA);
    company.facilityCostB[0] = ToLine(facilitiesB);
}

// Fleet maintenance: a share per type kept, a share per delivered aircraft
// (six times for one flying past its service life), less what maintenance
// bases at a route's ends save. Larger fleets cost more per aircraft.
//
// Leased aircraft (book value 0) pay a monthly rate fixed at their first month;
// a type without lease terms pays a penalty rate and is logged.
//
// Companies above level 2 pay 0.2 % a month of the list price of the aircraft
// they fly on routes.
//
// The three are summed in one walk over the fleet, each aircraft fetched once.
void FleetCharges(GameManager& gm, int c) {
    Company& company = gm.companies[c];
    const float e = std::min(powf(static_cast<float>(gm.fleetCount[c]) * 0.5f, 0.83f) / 80.0f + 1.0f, 5.0f);
    const int fleet = gm.FleetSize(c);
    std::array<bool, Types> typeKept{};
    int64_t cost = 0;
    int64_t saving = 0;
    int64_t leases = 0;
    int64_t flownValue = 0;
    for (int i = 0; i < fleet; ++i) {
        Aircraft& a = gm.fleets[c][i];
        if (!ValidType(a.typeIndex)) continue;
        const AircraftType& t = gm.aircraftTypes[a.typeIndex];
        const float capacity = static_cast<float>(Capacity(t));
        if (a.deliveryMonths == 0) {
            typeKept[a.typeIndex] = true;
            if (a.routeSerial < 1 || a.serviceLifeMonths > 0)
                cost += Trunc(e * capacity);
            else
                cost += Trunc(e * capacity * 6.0f);
            if (a.routeSerial >= 1) flownValue += t.price;
            if (a.bookValue == 0) {
                if (!t.leasable) {
                    leases += Trunc(static_cast<float>(t.price) * 0.065f);
                    engine::Debug::Log("leased aircraft of a type without lease terms, book value " +
                                       std::to_string(a.bookValue));
                } else {
                    if (a.leaseRate == 0) a.leaseRate = Trunc(static_cast<float>(t.price) * 0.013f);
                    leases += a.leaseRate;
                }
            }
        }
        if (a.routeSerial <= 0 || a.routeSerial >= GameConstants::RouteSerialLimit) continue;
        const int r = gm.companyRouteIndex[c][a.routeSerial];
        if (r < 0 || r >= gm.RouteCapacity(c)) continue;
        for (int32_t end : gm.routes[c][r].airports) {
            if (!ValidAirport(end) || gm.companyAirports[c][end].maintenanceBase < 1) continue;
            saving += Trunc(e * (capacity * 0.3f));
            break;
        }
    }
    for (int t = 0; t < Types; ++t)
        if (typeKept[t]) cost += Trunc(e * (static_cast<float>(Capacity(gm.aircraftTypes[t])) * 0.2f));

    company.maintenanceCost[0] = ToLine(cost - saving);
    company.maintenanceSaving = ToLine(saving);
    company.leaseCost[0] = ToLine(leases);
    company.fleetValueFee[0] = company.level > 2 ? Trunc(static_cast<float>(flownValue) * 0.002f) : 0;
}

// The profit before tax, from the same sums every money screen shows.
void Profit(Company& company) {
    const MonthResult month = MonthResult::Of(company);
    company.monthProfit = ToLine(month.income - month.costs);
}

// A rival puts a tenth of a good month aside, up to about seven million, and
// loses the reserve in a month without profit.
void RivalReserve(GameManager& gm, int c) {
    if (c < gm.firstRivalIndex || gm.currentMonth <= RivalReserveFromMonth) return;
    Company& company = gm.companies[c];
    const int32_t profit = company.monthProfit;
    if (profit < 1) {
        company.reserveCash = 0;
        return;
    }
    const float free = static_cast<float>(gm.companyMoney[c] - company.reserveCash);
    if (free > static_cast<float>(profit) * 0.1f && profit > RivalReserveMinProfit &&
        company.reserveCash <= RivalReserveCap)
        company.reserveCash += Trunc(static_cast<float>(profit) * 0.1f);
}

void CloseStatement(Company& company) {
    for (int k = 0; k < StatementLines; ++k) {
        if (k == ProfitTaxLine) continue;
        Company::Pair& line = company.*Company::pairLines[k];
        line[1] = ToLine(static_cast<int64_t>(line[0]) - line[1]);
    }
    company.aircraftPurchases[0] = company.aircraftPurchases[1];
    company.aircraftSales[0] = company.aircraftSales[1];
    company.aircraftPurchases[1] = 0;
    company.aircraftSales[1] = 0;
}

// Companies above level 4 pay a tax on a profit, its rate growing with the
// profit up to 30 %.
void ProfitTax(Company& company) {
    company.profitTax[0] = 0;
    if (company.level > 4 && company.monthProfit > 0) {
        const float profit = static_cast<float>(company.monthProfit);
        const int32_t tax = Trunc(std::min(profit * 0.00000025f, 0.3f) * profit);
        company.profitTax[0] = tax;
        company.monthProfit -= tax;
    }
    company.profitTax[1] = ToLine(static_cast<int64_t>(company.profitTax[0]) - company.profitTax[1]);
}

}  // namespace

void CompanyTurnSteps::MonthlyAccounts(GameManager& gm, bool preRun) { MonthlyAccountsWith(gm, preRun, nullptr); }

void CompanyTurnSteps::MonthlyAccountsWith(GameManager& gm, bool preRun,
                                           const std::function<void(int)>& beforeCompany) {
    const int companies = gm.CompanyLimit();
    engine::SystemRandom rng;

    for (int c = 0; c < companies; ++c)
        if (gm.CompanyActive(c)) OpenStatement(gm.companies[c]);

    // While the world runs ahead of a custom start, the player's company has no trade.
    const int first = preRun ? gm.FirstRival() : 0;
    for (int c = 0; c < companies; ++c) {
        if (beforeCompany) beforeCompany(c);
        if (c < first || !gm.CompanyActive(c)) continue;
        Company& company = gm.companies[c];
        AirportBusinesses(gm, c, rng);
        OwnedAirports(gm, c);
        ItemCost(gm, c);
        Fuel(gm, c);
        StaffAndRouteIncomes(gm, c);
        AirportCharges(gm, c);
        FleetCharges(gm, c);
        Profit(company);
        RivalReserve(gm, c);
        CloseStatement(company);
    }

    // The tax needs every company's profit of the month first.
    for (int c = 0; c < companies; ++c)
        if (gm.CompanyActive(c)) ProfitTax(gm.companies[c]);
}
