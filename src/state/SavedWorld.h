#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "state/Aircraft.h"
#include "state/Airport.h"
#include "state/AirportState.h"
#include "state/Company.h"
#include "state/CompanyAirport.h"
#include "state/EventEntry.h"
#include "state/FixedTable.h"
#include "state/GameConstants.h"
#include "state/NewsItem.h"
#include "state/RandomStream.h"
#include "state/Route.h"
#include "state/RouteSnapshot.h"
#include "state/SaveVersion.h"
#include "state/ValueLimits.h"
#include "state/WorldWalk.h"

// Everything a save file keeps of a game, and the one walk that declares it:
// the save writes and reads by it, the digest hashes by it, the invariants
// look at its floats by it. GameManager is a SavedWorld with the settings, the
// data of the assets, the tables derived from the saved ones and the screens'
// selections around it; the loader checks a file by reading it into a
// SavedWorld of its own before it touches the game in play.
//
// Adding a saved field: declare it here or in its record, and walk it where
// the file has it, from a new SaveVersion on.
struct SavedWorld {
    template <class T, std::size_t N>
    using Array = std::array<T, N>;
    static constexpr std::size_t Companies = GameConstants::CompanyCapacity;

    // ---- calendar and game set-up ----
    std::chrono::system_clock::time_point saveTime{};
    int32_t currentMonth = 0;
    int32_t endMonth = 0;
    int32_t startMonth = 0;
    bool periodOver = false;
    int32_t customStart = 0;
    int32_t scenarioChoice = 0;
    int32_t firstRivalIndex = 0;
    int32_t rivalCount = 0;
    int32_t companyCount = 0;
    int32_t gameSetupB = 0;
    int32_t periodStartYear = 0;
    int32_t periodEndYear = 0;
    int32_t preRunYears = 0;
    int32_t gameSetupC = 0;  // the number of airports in play
    int32_t tutorialDone = 0;

    // ---- world economy ----
    float economyGrowth = 0.0f;
    int32_t recessionActive = 0;
    int32_t recessionStartMonth = 0;
    int32_t recessionLength = 0;
    int32_t recoveryLength = 0;
    float fuelPrice = 0.0f;
    float fuelPriceTrend = 0.0f;
    int32_t fuelShockActive = 0;
    int32_t fuelShockStartMonth = 0;
    int32_t fuelShockLength = 0;
    Array<int32_t, 2> seasonalEventTargets{-1, -1};
    Array<float, 2> seasonalEventValues{};
    Array<float, GameConstants::HistoryMonths> economyHistory{};
    Array<float, GameConstants::HistoryMonths> fuelPriceHistory{};

    // ---- airports ----
    FixedTable<Airport> airports;            // 487; their names, places and values come from the assets
    FixedTable<AirportState> airportStates;  // 487
    Array<int32_t, GameConstants::AirportSlots> airportFlag{};  // 1 in play

    // ---- per company ----
    FixedTable<Company> companies;  // 25
    Array<std::string, Companies> companyNames;
    Array<int32_t, Companies> companyLogo{};
    Array<Array<Array<int32_t, 3>, GameConstants::LiveryColourCount>, Companies> companyClassTable{};
    Array<int64_t, Companies> companyMoney{};
    Array<int64_t, Companies> companyValue{};
    Array<int32_t, Companies> companyHomeAirport{};
    Array<Array<float, GameConstants::RegionCount>, Companies> companyRegionFloat{};
    Array<float, Companies> companyFloatA{};
    Array<Array<int32_t, GameConstants::RegionCount>, Companies> companyRegionStaffLevel{};
    Array<int32_t, Companies> companyStaffLevel{};
    Array<float, Companies> companyFuelStock{};
    Array<int32_t, Companies> companyFuelStockPrice{};
    Array<int32_t, Companies> companyIntA{};
    Array<int32_t, Companies> companyIntB{};
    Array<Array<int32_t, GameConstants::CostItemCount>, Companies> costItemPrice{};
    Array<Array<int32_t, GameConstants::CostQuantityCount>, Companies> costItemQuantity{};
    FixedGrid<CompanyAirport> companyAirports;  // [25][487]
    Array<int32_t, Companies> fleetCount{};
    Array<FixedTable<Aircraft>, Companies> fleets;  // 7000 for the player, 3500 per rival
    Array<int32_t, Companies> routeCount{};
    Array<FixedTable<Route>, Companies> routes;              // 5000 for the player, 2000 per rival
    Array<FixedTable<RouteDetail>, Companies> routeDetails;  // beside routes, index for index
    FixedGrid<RouteSnapshot> routeSnapshots;                 // [25][5000]
    Array<int32_t, GameConstants::GlobalCounterCount> globalCounters{};

