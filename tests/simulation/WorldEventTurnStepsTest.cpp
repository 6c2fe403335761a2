#include <algorithm>
#include <set>

#include "simulation/WorldEventTurnSteps.h"
#include "WorldStepsTest.h"

namespace {

float Trend(int m) { return static_cast<float>(m) * 1.8928572f + 2788.5f; }

class WorldEventTurnStepsTest : public WorldStepsTest {
protected:
    // Puts the economy index between 70 % and 100 % of the trend, where the
    // trend check leaves the growth alone.
    void NeutralIndex(int m) { gm->economyHistory[0] = 0.85f * Trend(m); }
};

// ---- economy cycle ----

TEST_F(WorldEventTurnStepsTest, ARecessionRunsDeclineStagnationAndRecoveryThenEnds) {
    gm->recessionActive = 1;
    gm->recessionStartMonth = 300;
    gm->recessionLength = 6;
    gm->recoveryLength = 7;
    std::vector<Entry> events;
    for (int m = 300; m <= 320; ++m) {
        gm->currentMonth = m;
        NeutralIndex(m);
        for (const Entry& e : EventsOf(WorldEventTurnSteps::Roll)) events.push_back(e);
        const float g = gm->economyGrowth;
        SCOPED_TRACE(m);
        if (m <= 305) {
            EXPECT_TRUE(IsMultiple(g, -0.35f / 6.0f, 0, 15)) << g;
        } else if (m <= 312) {
            EXPECT_TRUE(IsMultiple(g, 0.003f, -30, 30)) << g;
        } else if (m <= 318) {
            EXPECT_TRUE(IsMultiple(g, 0.35f / 6.0f, 0, 15)) << g;
        }
        EXPECT_EQ(gm->recessionActive, m <= 318 ? 1 : 0);
        if (m >= 319) {
            EXPECT_TRUE(IsMultiple(g - 0.007f, 0.01f, -13, 13)) << g;  // month > 240: 0.01 x 0.7
        }
    }
    // The start (posted because the start month is this month) and the recovery.
    EXPECT_EQ(events, (std::vector<Entry>{{10, {0, 0, 0}, 301}, {11, {0, 0, 0}, 314}}));
}

TEST_F(WorldEventTurnStepsTest, ANormalMonthsBaseGrowthSlowsWithTheYears) {
    struct Case {
        int month;
        float base;
    };
    for (const Case c : {Case{200, 0.01f}, Case{300, 0.007f}, Case{500, 0.004f}}) {
        std::set<float> seen;
        for (int i = 0; i < 40; ++i) {
            gm->currentMonth = c.month;
            gm->recessionStartMonth = c.month - 10;
            NeutralIndex(c.month);
            WorldEventTurnSteps::Roll(*gm);
            EXPECT_TRUE(IsMultiple(gm->economyGrowth - c.base, 0.01f, -13, 13)) << c.month << " " << gm->economyGrowth;
            seen.insert(gm->economyGrowth);
        }
        EXPECT_GT(seen.size(), 10u) << "the random part varies";
    }
}

TEST_F(WorldEventTurnStepsTest, TheTrendCheckPushesTheIndexBackTowardTheTrendLine) {
    struct Case {
        float indexShare;  // of the trend
        int recession;
        bool positive;     // the growth that must come out
    };
    const int m = 500;
    for (const Case c : {Case{1.2f, 0, false}, Case{0.5f, 0, true}, Case{1.2f, 1, false}, Case{0.5f, 1, false}}) {
        for (int i = 0; i < 30; ++i) {
            gm->currentMonth = m;
            gm->recessionActive = c.recession;
            gm->recessionStartMonth = c.recession ? m : m - 10;
            gm->recessionLength = 6;
            gm->recoveryLength = 7;
            gm->economyHistory[0] = c.indexShare * Trend(m);
            WorldEventTurnSteps::Roll(*gm);
            if (c.positive) {
                EXPECT_GE(gm->economyGrowth, 0.0f);
            } else {
                EXPECT_LE(gm->economyGrowth, 0.0f);
            }
        }
    }
}

TEST_F(WorldEventTurnStepsTest, ARecessionStartsBetween141And220MonthsIntoAGameUnlessAFuelShockRuns) {
    for (int game = 0; game < 12; ++game) {
        gm->recessionActive = 0;
        gm->fuelShockActive = 0;
        gm->recessionStartMonth = -20;  // a new game's first month minus 20
        int started = -1;
        for (int m = 0; m <= 220 && started < 0; ++m) {
            gm->currentMonth = m;
            NeutralIndex(m);
            const auto events = EventsOf(WorldEventTurnSteps::Roll);
            if (gm->recessionActive == 1) {
                started = m;
                EXPECT_EQ(events, (std::vector<Entry>{{10, {0, 0, 0}, m + 1}}));
            } else {
                EXPECT_TRUE(events.empty());
            }
        }
        EXPECT_GE(started, 141);
        EXPECT_LE(started, 220);
        EXPECT_EQ(gm->recessionStartMonth, started);
        EXPECT_GE(gm->recessionLength, 6);
        EXPECT_LE(gm->recessionLength, 10);
        EXPECT_GE(gm->recoveryLength, 7);
        EXPECT_LE(gm->recoveryLength, 11);
    }

    // During a fuel shock even an overdue recession waits.
    gm->recessionActive = 0;
    gm->recessionStartMonth = -20;
    gm->fuelShockActive = 1;
    gm->currentMonth = 400;
    NeutralIndex(400);
    EXPECT_TRUE(EventsOf(WorldEventTurnSteps::Roll).empty());
    EXPECT_EQ(gm->recessionActive, 0);
}

TEST_F(WorldEventTurnStepsTest, ARecessionLengthOfZeroBecomesFive) {
    gm->recessionActive = 1;
    gm->recessionStartMonth = 300;
    gm->recessionLength = 0;
    gm->recoveryLength = 7;
    gm->currentMonth = 304;
    NeutralIndex(304);
    WorldEventTurnSteps::Roll(*gm);
    EXPECT_EQ(gm->recessionLength, 5);
    EXPECT_TRUE(IsMultiple(gm->economyGrowth, -0.35f / 5.0f, 0, 15));
}

// ---- fuel price ----

TEST_F(WorldEventTurnStepsTest, AFuelShockOfThreeMonthsRaisesThePriceThenEndsWithAFallingTrend) {
    gm->fuelShockActive = 1;
    gm->fuelShockStartMonth = 200;
    gm->fuelShockLength = 3;
    gm->fuelPrice = 400.0f;
    std::vector<Entry> events;
    for (int m = 200; m <= 204; ++m) {
        gm->currentMonth = m;
        const float before = gm->fuelPrice;
        for (const Entry& e : EventsOf(WorldEventTurnSteps::UpdateFuelPrice)) events.push_back(e);
        const float trend = gm->fuelPriceTrend;
        SCOPED_TRACE(m);
        if (m <= 202) {
            EXPECT_TRUE(IsMultiple(trend, 0.1f, 7, 13)) << trend;
            EXPECT_EQ(gm->fuelShockActive, 1);
        } else if (m == 203) {
            EXPECT_EQ(trend, -0.5f);
            EXPECT_EQ(gm->fuelShockActive, 0);
        }
        if (m <= 203) {
            // Price x (trend / 12 + 1 + k/100), k from -4 to 5.
            const float ratio = gm->fuelPrice / before;
            EXPECT_GE(ratio, trend / 12.0f + 0.96f - 1e-4f);
            EXPECT_LE(ratio, trend / 12.0f + 1.05f + 1e-4f);
        }
    }
    EXPECT_EQ(events, (std::vector<Entry>{{8, {0, 0, 0}, 201}, {9, {0, 0, 0}, 204}}));
}

TEST_F(WorldEventTurnStepsTest, AFuelShockStartsBetween81And140MonthsIntoAGameUnlessARecessionRuns) {
    for (int game = 0; game < 12; ++game) {
        gm->fuelShockActive = 0;
        gm->recessionActive = 0;
        gm->fuelShockStartMonth = -20;
        gm->fuelPrice = 200.0f;
        gm->fuelPriceTrend = 0.05f;
        int started = -1;
        for (int m = 0; m <= 140 && started < 0; ++m) {
            gm->currentMonth = m;
            const auto events = EventsOf(WorldEventTurnSteps::UpdateFuelPrice);
            if (gm->fuelShockStartMonth == m) {
                started = m;
                EXPECT_EQ(events, (std::vector<Entry>{{8, {0, 0, 0}, m + 1}}));
                EXPECT_EQ(gm->fuelShockActive, 1);
                EXPECT_GE(gm->fuelShockLength, 3);
                EXPECT_LE(gm->fuelShockLength, 7);
            } else {
                EXPECT_TRUE(events.empty());
            }
        }
        EXPECT_GE(started, 81);
        EXPECT_LE(started, 140);
    }

    gm->fuelShockActive = 0;
    gm->fuelShockStartMonth = -20;
    gm->recessionActive = 1;
    gm->currentMonth = 400;
    EXPECT_TRUE(EventsOf(WorldEventTurnSteps::UpdateFuelPrice).empty());
    EXPECT_EQ(gm->fuelShockActive, 0);
}

TEST_F(WorldEventTurnStepsTest, OutsideAShockThePriceTurnsBackIntoItsBand) {
    const int m = 300;
    const float low = m * 0.6f + 200.0f;
    const float high = 1.2f * low;
    for (int i = 0; i < 30; ++i) {
        gm->currentMonth = m;
        gm->fuelShockStartMonth = m - 10;
        gm->fuelPrice = 2.0f * high;
        gm->fuelPriceTrend = 0.1f;
        WorldEventTurnSteps::UpdateFuelPrice(*gm);
        EXPECT_EQ(gm->fuelPriceTrend, -0.1f) << "above the band a rising trend turns";

        gm->fuelPrice = 0.5f * low;
        gm->fuelPriceTrend = -0.1f;
        WorldEventTurnSteps::UpdateFuelPrice(*gm);
        EXPECT_GT(gm->fuelPriceTrend, 0.0f) << "below the band a falling trend turns";
    }
}

TEST_F(WorldEventTurnStepsTest, AShockWhoseEndHasPassedEndsInsteadOfRunningForever) {
    gm->fuelShockActive = 1;
    gm->fuelShockStartMonth = 200;
    gm->fuelShockLength = 3;
    gm->fuelPrice = 400.0f;
    gm->currentMonth = 230;
    EXPECT_EQ(EventsOf(WorldEventTurnSteps::UpdateFuelPrice), (std::vector<Entry>{{9, {0, 0, 0}, 231}}));
    EXPECT_EQ(gm->fuelShockActive, 0);
    EXPECT_EQ(gm->fuelPriceTrend, -0.5f);
}

// ---- seasonal events ----

TEST_F(WorldEventTurnStepsTest, TheSeasonalListsNameDistinctAirportsOfTheWorld) {
    struct Case {
        int kind;
        std::size_t length;
    };
    for (const Case c : {Case{18, 6}, Case{19, 11}, Case{20, 16}}) {
        const auto list = WorldEventTurnSteps::SeasonalAirports(c.kind);
        ASSERT_EQ(list.size(), c.length);
        const std::set<int32_t> distinct(list.begin(), list.end());
        EXPECT_EQ(distinct.size(), c.length);
        for (const int32_t a : list) {
            EXPECT_GE(a, 0);
            EXPECT_LT(a, GameConstants::AirportsInUse);
            EXPECT_FALSE(gm->airports[a].name.empty());
        }
    }
    EXPECT_TRUE(WorldEventTurnSteps::SeasonalAirports(17).empty());
}

TEST_F(WorldEventTurnStepsTest, SeasonalEventsStrikeTwoAirportsOfTheirSeasonsList) {
    struct Case {
        int monthOfYear;  // 0 January
        std::set<int> kinds;
    };
    const std::vector<Case> cases = {
        {0, {20}}, {1, {20}}, {11, {20}}, {6, {18, 19}}, {7, {18, 19}}, {2, {}}, {5, {}}, {8, {}}, {10, {}},
    };
    for (const Case& c : cases) {
        const int m = 240 + c.monthOfYear;
        std::set<int> fired;
        int count = 0;
        for (int i = 0; i < 60; ++i) {
            gm->currentMonth = m;
            gm->seasonalEventTargets = {-1, -1};
            const auto events = EventsOf(WorldEventTurnSteps::UpdateEventTables);
            if (events.empty()) {
                EXPECT_EQ(gm->seasonalEventTargets[0], -1);
                continue;
            }
            ++count;
            ASSERT_EQ(events.size(), 1u);
            const Entry& e = events[0];
            fired.insert(e.kind);
            EXPECT_EQ(e.month, m + 1);
            EXPECT_EQ(e.args, (std::array<int32_t, 3>{gm->seasonalEventTargets[0], gm->seasonalEventTargets[1], 0}));
            const auto list = WorldEventTurnSteps::SeasonalAirports(e.kind);
            EXPECT_NE(std::find(list.begin(), list.end(), e.args[0]), list.end());
            EXPECT_NE(std::find(list.begin(), list.end(), e.args[1]), list.end());
            EXPECT_NE(e.args[0], e.args[1]);
            for (const float v : gm->seasonalEventValues) EXPECT_TRUE(IsMultiple(v, 0.01f, 9, 18)) << v;
        }
        EXPECT_EQ(fired, c.kinds) << "month of year " << c.monthOfYear;
        if (!c.kinds.empty()) {
            // One chance in three each time.
            EXPECT_GT(count, 8);
            EXPECT_LT(count, 35);
        }
    }
}

TEST_F(WorldEventTurnStepsTest, NoSeasonalEventBeforeTheFirstMonth) {
    gm->currentMonth = -1;  // December of 1959
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(EventsOf(WorldEventTurnSteps::UpdateEventTables).empty());
}

}  // namespace
