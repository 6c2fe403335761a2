#pragma once

#include "state/GameManager.h"
#include "state/StateTest.h"

// One airport to buy, own, rename, upgrade and trade at, with the cash and
// points to do so: a level-0 airport without owner whose price is 1,400,400.
class OwnedAirportFixture : public StateTest {
protected:
    static constexpr int Airport = 7;

    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        State() = AirportState{};
        gm->airports[Airport].demandAScaled = 1000.6f;
        gm->airports[Airport].demandBScaled = 0.5f;
        gm->companyAirports[0][Airport] = {};
        Cash() = 10'000'000;
        gm->secondBalance = 50;
        gm->currentMonth = 100;
    }
    AirportState& State() { return gm->airportStates[Airport]; }
    int64_t& Cash() { return gm->companyMoney[0]; }

    GameManager* gm = nullptr;
};
