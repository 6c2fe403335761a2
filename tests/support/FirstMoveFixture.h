#pragma once

#include <string>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

// A started world state for the tests that play the first move from homes
// named by their airport codes.
class FirstMoveFixture : public StateTest {
protected:
    GameManager* gm = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
    }

    // The airport of that code; -1 when there is none.
    int AirportByCode(const std::string& code) const {
        for (int a = 0; a < GameConstants::AirportsInUse; ++a)
            if (gm->airportStates[a].textB == code) return a;
        return -1;
    }
};