    // ---- news and event log ----
    FixedTable<EventEntry> eventLog;  // 30, newest first
    int32_t eventCount = 0;
    int32_t eventUnread = 0;
    std::vector<NewsItem> news;  // newest first, at most 50 (room for them is reserved at start)
    int32_t newsCount = 0;
    bool newsUnread = false;

    // ---- the random draws, as the last save or load left them ----
    RandomStream randomStream;

    // Creates every table at its full size, once.
    void AllocateSavedTables();
    // Puts every saved field back to where a new game starts from, in place.
    // The airports keep what their asset gives (names and places); the save
    // time and the companies' overall service standards are left as they are
    // (ClearAs copies what this leaves, so the two change together).
    void ClearForNewGame();
    // Makes this world what ClearForNewGame would make of `world`, without
    // changing `world`: what that leaves as it is comes from `world`.
    void ClearAs(const SavedWorld& world);
    // Trades every saved field with `other`: a saved game read into a world
    // of its own takes the place of the one in play, and `other` is left
    // holding the game that was in play. No record is copied.
    void Trade(SavedWorld& other) noexcept { std::swap(*this, other); }

    // The whole saved world in the order of the save file (see state/WorldWalk.h).
    template <class Self, class V>
    static void Visit(Self& w, V& v) {
        using namespace GameConstants;
        using namespace ValueLimits;
        v.Section("header");
        v(w.saveTime);
        v.Range(w.currentMonth, 0, LastMonth, "current month");
        v.Range(w.scenarioChoice, 0, 2, "difficulty");
        v(w.companyNames[PlayerCompany]);
        v.Range(w.endMonth, 0, LastMonth, "end month");
        v.Range(w.tutorialDone, 0, 1, "tutorial done");
        v.Range(w.customStart, 0, 1, "custom start");
        v.Range(w.firstRivalIndex, 0, CompanyCapacity, "first rival");
        v.Range(w.rivalCount, 0, CompanyCapacity - 1, "rivals");
        const int32_t companies = v.Count(w.companyCount, CompanyCapacity, "companies");
        v(w.gameSetupB);
        v.Range(w.periodStartYear, 0, 9999, "first year of the period");
        v.Range(w.periodEndYear, 0, 9999, "last year of the period");
        v.Range(w.preRunYears, 0, LastMonth / 12, "pre-run years");
        v.Range(w.gameSetupC, 0, AirportSlots, "airports in play");
        // A recession's decline is at most 15 x 0.35 / 5 a month; the recovery mirrors it.
        v.Range(w.economyGrowth, -1.1f, 1.1f, "economy growth");
        v.Range(w.recessionActive, 0, 1, "recession");
        // The setup dates the last recession and fuel shock 20 months before the start.
        v.Range(w.recessionStartMonth, -20, LastMonth, "recession start");
        v.Range(w.recessionLength, 0, 10, "recession length");
        v.Range(w.recoveryLength, 0, 11, "recovery length");
        v.Range(w.fuelPrice, 0.0f, FuelPriceLimit, "fuel price");
        // A shock's trend is at most 1.3, the band's 0.26 either way.
        v.Range(w.fuelPriceTrend, -1.5f, 1.5f, "fuel price trend");
        v.Range(w.fuelShockActive, 0, 1, "fuel shock");
        v.Range(w.fuelShockStartMonth, -20, LastMonth, "fuel shock start");
        v.Range(w.fuelShockLength, 0, 7, "fuel shock length");

        v.Section("airports");
        for (int a = 0; a < AirportSlots; ++a) {
            v.Range(w.airportFlag[a], 0, 1, "airport in play");
            Airport::Visit(w.airports[a], v);
        }
        v.Section("airport states");
        for (int a = 0; a < AirportSlots; ++a) AirportState::Visit(w.airportStates[a], v);

        for (int c = 0; c < companies && v.ok(); ++c) VisitCompany(w, v, c);

        v.Section("world histories");
        for (int j = 0; j < HistoryMonths; ++j) {
            v.Range(w.economyHistory[j], 0.0f, FloatMax, "economy index");
            v.Range(w.fuelPriceHistory[j], 0.0f, FuelPriceLimit, "fuel price history");
        }
        v.Section("event log");
        const int32_t events = v.Count(w.eventCount, EventLogCapacity, "event-log entries");
        v.Range(w.eventUnread, 0, std::numeric_limits<int32_t>::max(), "unread events");
        for (int e = 0; e < events && v.ok(); ++e) EventEntry::Visit(w.eventLog[e], v);
        v.Section("news");
        const int32_t items = v.List(w.news, w.newsCount, NewsCapacity, "news items");
        v(w.newsUnread);
        for (int i = 0; i < items && v.ok(); ++i) NewsItem::Visit(w.news[i], v);
        v.Section("counters");
        // The first three count the claimed milestones of the three reward tracks (0 to 5).
        for (int k = 0; k < GlobalCounterCount; ++k) {
            if (k < 3)
                v.Range(w.globalCounters[k], 0, 5, "claimed milestones");
            else
                v(w.globalCounters[k]);
        }

        if (v.Since(SaveVersion::Tail)) VisitTail(w, v, companies);
    }

private:
    template <class Self, class V>
    static void VisitCompany(Self& w, V& v, int c) {
        using namespace GameConstants;
        using namespace ValueLimits;
        constexpr int32_t Any = std::numeric_limits<int32_t>::max();
        v.Section("company values", c);
        v(w.companyNames[c]);
        v.Range(w.companyClassTable[c], 0, 255, "livery colour");
        // One of the 199 emblems, or -1 for none.
        v.Range(w.companyLogo[c], -1, 199, "emblem");
        v.Range(w.companyMoney[c], -MoneyLimit, MoneyLimit, "cash");
        v.Range(w.companyValue[c], -MoneyLimit, MoneyLimit, "company value");
        v.Index(w.companyHomeAirport[c], 0, AirportSlots - 1, "home airport");
        // The service standards drift toward 110 above staff level 2 and down
        // to their floors (10 and 20) below; 0 before a new game sets them.
        for (int r = 0; r < RegionCount; ++r) {
            v.Range(w.companyRegionFloat[c][r], 0.0f, 110.0f, "regional service standard");
            v.Range(w.companyRegionStaffLevel[c][r], 0, 7, "regional staff level");
        }
        v.Range(w.companyFloatA[c], 0.0f, 110.0f, "service standard");
        v.Range(w.companyStaffLevel[c], 0, 7, "staff level");
        v.Range(w.companyFuelStock[c], 0.0f, FloatMax, "fuel stock");
        v.Range(w.companyFuelStockPrice[c], 0, Any, "fuel stock price");
        v.Range(w.companyIntA[c], 0, 4, "pay level");
        v.Range(w.companyIntB[c], 0, 4, "staffing level");
        // Base prices (at most 5000) raised by a tenth per pay level.
        v.Range(w.costItemPrice[c], 0, 7000, "cost item price");
        v.Range(w.costItemQuantity[c], 0, Any, "cost item quantity");

        v.Section("company record", c);
        Company::Visit(w.companies[c], v);
        v.Section("company airports", c);
        for (int a = 0; a < AirportSlots; ++a) CompanyAirport::Visit(w.companyAirports[c][a], v);

        v.Section("fleet", c);
        const int32_t fleet = v.Count(w.fleetCount[c], FleetCapacityFor(c), "aircraft");
        for (int i = 0; i < fleet && v.ok(); ++i) Aircraft::Visit(w.fleets[c][i], v);
        v.Section("routes", c);
        const int32_t routes = v.Count(w.routeCount[c], RouteCapacityFor(c), "routes");
        for (int r = 0; r < routes && v.ok(); ++r) {
            Route::Visit(w.routes[c][r], w.routeDetails[c][r], v);
            RouteSnapshot::Visit(w.routeSnapshots[c][r], v);
        }
    }

