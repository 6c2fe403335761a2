#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "engine/Random.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

// A small world for the month steps: the player and three rivals, named
// airports on the equator, a handful of aircraft types and empty fleets and
// route tables. Tests add the aircraft and routes they need and call Reindex,
// which builds the id tables the way the start of a month turn does.
class SimFixture : public StateTest {
protected:
    static constexpr int Companies = 4;
    static constexpr float Mach = 0.8f;

    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->companyCount = Companies;
        gm->firstRivalIndex = 1;
        gm->rivalCount = Companies - 1;
        gm->startMonth = 0;
        gm->currentMonth = 100;
        gm->endMonth = 600;
        gm->news.clear();
        gm->eventCount = 0;
        gm->eventUnread = 0;
        gm->newsUnread = false;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c) {
            gm->companies[c] = Company{};
            gm->companies[c].active = c < Companies ? 1 : 0;
            gm->companies[c].level = 3;
            gm->companyNames[c] = "Company " + std::to_string(c);
            gm->companyMoney[c] = 0;
            gm->fleetCount[c] = 0;
            gm->routeCount[c] = 0;
        }
        // Airports 0..9 on the equator, one degree of longitude apart (about 111 km).
        for (int a = 0; a < 10; ++a) {
            gm->airports[a].name = "Airport " + std::to_string(a);
            gm->airports[a].position = {static_cast<float>(a) * 0.0174533f, 0.0f};
        }
        // No type is on sale unless a test says so.
        for (auto& t : gm->aircraftTypes) t = AircraftType{};
        DefineType(TypeA, 100, 1'000'000, 2);
        DefineType(TypeB, 100, 2'000'000, 2);
        DefineType(TypeFreighter, 100, 1'500'000, 0);
        Reindex();
    }

    static constexpr int TypeA = 10;
    static constexpr int TypeB = 11;
    static constexpr int TypeFreighter = 12;

    void DefineType(int t, int seats, int price, int cabinClasses) {
        AircraftType& type = gm->aircraftTypes[t];
        type.seats = seats;
        type.price = price;
        type.cabinClasses = cabinClasses;
        type.speed = Mach;
        type.range = 10'000;
        type.name = "Type " + std::to_string(t);
    }

    // Appends a delivered aircraft and returns its fleet index.
    int AddAircraft(int c, int id, int type, int routeSerial, int serviceLife = 200) {
        const int i = gm->fleetCount[c]++;
        Aircraft& a = gm->fleets[c][i];
        a = Aircraft{};
        a.id = id;
        a.typeIndex = type;
        a.routeSerial = routeSerial;
        a.serviceLifeMonths = serviceLife;
        a.bookValue = gm->aircraftTypes[type].price;
        a.condition = 100;
        a.speed = Mach;
        a.fuelEfficiency = 1.0f;
        a.range = 10'000;
        a.seats = {gm->aircraftTypes[type].seats, 0, 0};
        return i;
    }

    // Appends a route listing the given ids (the other slots empty); returns its index.
    int AddRoute(int c, int serial, int from, int to, std::initializer_list<int> ids, int leg = 0,
                 int weeklyFlights = 10) {
        const int j = gm->routeCount[c]++;
        Route& r = gm->routes[c][j];
        r = Route{};
        r.serial = serial;
        r.airports = {from, to};
        r.legIndex = leg;
        r.weeklyFlights = weeklyFlights;
        r.aircraftIds.fill(-1);
        std::copy(ids.begin(), ids.end(), r.aircraftIds.begin());
        gm->routeDetails[c][j] = RouteDetail{};
        return j;
    }

    Aircraft& Plane(int c, int i) { return gm->fleets[c][i]; }
    Route& RouteAt(int c, int j) { return gm->routes[c][j]; }
    RouteDetail& DetailAt(int c, int j) { return gm->routeDetails[c][j]; }
    using Slots = std::array<int32_t, GameConstants::RouteAircraftSlots>;

    // The id tables as the month turn's recount leaves them.
    void Reindex() {
        for (int c = 0; c < gm->companyCount; ++c) {
            if (!gm->CompanyActive(c)) continue;
            gm->companyAircraftIndex.ClearRow(c);
            gm->companyRouteIndex.ClearRow(c);
            for (int j = 0; j < gm->routeCount[c]; ++j) gm->companyRouteIndex.Write(c, gm->routes[c][j].serial) = j;
            for (int i = 0; i < gm->fleetCount[c]; ++i) gm->companyAircraftIndex.Write(c, gm->fleets[c][i].id) = i;
        }
    }

    int NewsCount(int kind) const {
        return static_cast<int>(
            std::count_if(gm->news.begin(), gm->news.end(), [&](const NewsItem& n) { return n.kind == kind; }));
    }

    GameManager* gm = nullptr;
};
