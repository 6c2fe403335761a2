#pragma once

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "simulation/RouteSimulation.h"
#include "state/GameManager.h"
#include "state/RouteFixture.h"

// A world of two active companies with route tables a test fills entry by
// entry: airports 10 and 11 on the equator 3000 km apart, a two-class type (0)
// and a freighter (1). The player's routes add their weekly flights at their
// ends, as the game keeps them.
class RouteTableFixture : public RouteFixture {
protected:
    // One route of a table.
    struct Shape {
        int origin = 10, destination = 11;
        int leg = 0;
        int weekly = 7;
        int aircraft = -1;  // the id in slot 0
        int kind = 0;
    };

    void SetUp() override {
        RouteFixture::SetUp();
        gm->companyCount = 2;
        gm->companies[0].active = 1;
        gm->companies[1].active = 1;
        AircraftType& type = gm->aircraftTypes[0];
        type = AircraftType{};
        type.cabinClasses = 2;
        type.range = 9000;
        gm->aircraftTypes[1] = type;
        gm->aircraftTypes[1].cabinClasses = 0;  // a freighter
        Place(10, 0.0f, 0.0f);
        PlaceEast(11, 10, 3000);
    }

    Route& Add(int company, const Shape& s) {
        const int i = gm->routeCount[company]++;
        Route& r = gm->routes[company][i];
        r = {};
        r.serial = i + 1;
        r.kind = s.kind;
        r.airports = {s.origin, s.destination};
        r.legIndex = s.leg;
        r.weeklyFlights = s.weekly;
        r.aircraftIds.fill(-1);
        r.aircraftIds[0] = s.aircraft;
        gm->routeDetails[company][i] = {};
        if (company == 0)
            for (const int end : r.airports) gm->companyAirports[0][end].weeklyFlights += s.weekly;
        return r;
    }
    RouteDetail& DetailAt(int company, int i) { return gm->routeDetails[company][i]; }

    Aircraft& Buy(int id, int routeSerial, std::array<int32_t, 3> seats = {100, 20, 0}, int type = 0) {
        Aircraft& a = gm->fleets[0][gm->fleetCount[0]++];
        a = {};
        a.id = id;
        a.typeIndex = type;
        a.routeSerial = routeSerial;
        a.seats = seats;
        a.speed = 0.8f;
        a.range = 9000;
        a.serviceLifeMonths = 100;
        return a;
    }

    std::vector<int32_t> Serials() const {
        std::vector<int32_t> s;
        for (int i = 0; i < gm->routeCount[0]; ++i) s.push_back(gm->routes[0][i].serial);
        return s;
    }

    // The pair table as the month turn's rebuild has it for the world as it is now.
    void ExpectPairTableRebuilt() {
        std::vector<AirportPair> now(gm->airportPairs.begin(), gm->airportPairs.end());
        RouteSimulation::RebuildPairTable(*gm);
        const std::vector<AirportPair> rebuilt(gm->airportPairs.begin(), gm->airportPairs.end());
        ASSERT_EQ(now.size(), rebuilt.size());
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i].a != rebuilt[i].a || now[i].b != rebuilt[i].b) {
                ADD_FAILURE() << "pair cell " << i / 487 << "-" << i % 487 << " differs from the rebuild";
                return;
            }
    }
};
