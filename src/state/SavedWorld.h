#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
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
#include "state/Route.h"
#include "state/RouteSnapshot.h"
#include "state/SaveVersion.h"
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
    Array<FixedTable<Route>, Companies> routes;  // 5000 for the player, 2000 per rival
    FixedGrid<RouteSnapshot> routeSnapshots;     // [25][5000]
    Array<int32_t, GameConstants::GlobalCounterCount> globalCounters{};

    // ---- news and event log ----
    FixedTable<EventEntry> eventLog;  // 30, newest first
    int32_t eventCount = 0;
    int32_t eventUnread = 0;
    std::vector<NewsItem> news;  // newest first, at most 50 (room for them is reserved at start)
    int32_t newsCount = 0;
    bool newsUnread = false;

    // Creates every table at its full size, once.
    void AllocateSavedTables();

    // The whole saved world in the order of the save file (see state/WorldWalk.h).
    template <class Self, class V>
    static void Visit(Self& w, V& v) {
        using namespace GameConstants;
        v.Section("header");
        v(w.saveTime);
        v(w.currentMonth);
        v(w.scenarioChoice);
        v(w.companyNames[PlayerCompany]);
        v(w.endMonth);
        v(w.tutorialDone);
        v(w.customStart);
        v(w.firstRivalIndex);
        v(w.rivalCount);
        const int32_t companies = v.Count(w.companyCount, CompanyCapacity, "companies");
        v(w.gameSetupB);
        v(w.periodStartYear);
        v(w.periodEndYear);
        v(w.preRunYears);
        v(w.gameSetupC);
        v(w.economyGrowth);
        v(w.recessionActive);
        v(w.recessionStartMonth);
        v(w.recessionLength);
        v(w.recoveryLength);
        v(w.fuelPrice);
        v(w.fuelPriceTrend);
        v(w.fuelShockActive);
        v(w.fuelShockStartMonth);
        v(w.fuelShockLength);

        v.Section("airports");
        for (int a = 0; a < AirportSlots; ++a) {
            v(w.airportFlag[a]);
            Airport::Visit(w.airports[a], v);
        }
        v.Section("airport states");
        for (int a = 0; a < AirportSlots; ++a) AirportState::Visit(w.airportStates[a], v);

        for (int c = 0; c < companies && v.ok(); ++c) VisitCompany(w, v, c);

        v.Section("world histories");
        for (int j = 0; j < HistoryMonths; ++j) {
            v(w.economyHistory[j]);
            v(w.fuelPriceHistory[j]);
        }
        v.Section("event log");
        const int32_t events = v.Count(w.eventCount, EventLogCapacity, "event-log entries");
        v(w.eventUnread);
        for (int e = 0; e < events && v.ok(); ++e) EventEntry::Visit(w.eventLog[e], v);
        v.Section("news");
        const int32_t items = v.List(w.news, w.newsCount, NewsCapacity, "news items");
        v(w.newsUnread);
        for (int i = 0; i < items && v.ok(); ++i) NewsItem::Visit(w.news[i], v);
        v.Section("counters");
        v(w.globalCounters);

        if (v.Since(SaveVersion::Tail)) VisitTail(w, v, companies);
    }

private:
    template <class Self, class V>
    static void VisitCompany(Self& w, V& v, int c) {
        using namespace GameConstants;
        v.Section("company values", c);
        v(w.companyNames[c]);
        v(w.companyClassTable[c]);
        v(w.companyLogo[c]);
        v(w.companyMoney[c]);
        v(w.companyValue[c]);
        v(w.companyHomeAirport[c]);
        v.Index(w.companyHomeAirport[c], 0, AirportSlots - 1, "home airport");
        for (int r = 0; r < RegionCount; ++r) {
            v(w.companyRegionFloat[c][r]);
            v(w.companyRegionStaffLevel[c][r]);
        }
        v(w.companyFloatA[c]);
        v(w.companyStaffLevel[c]);
        v(w.companyFuelStock[c]);
        v(w.companyFuelStockPrice[c]);
        v(w.companyIntA[c]);
        v(w.companyIntB[c]);
        v(w.costItemPrice[c]);
        v(w.costItemQuantity[c]);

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
            Route::Visit(w.routes[c][r], v);
            RouteSnapshot::Visit(w.routeSnapshots[c][r], v);
        }
    }

    template <class Self, class V>
    static void VisitTail(Self& w, V& v, int32_t companies) {
        using namespace GameConstants;
        v.Section("tail");
        v(w.startMonth);
        v(w.periodOver);
        v(w.seasonalEventTargets);
        v(w.seasonalEventValues);
        for (int a = 0; a < AirportSlots; ++a) Airport::VisitTail(w.airports[a], v);
        for (int c = 0; c < companies && v.ok(); ++c) {
            v.Section("tail", c);
            Company::VisitTail(w.companies[c], v);
            for (int a = 0; a < AirportSlots; ++a) CompanyAirport::VisitTail(w.companyAirports[c][a], v);
            // The routes the company's block walked: its count was read or fitted there.
            const int32_t routes = std::clamp(w.routeCount[c], 0, RouteCapacityFor(c));
            for (int r = 0; r < routes; ++r) Route::VisitTail(w.routes[c][r], v);
        }
    }
};
