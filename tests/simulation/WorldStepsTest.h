#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

// A started world (the real data assets) for the world and airport month
// steps, with every airport of the data taking part and the draws seeded.
class WorldStepsTest : public StateTest {
protected:
    struct Entry {
        int32_t kind;
        std::array<int32_t, 3> args;
        int32_t month;
        bool operator==(const Entry&) const = default;
    };

    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        engine::Random::SeedForTests(20260);
        for (int a = 0; a < GameConstants::AirportsInUse; ++a) gm->airportFlag[a] = 1;
    }

    // Runs `step` on the world and returns the event-log entries it added, oldest first.
    std::vector<Entry> EventsOf(const std::function<void(GameManager&)>& step) {
        const int32_t before = gm->eventUnread;
        step(*gm);
        const int added = std::min(gm->eventUnread - before, gm->eventCount);
        std::vector<Entry> out;
        for (int i = added - 1; i >= 0; --i) {
            const EventEntry& e = gm->eventLog[i];
            out.push_back({e.kind, e.args, e.month});
        }
        return out;
    }

    // The news items now in the list, oldest first.
    std::vector<Entry> News() const {
        std::vector<Entry> out;
        for (auto it = gm->news.rbegin(); it != gm->news.rend(); ++it) out.push_back({it->kind, it->args, it->month});
        return out;
    }

    // True when value is a whole multiple k x step with lo <= k <= hi.
    static bool IsMultiple(float value, float step, int lo, int hi) {
        const float k = value / step;
        const float whole = std::round(k);
        return std::fabs(k - whole) < 1e-3f && whole >= static_cast<float>(lo) && whole <= static_cast<float>(hi);
    }

    GameManager* gm = nullptr;
};
