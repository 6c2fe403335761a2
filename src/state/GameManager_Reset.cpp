// The new-game reset: the world as it is before any game is set up.
#include <algorithm>

#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

using namespace GameConstants;

namespace {

template <class Grid>
void Zero(Grid& grid) {
    for (auto& row : grid) row.fill({});
}

}  // namespace

bool GameManager::NewGameReset() {
    // 1. Flags and screen states. The dialog fields, the tutorial's pending
    //    arguments, the save-list mode, the airport-list icon set, the planner's
    //    ranking rows and the chart buffer are kept.
    purchaseBusy = false;
    aircraftPurchaseFlag = false;
    titleFlag = false;
    continueSaved = false;
    mapFocusRoute = false;
    mapFocusAirport = false;
    periodOver = false;
    mapInputLock = false;
    routeListFiltered = false;
    routeInfoFromAircraft = false;
    routeInfoFromMap = false;
    returnToRoutePlan = false;
    pairRoutesFromPlanner = false;
    aircraftChoicePending = false;
    detailFromRouteScreen = false;
    cabinEditDirty = false;
    openedFromEditor = false;
    featureFlags.fill(false);
    hudFlagA = false;
    hudFlagB = false;
    globeMode = false;
    hudToggle = false;
    aircraftOrderOpen = false;
    fleetListOption = false;
    routeEditFlag = false;
    routeListSortDescending = false;
    fleetListSortDescending = false;
    airportListSortDescending = false;
    listSortDDescending = false;
    airportListSavedDescending = false;
    routeListScrollFlag = false;
    fleetListScrollFlag = false;
    listScrollDFlag = false;
    for (auto& row : cabinGrid) row.fill(false);
    newsUnread = false;

    qualityLevel = 0;
    screenStateA = 0;
    selectedAircraftType = 0;
    orderQuantity = 0;
    cabinEditIndex = 0;
    orderFigures = 0;
    orderPrice = 0;
    orderFigureB = 0;
    orderFigureC = 0;
    orderFigureD = 0;
    orderFigureE = 0;
    cabinUnitCost = 0;
    orderFactor = 0.0f;
    fleetThreshold = 0;
    selectedTypeFilter = 0;
    selectedAircraft = 0;
    routeListCount = 0;
    fleetListState = 0;
    fleetListPage = 0;
    routeListSort = 0;
    fleetListSort = 0;
    airportListSort = 0;
    listSortD = 0;
    routeListScroll = 0;
    fleetListScroll = 0;
    airportListSavedSort = 0;
    listScrollD = 0;
    routeListTotal = 0;
    screenStateB = 0;
    tappedAirport = -1;  // nothing tapped yet: the first airport is as pickable as any
    selectedAirport = 0;
    selectedAirportFlag = 0;
    airportDialogKind = 0;
    airportPrice = DefaultAirportPrice;
    airportPriceSecond = DefaultAirportPriceSecond;
    routePlanMode = 0;
    routePlanStep = 0;
    routePlanCount = 0;
    routePlanLegCount = 0;
    selectedRoute = 0;
    viewedCompany = 0;
    lastViewedRival = 0;
    screenStateC = false;
    titleMode = 0;
    sceneTypeCount = 0;
    screenStateD = 0;
    screenStateE = 0;  // a screen state like its neighbours: nothing keeps it across games
    panelKind = 0;
    chartSeries = 0;
    routeListScrollPos.fill(ScrollSlot{});  // also airportListFirstRow
    panelPositions.fill(PanelSlot{});
    currentSceneName.clear();

    // 2. Calendar and set-up; the autosave interval is a setting and stays.
    currentMonth = 0;
    endMonth = 0;
    startMonth = 0;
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

    // 3. World economy.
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
    // The seasonal targets of the last game would otherwise cut the demand of
    // the new game's first months: no seasonal event is running in a new world.
    seasonalEventTargets.fill(-1);
    seasonalEventValues.fill(0.0f);

    // 4. Per-company tables.
    for (auto& company : companyClassTable)
        for (auto& colour : company) colour.fill(0);
    Zero(companyRegionFloat);
    Zero(costItemQuantity);
    Zero(costItemPrice);

    // 5. Tutorial and log counters (the tutorial flag itself survives).
    tutorialStep = 0;
    eventCount = 0;
    eventUnread = 0;
    newsCount = 0;
    randomStream = RandomStream{};

    // 6. Airport pairs.
    airportPairs.Clear();

    // 7. Companies: every record in play again, everything else of it cleared
    //    (its histories, ranks and profit-and-loss lines with it).
    for (auto& row : companyRegionStaffLevel) row.fill(DefaultStaffLevel);
    for (Company& company : companies) {
        company = Company{};
        company.active = 1;
    }

    // 8. Company-airport cells.
    std::fill(companyAirports.begin(), companyAirports.end(), CompanyAirport{});

    // 9 and 10. Fleets, routes and route snapshots, arrays included. Route.money
    //    goes with the rest: a route slot taken in the new game must not carry
    //    the last game's figure.
    for (auto& fleet : fleets) std::fill(fleet.begin(), fleet.end(), Aircraft{});
    for (auto& table : routes) std::fill(table.begin(), table.end(), Route{});
    for (auto& table : routeDetails) std::fill(table.begin(), table.end(), RouteDetail{});
    std::fill(routeSnapshots.begin(), routeSnapshots.end(), RouteSnapshot{});

    // 11. Airport states, event log and world events. Of the airports, the
    //    figures that play changes are cleared before the asset is read again:
    //    the growth flag and the online value are not in the asset, and the slot
    //    without an asset line keeps zeros. Names are texts of the language and stay.
    std::fill(airportStates.begin(), airportStates.end(), AirportState{});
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
    std::fill(eventLog.begin(), eventLog.end(), EventEntry{});
    std::fill(worldEvents.begin(), worldEvents.end(), WorldEvent{});

    // 12.
    InitTables();

    // 13. Player defaults.
    companyHomeAirport[PlayerCompany] = DefaultHomeAirport;
    companyLogo[PlayerCompany] = NoLogo;
    companyStaffLevel.fill(DefaultStaffLevel);

    // 14. The game scenes' singletons are gone with their scenes.
    GlobalRegistry::ClearGameSlots();

    // 15. The airports, their levels and the world events, in this order; a
    //     failing asset stops the reading there.
    return ReadAirportsAsset() && ReadAirportLevelsAsset() && ReadWorldEventsAsset();
}

