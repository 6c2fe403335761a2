#include "state/SavedWorld.h"

#include <algorithm>

using namespace GameConstants;

namespace {

template <class Grid>
void Zero(Grid& grid) {
    for (auto& row : grid) row.fill({});
}

}  // namespace

void SavedWorld::AllocateSavedTables() {
    companies.Allocate(CompanyCapacity);
    for (Company& c : companies) c.active = 1;
    companyAirports.Allocate(CompanyCapacity, AirportSlots);
    for (int c = 0; c < CompanyCapacity; ++c) {
        fleets[c].Allocate(FleetCapacityFor(c));
        routes[c].Allocate(RouteCapacityFor(c));
        routeDetails[c].Allocate(RouteCapacityFor(c));
    }
    routeSnapshots.Allocate(CompanyCapacity, PlayerRouteCapacity);
    airports.Allocate(AirportSlots);
    airportStates.Allocate(AirportSlots);
    eventLog.Allocate(EventLogCapacity);
    news.reserve(NewsCapacity);
}

void SavedWorld::ClearAs(const SavedWorld& world) {
    saveTime = world.saveTime;
    companyFloatA = world.companyFloatA;
    std::copy(world.airports.begin(), world.airports.end(), airports.begin());
    ClearForNewGame();
}

void SavedWorld::ClearForNewGame() {
    // Calendar and set-up.
    currentMonth = 0;
    endMonth = 0;
    startMonth = 0;
    periodOver = false;
    customStart = 0;
    scenarioChoice = 0;
    firstRivalIndex = 0;
    rivalCount = 0;
    companyCount = 0;
    gameSetupB = 0;
    periodStartYear = 0;
    periodEndYear = 0;
    preRunYears = 0;
    gameSetupC = 0;
    tutorialDone = 0;

    // World economy. The seasonal targets of the last game would otherwise cut
    // the demand of the new game's first months: no seasonal event is running
    // in a new world.
    economyGrowth = 0.0f;
    recessionActive = 0;
    recessionStartMonth = 0;
    recessionLength = 0;
    recoveryLength = 0;
    fuelPrice = 0.0f;
    fuelPriceTrend = 0.0f;
    fuelShockActive = 0;
    fuelShockStartMonth = 0;
    fuelShockLength = 0;
    seasonalEventTargets.fill(-1);
    seasonalEventValues.fill(0.0f);
    economyHistory.fill(0.0f);
    fuelPriceHistory.fill(0.0f);

    // Airports. Of the records, the figures that play changes are cleared
    // before the asset is read again: the growth flag and the online value are
    // not in the asset, and the slot without an asset line keeps zeros. Names
    // are texts of the language and stay.
    for (Airport& airport : airports) {
        airport.state = 0;
        airport.demandA = 0.0f;
        airport.demandB = 0.0f;
        airport.demandAScaled = 0.0f;
        airport.demandBScaled = 0.0f;
        airport.scale = 0.0f;
        airport.growing = 0;
        airport.onlineValue = 0;
    }
    std::fill(airportStates.begin(), airportStates.end(), AirportState{});
    airportFlag.fill(0);

    // Companies: every record in play again, everything else of it cleared
    // (its histories, ranks and profit-and-loss lines with it). The player
    // starts at the default home airport without an emblem, every company at
    // the default staff level. The staffing level goes with the pay level: the
    // player's choice of the last game would otherwise scale the new game's
    // costs and thresholds.
    for (Company& company : companies) {
        company = Company{};
        company.active = 1;
    }
    for (std::string& name : companyNames) name.clear();
    companyLogo.fill(0);
    companyLogo[PlayerCompany] = NoLogo;
    for (auto& company : companyClassTable)
        for (auto& colour : company) colour.fill(0);
    companyMoney.fill(0);
    companyValue.fill(0);
    companyHomeAirport.fill(0);
    companyHomeAirport[PlayerCompany] = DefaultHomeAirport;
    Zero(companyRegionFloat);
    for (auto& row : companyRegionStaffLevel) row.fill(DefaultStaffLevel);
    companyStaffLevel.fill(DefaultStaffLevel);
    companyFuelStock.fill(0.0f);
    companyFuelStockPrice.fill(0);
    companyIntA.fill(0);
    companyIntB.fill(0);
    Zero(costItemPrice);
    Zero(costItemQuantity);
    std::fill(companyAirports.begin(), companyAirports.end(), CompanyAirport{});

    // Fleets, routes and route snapshots, arrays included. Route.money goes
    // with the rest: a route slot taken in the new game must not carry the
    // last game's figure.
    fleetCount.fill(0);
    routeCount.fill(0);
    for (auto& fleet : fleets) std::fill(fleet.begin(), fleet.end(), Aircraft{});
    for (auto& table : routes) std::fill(table.begin(), table.end(), Route{});
    for (auto& table : routeDetails) std::fill(table.begin(), table.end(), RouteDetail{});
    std::fill(routeSnapshots.begin(), routeSnapshots.end(), RouteSnapshot{});
    globalCounters.fill(0);

    // News, event log and the random draws.
    std::fill(eventLog.begin(), eventLog.end(), EventEntry{});
    eventCount = 0;
    eventUnread = 0;
    news.clear();
    newsCount = 0;
    newsUnread = false;
    randomStream = RandomStream{};
}
