#pragma once

#include <string>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

// A started world in January 1960 with no type on sale but the few a test
// defines, and an empty fleet for the player with money to spend.
class FleetFixture : public StateTest {
protected:
    static constexpr int Player = GameConstants::PlayerCompany;
    // A three-class type of 100 seats priced 1,000,000 with comfort base 40,
    // a two-class one, and a freighter.
    static constexpr int Passenger = 20;
    static constexpr int TwoClass = 21;
    static constexpr int Freighter = 22;

    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->currentMonth = 0;
        gm->companyCount = 2;
        for (auto& t : gm->aircraftTypes) t = AircraftType{};
        Define(Passenger, 3);
        Define(TwoClass, 2);
        Define(Freighter, 0);
        gm->companies[Player].active = 1;
        gm->companyMoney[Player] = 100'000'000;
        gm->fleetCount[Player] = 0;
    }

    AircraftType& Define(int type, int classes, int price = 1'000'000, int seats = 100) {
        AircraftType& t = gm->aircraftTypes[type];
        t.name = "Type " + std::to_string(type);
        t.cabinClasses = classes;
        t.price = price;
        t.seats = seats;
        t.columnTwentyTwo = 40;
        t.range = 5'000;
        t.speed = 0.8f;
        t.fuelEfficiency = 1.5f;
        t.availableFromMonth = 0;
        t.availableUntilMonth = 600;
        t.leasable = true;
        return t;
    }

    // Appends delivered aircraft of the type to the player's fleet: owned, or
    // leased (book value 0).
    void AddAircraft(int count, int type = Passenger, bool leased = false) {
        for (int k = 0; k < count; ++k) {
            const int i = gm->fleetCount[Player]++;
            Aircraft& a = gm->fleets[Player][i];
            a = Aircraft{};
            a.id = i + 1;
            a.typeIndex = type;
            a.bookValue = leased ? 0 : 500'000;
            a.serviceLifeMonths = 200;
            a.routeSerial = -1;
        }
    }

    // A fleet of `owned` and then `leased` aircraft in place of the player's,
    // with `cash` to spend.
    void SetFleet(int owned, int leased, int64_t cash) {
        gm->fleetCount[Player] = 0;
        AddAircraft(owned);
        AddAircraft(leased, Passenger, true);
        gm->companyMoney[Player] = cash;
    }

    GameManager* gm = nullptr;
};
