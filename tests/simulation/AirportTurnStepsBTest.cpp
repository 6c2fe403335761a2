#include "simulation/AirportTurnStepsB.h"
#include "WorldStepsTest.h"

namespace {

using GameConstants::AirportSlots;

using AirportTurnStepsBTest = WorldStepsTest;

TEST_F(AirportTurnStepsBTest, DemandDriftsWithTheEconomyAndStopsAt999) {
    struct Case {
        float demand;
        float growth;
        float lo, hi;  // the range of the new demand
    };
    for (const Case c : {Case{100.0f, 0.12f, 100.0f, 102.0f}, Case{500.0f, -0.24f, 485.0f, 495.0f},
                         Case{999.0f, 1.2f, 999.0f, 999.0f}, Case{990.0f, 0.12f, 990.0f, 999.0f}}) {
        for (Airport& airport : gm->airports) {
            airport.demandA = c.demand;
            airport.demandB = c.demand;
        }
        gm->economyGrowth = c.growth;
        AirportTurnStepsB::EconomyEvents(*gm);
        bool varied = false;
        for (const Airport& airport : gm->airports) {
            EXPECT_GE(airport.demandA, c.lo - 1e-3f);
            EXPECT_LE(airport.demandA, c.hi + 1e-3f);
            EXPECT_GE(airport.demandB, c.lo - 1e-3f);
            EXPECT_LE(airport.demandB, c.hi + 1e-3f);
            varied = varied || airport.demandA != gm->airports[0].demandA;
        }
        EXPECT_EQ(varied, c.lo != c.hi) << c.demand;
    }
}

TEST_F(AirportTurnStepsBTest, AGrowingAirportReachesFullScaleAndScaledDemandsAreExactProducts) {
    for (Airport& airport : gm->airports) {
        airport.growing = 0;
        airport.scale = 0.95f;  // too large to start growing
    }
    Airport& near = gm->airports[40];
    near.growing = 1;
    near.scale = 0.995f;
    Airport& half = gm->airports[41];
    half.growing = 1;
    half.scale = 0.5f;
    half.demandA = 123.4f;
    half.demandB = 77.7f;
    gm->economyGrowth = 0.0f;

    AirportTurnStepsB::EconomyEvents(*gm);
    EXPECT_EQ(near.scale, 1.0f);
    EXPECT_EQ(near.growing, 0);
    EXPECT_EQ(half.growing, 1);
    EXPECT_GE(half.scale, 0.5f + 6 * 0.002f - 1e-6f);
    EXPECT_LE(half.scale, 0.5f + 14 * 0.002f + 1e-6f);
    for (const Airport& airport : gm->airports) {
        EXPECT_EQ(airport.demandAScaled, airport.demandA * airport.scale);
        EXPECT_EQ(airport.demandBScaled, airport.demandB * airport.scale);
    }
}

TEST_F(AirportTurnStepsBTest, GrowthStartsOnlyAtASmallOpenAirportOfThisGame) {
    for (int a = 0; a < AirportSlots; ++a) {
        Airport& airport = gm->airports[a];
        airport.growing = 0;
        airport.state = 1;
        airport.scale = 0.5f;
        gm->airportFlag[a] = 0;  // not in this game
    }
    gm->airportFlag[300] = 1;  // the one candidate
    gm->airportFlag[301] = 1;
    gm->airports[301].state = 0;  // not open
    gm->airportFlag[302] = 1;
    gm->airports[302].scale = 0.9f;  // large enough already
    gm->currentMonth = 77;

    int started = 0;
    for (int i = 0; i < 60; ++i) {
        gm->airports[300].growing = 0;
        const auto events = EventsOf(AirportTurnStepsB::EconomyEvents);
        gm->airports[300].scale = 0.5f;
        if (gm->airports[300].growing == 1) {
            ++started;
            EXPECT_EQ(events, (std::vector<Entry>{{12, {300, 0, 0}, 78}}));
        } else {
            EXPECT_TRUE(events.empty());
        }
        for (int a = 0; a < AirportSlots; ++a)
            if (a != 300) {
                ASSERT_EQ(gm->airports[a].growing, 0) << a;
            }
    }
    // One month in five.
    EXPECT_GT(started, 4);
    EXPECT_LT(started, 25);
}

TEST_F(AirportTurnStepsBTest, AnAirportOfThisGameOpensAndNothingChangesOnceAllAreOpen) {
    for (Airport& airport : gm->airports) airport.state = 1;
    gm->airports[200].state = 0;
    gm->airports[486].state = 0;  // not in this game (slot 486 is never flagged)
    gm->currentMonth = 130;

    int opened = 0;
    for (int i = 0; i < 80; ++i) {
        const auto events = EventsOf(AirportTurnStepsB::AirportValueEvents);
        if (!events.empty()) {
            ++opened;
            EXPECT_EQ(events, (std::vector<Entry>{{13, {200, 0, 0}, 131}}));
        }
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(gm->airports[200].state, 1);
    EXPECT_EQ(gm->airports[486].state, 0);
}

TEST_F(AirportTurnStepsBTest, AScheduledEventIsAnnouncedEightMonthsAhead) {
    for (WorldEvent& e : gm->worldEvents) e = WorldEvent{-1, 0, 0, 0};
    gm->worldEvents[0] = {50, 2, 120, 3};
    gm->worldEvents[1] = {51, 1, 120, 2};   // its airport has not opened
    gm->worldEvents[2] = {52, 4, 120, 1};   // its airport is not in this game
    gm->worldEvents[3] = {53, 0, 120, 1};   // an unused entry
    gm->worldEvents[4] = {600, 3, 120, 1};  // no such airport
    gm->worldEvents[5] = {54, 5, 121, 6};
    gm->worldEvents[6] = {55, 4, 120, 2};
    for (int a = 50; a <= 55; ++a) gm->airports[a].state = 1;
    gm->airports[51].state = 0;
    gm->airportFlag[52] = 0;

    for (int m = 110; m <= 114; ++m) {
        gm->currentMonth = m;  // the month just reached
        const auto events = EventsOf(AirportTurnStepsB::WorldEventNotices);
        if (m == 112) {
            EXPECT_EQ(events, (std::vector<Entry>{{5, {50, 120, 3}, 113}, {7, {55, 120, 2}, 113}}));
        } else if (m == 113) {
            EXPECT_EQ(events, (std::vector<Entry>{{8, {54, 121, 6}, 114}}));
        } else {
            EXPECT_TRUE(events.empty()) << m;
        }
    }
}

}  // namespace
