/*
 * Checks the monthly company steps one by one on a small world whose accounting inputs start at
 * zero, so an expected amount can be worked out by hand from the few values a test sets. The steps
 * share the state behind gm and pass results on through it: UpdateCostItems fills prices and
 * quantities, MonthlyAccounts turns them and other inputs into cost and income lines and a month's
 * profit, AccumulateIncome books that profit to cash, and SumFleetValues builds the company value
 * from the cash. YearlyCheck and NegativeMoneyCheck then judge the company by those figures. Many
 * tests call a single step and write its inputs straight into the state, while the last two run
 * the steps in sequence or through whole month turns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "simulation/CompanyTurnSteps.h"
#include "simulation/MonthTurn.h"
#include "simulation/SimFixture.h"
#include "state/ConstantTables.h"

namespace {

// The small world with every accounting input at zero: no slots, owners,
// businesses, staff, fuel or cost items, so each test sets only what it shows.
class CompanyStepsTest : public SimFixture {
protected:
    // The base SetUp has to run first, because the rest overwrites the world it builds. The fixed
    // seed makes the drawn business returns the same on each run.
    void SetUp() override {
        SimFixture::SetUp();
        engine::Random::SeedForTests(909);
        gm->airportFlag.fill(0);
        for (int a = 0; a < GameConstants::AirportSlots; ++a) {
            gm->airportStates[a] = AirportState{};
            gm->airports[a].state = 0;
            gm->airports[a].assetValueEleven = gm->airports[a].assetValueTwelve = gm->airports[a].assetValueThirteen =
                0;
            for (int c = 0; c < Companies; ++c) gm->companyAirports[c][a] = CompanyAirport{};
        }
        gm->fuelPrice = 0.0f;
        for (int c = 0; c < Companies; ++c) {
            gm->costItemPrice[c].fill(0);
            gm->costItemQuantity[c].fill(0);
            gm->companyIntA[c] = 0;
            // This is the one input that does not start at zero. It adds 3 units to the base
            // quantities: 11 in all at 1, against 8 at 0.
            gm->companyIntB[c] = 1;
            gm->companyStaffLevel[c] = 0;
            gm->companyRegionStaffLevel[c].fill(0);
            gm->companyFuelStock[c] = 0.0f;
            gm->companyFuelStockPrice[c] = 0;
            gm->companyValue[c] = 0;
        }
    }

    // A route whose month result is `result` and which has no aircraft.
    int IncomeRoute(int c, int serial, int32_t result, int kind = 0) {
        // The empty list means no aircraft serve the route, so its result comes only from the
        // history entry written below. Entry 0 is the one MonthlyAccounts reads as the current
        // month. Kind 0 goes to the passenger line, kind 1 to the freight line.
        const int j = AddRoute(c, serial, 0, 1, {});
        RouteAt(c, j).kind = kind;
        DetailAt(c, j).resultHistory[0] = result;
        return j;
    }

    // Copied to a vector so that a failed comparison prints all six numbers. The first five are
    // the items, the last is their sum.
    std::vector<int32_t> Quantities(int c) const {
        return {gm->costItemQuantity[c].begin(), gm->costItemQuantity[c].end()};
    }

    // Returns only the arguments of matching entries, in log order. The count is capped at the
    // log's capacity, so the loop stays inside the array even if eventCount goes beyond it.
    std::vector<std::array<int32_t, 3>> EventsOfKind(int kind) const {
        std::vector<std::array<int32_t, 3>> out;
        for (int i = 0; i < std::min(gm->eventCount, GameConstants::EventLogCapacity); ++i)
            if (gm->eventLog[i].kind == kind) out.push_back(gm->eventLog[i].args);
        return out;
    }

    Company& Co(int c) { return gm->companies[c]; }
};

// ---- cost items ----

TEST_F(CompanyStepsTest, ACompanyWithNothingHasOnlyItsBaseStaffAndOverhead) {
    CompanyTurnSteps::UpdateCostItems(*gm);
    EXPECT_EQ(Quantities(1), (std::vector<int32_t>{0, 10, 0, 1, 0, 11}));
    gm->companyIntB[1] = 0;
    // The step recomputes the quantities from the current state instead of adding to the old ones,
    // so a second call shows only the effect of the changed input.
    CompanyTurnSteps::UpdateCostItems(*gm);
    EXPECT_EQ(Quantities(1), (std::vector<int32_t>{0, 8, 0, 0, 0, 8}));
}

TEST_F(CompanyStepsTest, PayLevelRaisesEveryUnitPriceByATenthOfItsBasePerStep) {
    gm->companyIntA[1] = 0;
    gm->companyIntA[2] = 4;
    CompanyTurnSteps::UpdateCostItems(*gm);
    // Five items have a price; the sixth quantity is a total and has none. Level 4 gives 14 tenths
    // of the base, in whole numbers rounded down.
    for (int k = 0; k < 5; ++k) {
        const int32_t base = ConstantTables::CostItemBasePrice[k];
        EXPECT_EQ(gm->costItemPrice[1][k], base);
        EXPECT_EQ(gm->costItemPrice[2][k], base * 14 / 10);
    }
}

TEST_F(CompanyStepsTest, QuantitiesCountDeliveredCrewsSlotAirportsRoutesAndOwnedAirports) {
    gm->aircraftTypes[TypeA].crew = 10;
    gm->aircraftTypes[TypeFreighter].crew = 10;
    AddAircraft(1, 1, TypeA, 0);
    AddAircraft(1, 2, TypeFreighter, 0);
    Plane(1, AddAircraft(1, 3, TypeA, 0)).deliveryMonths = 4;  // not yet here: counts nothing
    gm->companyAirports[1][3].slots = 2;                       // counts without the airport's flag
    RouteAt(1, AddRoute(1, 1, 0, 1, {})).seatsOffered = {3000, 1500, 600};
    gm->airportFlag[5] = 1;
    // An owner is stored as the company index plus one, so 2 means company 1. Zero, as left by
    // SetUp, means nobody.
    gm->airportStates[5].owner = 2;  // owned and in play
    gm->airportStates[6].owner = 2;  // owned, flag not 1: nothing
    // Each part is scaled and cut to a whole number on its own, and the total adds the cut parts.
    // Overhead is 125 x 1.0257 = 128.2, so 128, and upkeep is 33 x 1.0257 = 33.8, so 33. The total
    // is 14 + 21 + 16 + 128 + 33 = 212.
    CompanyTurnSteps::UpdateCostItems(*gm);
    // Before scaling: crews 10 + 4, staff 10 + 6 + 5, cabin 8 + 8, overhead
    // 5 + 120, upkeep 5 + 28; 209 in all gives a scale of 1.0257.
    EXPECT_EQ(Quantities(1), (std::vector<int32_t>{14, 21, 16, 128, 33, 212}));
}

TEST_F(CompanyStepsTest, TheScaleOfAVeryLargeCompanyStopsAtThreeAndAHalf) {
    gm->aircraftTypes[TypeA].crew = 10;
    // With 10 crew and 8 cabin staff for each aircraft, 3000 of them need 30,000 and 24,000 before
    // scaling. Times 3.5 that is 105,000 and 84,000.
    for (int i = 0; i < 3000; ++i) AddAircraft(1, i + 1, TypeA, 0);
    CompanyTurnSteps::UpdateCostItems(*gm);
    EXPECT_EQ(gm->costItemQuantity[1][0], 105'000);
    EXPECT_EQ(gm->costItemQuantity[1][2], 84'000);
}

TEST_F(CompanyStepsTest, AnInactiveCompanyKeepsItsLastCostItems) {
    // These figures could not come from the empty world, so finding them unchanged proves that the
    // step skipped the company rather than computing the same values again.
    gm->costItemQuantity[2] = {1, 2, 3, 4, 5, 15};
    gm->costItemPrice[2] = {7, 7, 7, 7, 7};
    Co(2).active = 0;
    CompanyTurnSteps::UpdateCostItems(*gm);
    EXPECT_EQ(Quantities(2), (std::vector<int32_t>{1, 2, 3, 4, 5, 15}));
    EXPECT_EQ(gm->costItemPrice[2][0], 7);
}

// ---- monthly accounts ----

TEST_F(CompanyStepsTest, ItemCostIsPriceTimesQuantityPerThousandItemByItemEvenPastThirtyTwoBits) {
    // Amounts below a thousand are cut off: 1999 x 1 / 1000 gives 1, and 1000 x 2500 / 1000 gives
    // 2500. The total in the sixth quantity takes no part in the cost.
    gm->costItemPrice[1] = {1999, 1000, 0, 0, 0};
    gm->costItemQuantity[1] = {1, 2500, 0, 0, 0, 2501};
    gm->costItemPrice[2] = {7000, 0, 0, 0, 0};
    gm->costItemQuantity[2] = {400'000, 0, 0, 0, 0, 400'000};  // 2.8e9 before the division
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).itemCost[0], 1 + 2500);
    EXPECT_EQ(Co(2).itemCost[0], 2'800'000);
    // No income is set up, so the profit is the item cost with its sign turned.
    EXPECT_EQ(Co(2).monthProfit, -2'800'000);
}

// Stocked fuel is charged at its own stored price and only the shortfall at today's. With 400 in
// stock at 2 and 1000 used at 3, the cost is 600 x 3 + 400 x 2 = 2600, the stock's share is 800
// and the saving is 400 x (3 - 2) = 400.
TEST_F(CompanyStepsTest, FuelComesFromTheStockFirstAndOnlyTodaysFuelCosts) {
    struct Case {
        float stock;
        int32_t stockPrice;
        float used;
        float leftAfter;
        int32_t fuelCost, stockValue, saving;
        bool news;
    };
    const Case cases[] = {
        {0.0f, 0, 1000.0f, 0.0f, 3000, 0, 0, false},             // no stock: all at today's price 3
        {1000.0f, 2, 1000.0f, 0.0f, 2000, 2000, 1000, true},     // stock used up exactly
        {400.0f, 2, 1000.0f, 0.0f, 1800 + 800, 800, 400, true},  // stock covers part
        {1500.0f, 2, 1000.0f, 500.0f, 2000, 2000, 1000, false},  // stock covers all
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stock);
        // The news list is cleared for each case because the count below must cover that case
        // alone.
        gm->news.clear();
        gm->fuelPrice = 3.0f;
        // Company 0 is the player and company 1 a rival. Both get the same inputs and must get the
        // same amounts, so that they differ only in the news.
        for (int c : {0, 1}) {
            gm->companyFuelStock[c] = k.stock;
            gm->companyFuelStockPrice[c] = k.stockPrice;
            Co(c).fuelUsed = k.used;
        }
        CompanyTurnSteps::MonthlyAccounts(*gm, false);
        for (int c : {0, 1}) {
            EXPECT_EQ(Co(c).fuelCost[0], k.fuelCost);
            EXPECT_EQ(Co(c).stockFuelValue, k.stockValue);
            EXPECT_EQ(Co(c).fuelSaving, k.saving);
            EXPECT_FLOAT_EQ(gm->companyFuelStock[c], k.leftAfter);
            // An emptied stock also loses its price, while a stock with fuel left keeps the price
            // it had.
            EXPECT_EQ(gm->companyFuelStockPrice[c], k.leftAfter > 0 ? k.stockPrice : 0);
        }
        // Only the player hears that the stock ran out.
        EXPECT_EQ(NewsCount(12), k.news ? 1 : 0);
    }
}

// The yearly return is a straight line in the traffic up to its cap, and a month brings a twelfth
// of it. For B at 15,000 it is 3.25 %, so 1,200,000 x 0.0325 / 12 = 3250. Below the break-even
// point the income is negative and counts as a loss.
TEST_F(CompanyStepsTest, AirportBusinessesEarnAReturnOnTheirPriceThatFollowsTraffic) {
    struct Case {
        int32_t traffic;
        int32_t incomeB, incomeC;
    };
    // Price 1,200,000: B earns 1 % a year at 10,000, 5.5 % at 20,000, the 16 %
    // cap high up and loses 3.5 % at 0; C earns nothing at 15,000, 3 % at
    // 20,000, the 25 % cap high up and loses 9 % at 0.
    const Case cases[] = {
        {10'000, 1000, -3000}, {20'000, 5500, 3000}, {80'000, 16000, 25000}, {0, -3500, -9000}, {15'000, 3250, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.traffic);
        CompanyAirport& cell = gm->companyAirports[1][7];
        cell = CompanyAirport{};
        cell.businessB = cell.businessC = 1;
        cell.traffic = k.traffic;
        gm->airports[7].assetValueThirteen = gm->airports[7].assetValueTwelve = 1'200'000;
        // The flag of airport 7 is still 0 from SetUp, so these incomes do not depend on it. The
        // tolerance of 1 below leaves room for floating-point results cut to whole numbers.
        CompanyTurnSteps::MonthlyAccounts(*gm, false);
        EXPECT_NEAR(cell.businessBIncome, k.incomeB, 1);
        EXPECT_NEAR(cell.businessCIncome, k.incomeC, 1);
        EXPECT_EQ(Co(1).airportBusinessIncome[0], cell.businessBIncome + cell.businessCIncome);
    }
}

TEST_F(CompanyStepsTest, BusinessAEarnsADrawnReturnBetweenItsBounds) {
    gm->airports[7].assetValueEleven = 1'200'000;
    gm->companyAirports[1][7].businessA = 1;
    // A single month would show just one draw, so thirty months are tried against the bounds. The
    // bounds are monthly: 1,200,000 x 0.03564 / 12 = 3564.
    for (int month = 0; month < 30; ++month) {
        CompanyTurnSteps::MonthlyAccounts(*gm, false);
        // 2.52 % to 3.564 % a year of the price (one short at the low end for the float product).
        EXPECT_GE(gm->companyAirports[1][7].businessAIncome, 2519);
        EXPECT_LE(gm->companyAirports[1][7].businessAIncome, 3564);
        EXPECT_EQ(Co(1).airportBusinessIncome[0], gm->companyAirports[1][7].businessAIncome);
    }
}

TEST_F(CompanyStepsTest, OwnedAirportsAddTheirEightIncomesWhileInPlayAndAtLevelZeroOrMore) {
    // All three airports get equal incomes and the same owner, so only the flag and the level can
    // tell them apart. Airport 2 alone counts: 4 x 100 + 4 x 10 = 440.
    for (int a : {2, 3, 4}) {
        AirportState& s = gm->airportStates[a];
        s.owner = 2;
        s.slotIncome = s.facilityAIncome = s.facilityBIncome = s.facilityCIncome = 100;
        s.facilityDIncome = s.facilityEIncome = s.maintenanceBaseIncome = s.otherIncome = 10;
    }
    gm->airportFlag[2] = gm->airportFlag[3] = 1;  // airport 4 not in play
    gm->airportStates[3].level = -1;              // closed
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).ownedAirportIncome[0], 440);
}

TEST_F(CompanyStepsTest, StaffCostFollowsSeatsFlownOwnedAirportsAndRegionalNeeds) {
    gm->companyStaffLevel[1] = 3;
    const int region = gm->countryRegion[gm->airports[0].country];
    const int other = gm->countryRegion[gm->airports[1].country];
    // The expected numbers put all the regional need in one region. If the two ends lay in
    // different regions, the need would be split and the sums below would not hold.
    ASSERT_EQ(region, other) << "the fixture's first airports share a region";
    gm->companyRegionStaffLevel[1].fill(4);
    AddAircraft(1, 1, TypeA, 1);  // 100 seats: 6 company-wide staff
    AddRoute(1, 1, 0, 1, {1});
    Reindex();
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    // 6 x 3^1.7 = 38.8; the region needs 24: 24 x 4^1.5 x 0.5 = 96.
    EXPECT_EQ(Co(1).staffCost[0], 38 + 96);
    // The accounts also write to the staff levels: a region without any need falls from 4 to 2,
    // while the region the route serves keeps its level.
    for (int r = 0; r < GameConstants::RegionCount; ++r)
        EXPECT_EQ(gm->companyRegionStaffLevel[1][r], r == region ? 4 : 2) << "a region with nothing to staff";
}

TEST_F(CompanyStepsTest, MaintenanceGrowsPastServiceLifeAndABaseSavesOncePerAircraft) {
    struct Case {
        int routeSerial;
        int serviceLife;
        bool bases;
        int32_t cost, saving;
    };
    // One aircraft of 100 seats, fleet factor 1.007: 20 for its type and 100
    // for itself, six times that past its service life; a base saves 30.
    const Case cases[] = {
        {0, 0, true, 120, 0},    // idle, even with the life used up and bases
        {1, 10, false, 120, 0},  // on a route
        {1, 0, false, 624, 0},   // past its service life
        {1, 10, true, 90, 30},   // bases at both ends save once
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.routeSerial << " " << k.serviceLife << " " << k.bases);
        // The counts go back to zero so that each case has exactly one aircraft and one route.
        // Leftovers would raise the cost.
        gm->fleetCount[1] = 0;
        gm->routeCount[1] = 0;
        AddAircraft(1, 1, TypeA, k.routeSerial, k.serviceLife);
        AddRoute(1, 1, 0, 1, {k.routeSerial == 1 ? 1 : -1});
        gm->companyAirports[1][0].maintenanceBase = gm->companyAirports[1][1].maintenanceBase = k.bases ? 1 : 0;
        Reindex();
        CompanyTurnSteps::MonthlyAccounts(*gm, false);
        EXPECT_EQ(Co(1).maintenanceCost[0], k.cost);
        EXPECT_EQ(Co(1).maintenanceSaving, k.saving);
    }
}

TEST_F(CompanyStepsTest, LeasedAircraftPayTheirRateAndATypeWithoutLeaseTermsPaysMore) {
    gm->aircraftTypes[TypeA].leasable = true;
    gm->aircraftTypes[TypeB].leasable = false;
    const int leased = AddAircraft(1, 1, TypeA, 0);
    // A book value of 0 is what marks an aircraft as leased. A type that is not leasable still
    // pays when its book value is 0, but at the higher rate and with a line in the log.
    Plane(1, leased).bookValue = 0;
    Plane(1, AddAircraft(1, 2, TypeB, 0)).bookValue = 0;
    AddAircraft(1, 3, TypeA, 0);  // owned: no lease
    engine::LogCapture log;
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    // 1.3 % of 1,000,000, kept from now on; 6.5 % of 2,000,000 in single precision is 129,999.
    EXPECT_EQ(Plane(1, leased).leaseRate, 13'000);
    EXPECT_EQ(Co(1).leaseCost[0], 13'000 + 129'999);
    EXPECT_TRUE(log.Contains("book value 0"));
    // The rate was stored on the aircraft in the first month, so a fivefold list price must leave
    // the lease cost unchanged.
    gm->aircraftTypes[TypeA].price = 5'000'000;
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).leaseCost[0], 13'000 + 129'999);
}

// The fee is 0.2 % of the list prices of the aircraft in service. Company 1 pays for its one
// aircraft on a route, 1,000,000 x 0.002 = 2000; the idle one would have added 4000.
TEST_F(CompanyStepsTest, TheFleetValueFeeIsForCompaniesAboveLevelTwoAndSumsPricesInSixtyFourBits) {
    AddAircraft(1, 1, TypeA, 1);
    AddAircraft(1, 2, TypeB, 0);  // idle: no fee
    AddAircraft(2, 1, TypeA, 1);
    Co(1).level = 3;
    Co(2).level = 2;
    // The player's fleet at capacity with the dearest aircraft: 6.1e9 in list prices.
    gm->aircraftTypes[TypeB].price = 868'000;
    for (int i = 0; i < GameConstants::PlayerFleetCapacity; ++i) AddAircraft(0, i + 1, TypeB, 1);
    Co(0).level = 5;
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).fleetValueFee[0], 2000);
    EXPECT_EQ(Co(2).fleetValueFee[0], 0);
    // A sum held in 32 bits would have wrapped here and given a fee far from 12,152,000. The
    // tolerance is for rounding in the floating-point arithmetic.
    EXPECT_NEAR(Co(0).fleetValueFee[0], 12'152'000, 2'000);
}

TEST_F(CompanyStepsTest, ProfitTaxRisesWithTheProfitForCompaniesAboveLevelFour) {
    struct Case {
        int level;
        int32_t profit, tax;
    };
    // The rate itself grows with the profit: 2.5 % at 100,000, 25 % at 1,000,000 and 30 % at
    // 2,000,000. Level 4 is still free of tax, and so is a loss.
    const Case cases[] = {
        {5, 1'000'000, 250'000}, {5, 2'000'000, 600'000}, {5, 100'000, 2'500}, {4, 1'000'000, 0}, {5, -50'000, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.level << " " << k.profit);
        gm->routeCount[1] = 0;
        IncomeRoute(1, 1, k.profit);
        Co(1).level = k.level;
        CompanyTurnSteps::MonthlyAccounts(*gm, false);
        EXPECT_NEAR(Co(1).profitTax[0], k.tax, 1);
        // The tax may be off by one through rounding, so the profit is compared with the tax
        // actually booked and not with the table's value.
        EXPECT_EQ(Co(1).monthProfit, k.profit - Co(1).profitTax[0]);
    }
}

// In an income line the first number is this month's amount and the second its change, so 4200
// after 5000 gives -800.
TEST_F(CompanyStepsTest, EveryLineKeepsItsChangeAgainstLastMonthAndTheTradeTotalsRollOver) {
    const int j = IncomeRoute(1, 1, 5000);
    IncomeRoute(1, 2, 700, 1);
    // A trade total uses the pair differently: the second number gathers purchases during the
    // month, and the accounts move it to the first and start again at 0.
    Co(1).aircraftPurchases = {0, 3};
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).passengerRouteIncome, (Company::Pair{5000, 5000}));  // first month: the whole amount
    EXPECT_EQ(Co(1).freightRouteIncome, (Company::Pair{700, 700}));
    EXPECT_EQ(Co(1).monthProfit, 5700);
    EXPECT_EQ(Co(1).aircraftPurchases, (Company::Pair{3, 0}));
    DetailAt(1, j).resultHistory[0] = 4200;
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).passengerRouteIncome, (Company::Pair{4200, -800}));
    EXPECT_EQ(Co(1).aircraftPurchases, (Company::Pair{0, 0}));
}

TEST_F(CompanyStepsTest, RouteIncomesPastThirtyTwoBitsStopAtTheLimitOfTheLine) {
    // One million on each route adds up to more than an int32_t can hold. The line must stop at
    // the largest value, since a wrapped sum would turn a huge profit into a loss.
    for (int r = 0; r < GameConstants::PlayerRouteCapacity; ++r) IncomeRoute(0, r + 1, 1'000'000);
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(0).passengerRouteIncome[0], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Co(0).monthProfit, std::numeric_limits<int32_t>::max());
}

TEST_F(CompanyStepsTest, ThePreRunLeavesThePlayersAccountsOut) {
    for (int c : {0, 1}) {
        IncomeRoute(c, 1, 9000);
        Co(c).passengerRouteIncome = {4000, 0};
        Co(c).aircraftPurchases = {0, 2};
        Co(c).level = 5;
    }
    // Opening a line moves the old amount into the second place and sets the first to 0; booking
    // then turns the second into the change. The player's lines get only the opening, which leaves
    // {0, 4000}, while the rival's go on to {9000, 9000 - 4000}.
    CompanyTurnSteps::MonthlyAccounts(*gm, true);
    // The player's lines are opened and cleared but get no amounts.
    EXPECT_EQ(Co(0).passengerRouteIncome, (Company::Pair{0, 4000}));
    EXPECT_EQ(Co(0).monthProfit, 0);
    // The purchases stay in the gathering place, so that the next ordinary month can still report
    // them, as the last check of this test shows.
    EXPECT_EQ(Co(0).aircraftPurchases, (Company::Pair{0, 2}));
    EXPECT_EQ(Co(1).passengerRouteIncome, (Company::Pair{9000, 5000}));
    // At 9,000 the tax rate is only about 0.22 %, which makes 20.
    EXPECT_EQ(Co(1).monthProfit, 9000 - 20);  // a rival's month, taxed
    EXPECT_EQ(Co(1).aircraftPurchases, (Company::Pair{2, 0}));

    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    // The change is 9000 and not 5000, because the pre-run left this month's predecessor at 0.
    EXPECT_EQ(Co(0).passengerRouteIncome, (Company::Pair{9000, 9000}));
    EXPECT_EQ(Co(0).aircraftPurchases, (Company::Pair{2, 0}));
}

TEST_F(CompanyStepsTest, ARivalPutsATenthOfAGoodMonthAsideAndLosesItInABadOne) {
    gm->currentMonth = 61;
    gm->companyMoney[1] = 10'000'000;
    const int j = IncomeRoute(1, 1, 200'000);
    IncomeRoute(0, 1, 200'000);
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).reserveCash, 20'000);
    EXPECT_EQ(Co(0).reserveCash, 0) << "the player keeps no reserve";
    // A month with no result is enough to count as bad: the reserve goes to 0 at once and not bit
    // by bit.
    DetailAt(1, j).resultHistory[0] = 0;
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    EXPECT_EQ(Co(1).reserveCash, 0);
}

// ---- standing, value, grade and bankruptcy ----

TEST_F(CompanyStepsTest, ServiceStandardsDriftWithStaffLevelsDownToTheirFloors) {
    struct Case {
        float standard;
        int staffLevel, staffing;
        float after;
    };
    // Staff level 2 holds a standard where it is, higher levels raise it and lower ones let it
    // sink, but not under 20. At level 3 a staffing of 5 makes the gain a tenth larger: 0.0693
    // instead of 0.063.
    const Case cases[] = {{20.0f, 3, 0, 20.063f}, {20.0f, 3, 5, 20.0693f}, {55.0f, 2, 3, 55.0f}, {20.01f, 1, 0, 20.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.standard);
        gm->companyFloatA[1] = k.standard;
        gm->companyStaffLevel[1] = k.staffLevel;
        gm->companyIntB[1] = k.staffing;
        // A regional standard moves by (110 - standard) x (level - 2) x 0.00055 when it rises, so
        // it slows down near 110 and stands still there. From 60 at level 4 the gain is 50 x 2 x
        // 0.00055 = 0.055. The floor is 10, which 10.02 at level 0 reaches in one step.
        gm->companyRegionFloat[1] = {10.0f, 10.0f, 60.0f, 60.0f, 10.02f, 110.0f};
        gm->companyRegionStaffLevel[1] = {1, 3, 2, 4, 0, 5};
        CompanyTurnSteps::UpdateCompanyFigures(*gm);
        EXPECT_NEAR(gm->companyFloatA[1], k.after, 1e-4f);
        const std::array<float, 6> regions = {
            10.0f, 10.0f + 100.0f * 0.00055f, 60.0f, 60.0f + 2 * 50.0f * 0.00055f, 10.0f, 110.0f};
        for (int r = 0; r < 6; ++r) EXPECT_NEAR(gm->companyRegionFloat[1][r], regions[r], 1e-4f) << r;
    }
}

TEST_F(CompanyStepsTest, TheProfitReachesTheCashWithTheStockedFuelGivenBack) {
    gm->companyMoney[1] = 1000;
    Co(1).monthProfit = -300;
    Co(1).stockFuelValue = 50;
    Co(1).leaseCost[0] = 70;
    // The profit was charged for fuel taken from stock, but that use moves no cash, so it is added
    // back: 1000 - 300 + 50 = 750. The leases are added back only for the second figure, -300 + 70
    // = -230, and do not touch the cash.
    CompanyTurnSteps::AccumulateIncome(*gm);
    EXPECT_EQ(gm->companyMoney[1], 750);
    EXPECT_EQ(Co(1).profitBeforeLeases, -230);
}

TEST_F(CompanyStepsTest, TheValueIsCashFleetFuelBusinessesAndOwnedAirports) {
    gm->companyMoney[1] = 5000;
    AddAircraft(1, 1, TypeA, 0);                               // 1,000,000
    Plane(1, AddAircraft(1, 2, TypeB, 0)).deliveryMonths = 3;  // 2,000,000, counted before delivery
    Plane(1, AddAircraft(1, 3, TypeB, 0)).bookValue = 0;       // leased
    // Stocked fuel counts at 80 % of its stored price: 1000 x 100 x 0.8 = 80,000.
    gm->companyFuelStock[1] = 1000.0f;
    gm->companyFuelStockPrice[1] = 100;  // 80,000
    gm->airportFlag[4] = 1;
    // Three small, different values make the sum of 36 show that each business was counted once.
    gm->airports[4].assetValueEleven = 11;
    gm->airports[4].assetValueThirteen = 13;
    gm->airports[4].assetValueTwelve = 12;
    gm->companyAirports[1][4].businessA = gm->companyAirports[1][4].businessB = gm->companyAirports[1][4].businessC = 1;
    gm->airports[8].assetValueEleven = 1'000'000;  // flag not 1: nothing
    gm->companyAirports[1][8].businessA = 1;
    CompanyTurnSteps::SumFleetValues(*gm);
    EXPECT_EQ(Co(1).ownedAirportValue, 0);
    EXPECT_EQ(gm->companyValue[1], 5000 + 3'000'000 + 80'000 + 36);
}

TEST_F(CompanyStepsTest, AnOwnedAirportCountsByItsLevelWithAnUpgradeUnderWayOneLevelUp) {
    struct Case {
        int level;
        int upgrade;
        int state;
        int64_t value;
    };
    // Open airports add 300,000 and 400 per point of demand (2 x 10 + 5).
    const Case cases[] = {
        {6, 0, 0, 3'400'000}, {6, 2, 0, 4'600'000},
        {7, 2, 0, 4'600'000}, {7, 0, 0, 4'600'000},
        {0, 1, 0, 600'000},   {-1, 0, 1, 310'000},
        {-1, 0, 0, 0},        {-2, 3, 0, 300'000},
        {-3, 0, 1, 0},        {3, 0, 1, 1'500'000 + 310'000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.level << " " << k.upgrade << " " << k.state);
        gm->airportFlag[2] = 1;
        gm->airportStates[2].owner = 3;
        gm->airportStates[2].level = k.level;
        gm->airportStates[2].upgradeCountdown = k.upgrade;
        gm->airports[2].state = k.state;
        gm->airports[2].demandAScaled = 10.7f;
        gm->airports[2].demandBScaled = 5.9f;
        // Cash below zero shows that the airport's value is added to the cash as it stands, with
        // its sign.
        gm->companyMoney[2] = -100;
        CompanyTurnSteps::SumFleetValues(*gm);
        EXPECT_EQ(Co(2).ownedAirportValue, k.value);
        EXPECT_EQ(gm->companyValue[2], k.value - 100);
    }
}

TEST_F(CompanyStepsTest, TheValueOfAFullFleetOfDearAircraftPassesThirtyTwoBits) {
    gm->aircraftTypes[TypeB].price = 868'000;
    for (int i = 0; i < GameConstants::PlayerFleetCapacity; ++i) AddAircraft(0, i + 1, TypeB, 1);
    gm->companyMoney[0] = 0;
    CompanyTurnSteps::SumFleetValues(*gm);
    // The product is formed in 64 bits here too; otherwise the expected value would overflow
    // before the comparison.
    EXPECT_EQ(gm->companyValue[0], int64_t{868'000} * GameConstants::PlayerFleetCapacity);
}

TEST_F(CompanyStepsTest, TheGradeMovesOneStepAYearInNovember) {
    struct Case {
        int month, grade;
        int64_t value, profit;
        int after;
    };
    // Months count from 0, so November is a month whose remainder by 12 is 10, as for 10, 22, 34,
    // 46 and 58. Values and profits sit right at the limits: at grade 1 a profit of 25,000 holds
    // and 24,999 falls, and a value of exactly 10,000,000 is not enough to rise from grade 2.
    const Case cases[] = {
        {10, 0, 5'500'000, 150'000, 1},   // rises one step only
        {22, 1, 5'500'000, 150'000, 2},   // the next year the next step
        {11, 0, 5'500'000, 150'000, 0},   // not November
        {34, 1, 90'000'000, 24'999, 0},   // falls
        {34, 1, 90'000'000, 25'000, 1},   // holds
        {46, 4, 90'000'000, 199'999, 3},  // falls from the top
        {46, 3, 90'000'000, 400'001, 4},  // rises to the top
        {58, 2, 10'000'000, 300'000, 2},  // value not above the threshold
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.month << " " << k.grade << " " << k.profit);
        gm->currentMonth = k.month;
        Co(2).grade = k.grade;
        gm->companyValue[2] = k.value;
        Co(2).profitBeforeLeases = k.profit;
        CompanyTurnSteps::YearlyCheck(*gm);
        EXPECT_EQ(Co(2).grade, k.after);
    }
}

TEST_F(CompanyStepsTest, OnlyThePlayerHearsEveryYearThatThePayLevelMayRise) {
    gm->currentMonth = 22;
    for (int c : {0, 1}) {
        // The news comes while the pay level is below the grade: level 1 at grade 2 brings it,
        // level 2 does not. Both companies get the same state, so the single entry shows that the
        // rival stays silent.
        Co(c).grade = 2;
        gm->companyIntA[c] = 1;
        gm->companyValue[c] = 0;
        Co(c).profitBeforeLeases = 60'000;
    }
    CompanyTurnSteps::YearlyCheck(*gm);
    ASSERT_EQ(gm->news.size(), 1u);
    EXPECT_EQ(gm->news[0].kind, 10);
    // The entry carries the current month plus one.
    EXPECT_EQ(gm->news[0].month, 23);
    gm->companyIntA[0] = 2;
    gm->news.clear();
    CompanyTurnSteps::YearlyCheck(*gm);
    EXPECT_TRUE(gm->news.empty());
}

TEST_F(CompanyStepsTest, ACompanyWithNegativeCashAndAtMost49999InValueDropsOut) {
    struct Case {
        int64_t cash, value;
        bool dropsOut;
    };
    // Both conditions must hold. Cash of -1 with a value of 50,000 survives, and so does cash of
    // exactly 0 with a negative value.
    const Case cases[] = {
        {-1, 50'000, false}, {-1, 49'999, true}, {1, 0, false}, {0, -10, false}, {-5'000'000, -4'000'000, true}};
    for (int c : {0, 2}) {  // the player's company goes the same way as a rival's
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << c << " " << k.cash << " " << k.value);
            // The company and the log are reset for each case, since an earlier case may have made
            // the company inactive, and the month check reads entry 0 of the log.
            Co(c).active = 1;
            gm->eventCount = 0;
            gm->companyMoney[c] = k.cash;
            gm->companyValue[c] = k.value;
            CompanyTurnSteps::NegativeMoneyCheck(*gm);
            EXPECT_EQ(Co(c).active, k.dropsOut ? 0 : 1);
            const auto events = EventsOfKind(21);
            if (k.dropsOut) {
                ASSERT_EQ(events.size(), 1u);
                EXPECT_EQ(events[0], (std::array<int32_t, 3>{c, 0, 0}));
                EXPECT_EQ(gm->eventLog[0].month, gm->currentMonth + 1);
            } else {
                EXPECT_TRUE(events.empty());
            }
        }
    }
}

TEST_F(CompanyStepsTest, AMonthsProfitThatLiftsTheCashAboveZeroKeepsTheCompany) {
    gm->companyMoney[1] = -20'000;
    gm->companyMoney[2] = -20'000;
    IncomeRoute(1, 1, 30'000);
    IncomeRoute(2, 1, 10'000);
    // The order matters: the profit has to be in the cash and the value summed from it before the
    // check looks. Checked first, company 1 would be judged on its -20,000 and drop out, although
    // the month brings it to 10,000.
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    CompanyTurnSteps::AccumulateIncome(*gm);
    CompanyTurnSteps::SumFleetValues(*gm);
    CompanyTurnSteps::NegativeMoneyCheck(*gm);
    EXPECT_EQ(gm->companyMoney[1], 10'000);
    EXPECT_EQ(Co(1).active, 1);
    EXPECT_EQ(gm->companyMoney[2], -10'000);
    EXPECT_EQ(Co(2).active, 0);
    // From then on the company's figures stand still.
    CompanyTurnSteps::MonthlyAccounts(*gm, false);
    CompanyTurnSteps::AccumulateIncome(*gm);
    CompanyTurnSteps::SumFleetValues(*gm);
    EXPECT_EQ(gm->companyMoney[2], -10'000);
    EXPECT_EQ(gm->companyValue[2], -10'000);
    // The income line keeps the last amount booked while the company was active; the second run
    // neither clears it nor moves it on.
    EXPECT_EQ(Co(2).passengerRouteIncome[0], 10'000);
}

// The player's company dropping out inside whole month turns: the turns go on
// and its figures stay where they were.
TEST_F(CompanyStepsTest, ThePlayersBankruptcyLeavesTheMonthTurnsRunning) {
    gm->companyMoney[0] = -1'000'000;
    // Ample cash keeps the rivals clear of the negative-cash check, so the player's company is the
    // only one to log event 21 in the first turn.
    gm->companyMoney[1] = gm->companyMoney[2] = gm->companyMoney[3] = 50'000'000;
    MonthTurn::RunMonthEnd(false);
    ASSERT_EQ(Co(0).active, 0);
    EXPECT_EQ(EventsOfKind(21).size(), 1u);
    // The figures are taken after the turn in which the company dropped out, because that turn
    // still changes them. The 14 turns that follow must leave both as they are.
    const int64_t cash = gm->companyMoney[0];
    const int64_t value = gm->companyValue[0];
    for (int m = 0; m < 14; ++m) MonthTurn::RunMonthEnd(false);
    EXPECT_EQ(gm->currentMonth, 115);
    EXPECT_EQ(Co(0).active, 0);
    EXPECT_EQ(gm->companyMoney[0], cash);
    EXPECT_EQ(gm->companyValue[0], value);
    EXPECT_EQ(Co(1).active, 1);
}

}  // namespace