    template <class Self, class V>
    static void VisitTail(Self& w, V& v, int32_t companies) {
        using namespace GameConstants;
        v.Section("tail");
        v.Range(w.startMonth, 0, ValueLimits::LastMonth, "start month");
        v(w.periodOver);
        v.Range(w.seasonalEventTargets, -1, AirportSlots - 1, "seasonal event airport");
        // The share of passengers a seasonal event takes: 9 to 18 %.
        v.Range(w.seasonalEventValues, 0.0f, 0.2f, "seasonal event share");
        for (int a = 0; a < AirportSlots; ++a) Airport::VisitTail(w.airports[a], v);
        for (int c = 0; c < companies && v.ok(); ++c) {
            v.Section("tail", c);
            Company::VisitTail(w.companies[c], v);
            for (int a = 0; a < AirportSlots; ++a) CompanyAirport::VisitTail(w.companyAirports[c][a], v);
            // The routes the company's block walked: its count was read or fitted there.
            const int32_t routes = std::clamp(w.routeCount[c], 0, RouteCapacityFor(c));
            for (int r = 0; r < routes; ++r) Route::VisitTail(w.routes[c][r], v);
        }
        if (v.Since(SaveVersion::RandomStream)) {
            v.Section("random stream");
            v(w.randomStream);
        }
    }
};