// The reusable arrays and lists. The records' own arrays were cleared with
// their records above.
void GameManager::InitTables() {
    fleetSortBuffer.fill(0);
    routeListScroll = 0;
    fleetListScroll = 0;
    airportListSavedSort = 0;
    listScrollD = 0;

    routePlanAirports.fill(0);
    routePlanAirportsB.fill(0);
    routePlanPairA.fill(0);
    routePlanPairB.fill(0);
    routePlanPairC.fill(0);
    routeFareEdit.fill(0);
    routeMoneyEdit.fill(0);
    routeSlotsA.fill(0);
    routeSlotsB.fill(0);
    routeSlotsC.fill(0);
    routeSlotsD.fill(0);
    routeFloatEdit.fill(0.0f);
    smallTableA.fill(0);
    routePlanValues.fill(0);

    companyMoney.fill(0);
    companyValue.fill(0);
    for (std::string& name : companyNames) name.clear();
    companyLogo.fill(0);
    companyHomeAirport.fill(0);
    companyStaffLevel.fill(0);
    companyFuelStock.fill(0.0f);
    companyFuelStockPrice.fill(0);
    companyIntA.fill(0);
    // The staffing level goes with the pay level: the player's choice of the
    // last game would otherwise scale the new game's costs and thresholds.
    companyIntB.fill(0);
    Zero(costItemPrice);
    globalCounters.fill(0);

    economyHistory.fill(0.0f);
    fuelPriceHistory.fill(0.0f);
    fleetCount.fill(0);
    routeCount.fill(0);

    news.clear();

    cabinShareEdit.fill(0.0f);
    cabinSeatsEdit.fill(0);
    cabinPitchEdit.fill(0);
    cabinBufferD.fill(0);
    cabinBufferE.fill(0);
    regionTable.fill(0);
    sceneTypeList.fill(0);
    airportFlag.fill(0);
}
