#pragma once

#include <array>
#include <cstdint>

#include "simulation/RouteSimulation.h"
#include "state/RouteFixture.h"

// A small world for the route rules: airports 1 to 4 on the equator (1-2
// 3000 km, 2-3 4000 km, 3-4 2000 km), one passenger type (0), one freighter
// type (1) and the premium type (94), and the player's empty fleet and routes.
class RouteRulesFixture : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        gm->companyCount = 1;
        gm->companies[0].active = 1;
        Place(1, 0.0f, 0.0f);
        PlaceEast(2, 1, 3000);
        PlaceEast(3, 2, 4000);
        PlaceEast(4, 3, 2000);
        SetType(0, 3, 12000);
        SetType(1, 0, 12000);
        SetType(94, 3, 12000);
        for (int a = 0; a < 8; ++a) gm->companyAirports[0][a] = {};
    }

    void SetType(int type, int classes, int range) {
        gm->aircraftTypes[type].cabinClasses = classes;
        gm->aircraftTypes[type].range = range;
    }

    // Appends an aircraft of the player; idle and delivered unless told otherwise.
    Aircraft& AddAircraft(int type = 0, int32_t routeSerial = -1) {
        const int i = gm->fleetCount[0]++;
        Aircraft& a = gm->fleets[0][i];
        a = Aircraft{};
        a.id = i + 1;
        a.typeIndex = type;
        a.routeSerial = routeSerial;
        a.range = 10000;
        a.speed = 0.8f;
        a.serviceLifeMonths = 100;
        a.seats = {100, 10, 0};
        return a;
    }

    Route& AddRoute(int origin, int destination, int leg = 0, int32_t weekly = 0) {
        const int i = gm->routeCount[0]++;
        Route& r = gm->routes[0][i];
        r = Route{};
        r.serial = i + 1;
        r.airports = {origin, destination};
        r.legIndex = leg;
        r.weeklyFlights = weekly;
        r.aircraftIds.fill(-1);
        gm->routeDetails[0][i] = RouteDetail{};
        return r;
    }
    // The detail beside a route of the player's table.
    RouteDetail& DetailOf(const Route& r) { return gm->routeDetails[0][&r - gm->routes[0].begin()]; }

    void SetSlots(int airport, int32_t slots, int32_t weekly) {
        gm->companyAirports[0][airport].slots = slots;
        gm->companyAirports[0][airport].weeklyFlights = weekly;
    }

    // The pair table is always what a rebuild makes of the routes.
    void ExpectPairTableRebuilt() {
        std::array<AirportPair, 5 * 5> before{};
        for (int a = 0; a < 5; ++a)
            for (int b = 0; b < 5; ++b) before[a * 5 + b] = gm->airportPairs[a][b];
        RouteSimulation::RebuildPairTable(*gm);
        for (int a = 0; a < 5; ++a)
            for (int b = 0; b < 5; ++b) {
                EXPECT_EQ(before[a * 5 + b].a, gm->airportPairs[a][b].a) << a << "-" << b;
                EXPECT_EQ(before[a * 5 + b].b, gm->airportPairs[a][b].b) << a << "-" << b;
            }
    }
};
