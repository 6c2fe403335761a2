#pragma once

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "state/GameManager.h"
#include "state/StateTest.h"

// A started world whose first airports a test places itself, so that the
// route formulas see exact distances.
class RouteFixture : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
    }

    void Place(int airport, float longitude, float latitude) { gm->airports[airport].position = {longitude, latitude}; }

    // Puts `airport` on the equator east of `from` (itself on the equator) at
    // exactly `km` by the game's distance.
    void PlaceEast(int airport, int from, int km) {
        const float start = gm->airports[from].position[0];
        float lo = start;
        float hi = start + std::numbers::pi_v<float>;
        Place(airport, hi, 0.0f);
        ASSERT_GE(gm->GetDistance(from, airport), km);
        for (int i = 0; i < 100 && std::nextafter(lo, hi) < hi; ++i) {
            const float mid = lo + (hi - lo) / 2;
            Place(airport, mid, 0.0f);
            (gm->GetDistance(from, airport) >= km ? hi : lo) = mid;
        }
        Place(airport, hi, 0.0f);
        ASSERT_EQ(gm->GetDistance(from, airport), km);
    }

    GameManager* gm = nullptr;
};
