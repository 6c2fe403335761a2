// The new-game setup on the real world data, and the pre-run of a custom start.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimRunner.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "simulation/MonthTurn.h"
#include "simulation/NewGameSetup.h"
#include "simulation/WorldDigest.h"
#include "state/GameConstants.h"
#include "state/StateTest.h"

using namespace GameConstants;

namespace {

class NewGameSetupTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Random::SeedForTests(11);
        gm = &Start();
    }
    GameManager* gm = nullptr;
};

TEST_F(NewGameSetupTest, AStandardStartGivesEveryRivalItsMoneyHomeNameLogoAndLivery) {
    NewGameChoices choices;
    choices.rivals = 5;
    choices.difficulty = 1;
    ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
    ASSERT_EQ(gm->companyCount, 6);
    EXPECT_TRUE(gm->tutorialActive);
    // Every airport is in play, and the rivals' destination searches count them.
    EXPECT_EQ(std::count(gm->airportFlag.begin(), gm->airportFlag.end(), 1), AirportsInUse);
    EXPECT_EQ(gm->gameSetupC, AirportsInUse);

    EXPECT_EQ(gm->companyMoney[0], 300000);
    EXPECT_EQ(gm->companyValue[0], 300000);
    EXPECT_EQ(gm->companyFloatA[0], 30.0f);
    EXPECT_EQ(gm->companyRegionFloat[0][5], 20.0f);
    std::set<int> homes{gm->companyHomeAirport[0]}, logos;
    std::set<std::string> names;
    for (int c = 1; c < 6; ++c) {
        const int64_t money = gm->companyMoney[c];
        EXPECT_TRUE(money >= 600000 && money <= 680000 && money % 10000 == 0) << money;
        EXPECT_EQ(gm->companyValue[c], money);
        EXPECT_EQ(gm->companyFloatA[c], 20.0f);
        EXPECT_EQ(gm->companyRegionFloat[c][0], 10.0f);
        const int home = gm->companyHomeAirport[c];
        homes.insert(home);
        EXPECT_EQ(gm->airports[home].state, 1);
        EXPECT_GE(gm->airports[home].demandAScaled + gm->airports[home].demandBScaled, 500.0f);
        names.insert(gm->companyNames[c]);
        EXPECT_NE(std::find(gm->textListB.begin(), gm->textListB.end(), gm->companyNames[c]), gm->textListB.end());
        logos.insert(gm->companyLogo[c]);
        EXPECT_TRUE(gm->companyLogo[c] >= 0 && gm->companyLogo[c] < 200);
        for (const auto& colour : gm->companyClassTable[c])
            for (int32_t channel : colour) EXPECT_TRUE(channel >= 0 && channel <= 254);
    }
    EXPECT_EQ(homes.size(), 6u);
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(logos.size(), 5u);

    for (int c = 0; c < 6; ++c) {
        const Company& company = gm->companies[c];
        EXPECT_EQ(company.valueHistory[1], gm->companyValue[c]);
        EXPECT_EQ(company.monthEndCash[1], gm->companyMoney[c]);
        const CompanyAirport& cell = gm->companyAirports[c][gm->companyHomeAirport[c]];
        EXPECT_EQ(cell.slots, 20);
        EXPECT_EQ(cell.facilityA, 1);
        EXPECT_EQ(cell.facilityB, 1);
        EXPECT_EQ(company.level, 1);
        EXPECT_EQ(company.previousRanks, company.ranks);
        // The player is worth least; every rival has more money.
        if (c == 0) {
            EXPECT_EQ(company.ranks[0], 6);
        }
    }
    EXPECT_EQ(gm->companies[0].sceneVisits, 1);
    EXPECT_EQ(gm->fuelPrice, 260.0f);
    EXPECT_EQ(gm->fuelShockStartMonth, -20);
}

TEST_F(NewGameSetupTest, ACustomStartKeepsThePlayersMoneyAndGivesEveryRival300000) {
    NewGameChoices choices;
    choices.rivals = 3;
    choices.difficulty = 2;
    choices.customStart = true;
    choices.money = 900000;
    choices.startYear = 1975;
    ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
    EXPECT_EQ(gm->companyMoney[0], 900000);
    EXPECT_EQ(gm->companyValue[0], 900000);
    EXPECT_EQ(gm->companyFloatA[0], 20.0f);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(gm->companyMoney[c], 300000);
    EXPECT_EQ(gm->startMonth, 15 * 12);
    EXPECT_EQ(gm->currentMonth, 15 * 12);
    EXPECT_EQ(gm->fuelPrice, 180 * 0.6f + 260.0f);
}

TEST_F(NewGameSetupTest, TwentyFourRivalsGetTheTwentyFourNames) {
    NewGameChoices choices;
    choices.rivals = 24;
    ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
    const std::set<std::string> names(gm->companyNames.begin() + 1, gm->companyNames.begin() + 25);
    EXPECT_EQ(names, std::set<std::string>(gm->textListB.begin(), gm->textListB.end()));
}

TEST_F(NewGameSetupTest, TheWorldGrowsFrom1960ToTheStartMonth) {
    struct Case {
        int month, openings, scalings;
        float factor;
    };
    for (const Case k : {Case{0, 0, 0, 1.0f}, Case{1, 1, 1, 1.0f + 1.0f / 120.0f * 0.09f}, Case{30, 10, 3, 0},
                         Case{600, 200, 60, 1.4f}}) {
        ASSERT_TRUE(gm->NewGameReset());
        NewGameSetup::PutEveryAirportInPlay(*gm);
        NewGameSetup::ApplyChoices(*gm, NewGameChoices{});
        gm->currentMonth = k.month;
        // Only airports in play open: one closed airport is left out of play,
        // and the empty slot after the last airport never takes part.
        const int left = static_cast<int>(
            std::find_if(gm->airports.begin(), gm->airports.end(), [](const Airport& a) { return a.state == 0; }) -
            gm->airports.begin());
        ASSERT_LT(left, AirportsInUse);
        gm->airportFlag[left] = 0;
        auto closed = [&] {
            long n = 0;
            for (int a = 0; a < AirportSlots; ++a) n += gm->airportFlag[a] == 1 && gm->airports[a].state == 0;
            return n;
        };
        auto small = [&] {
            return std::count_if(gm->airports.begin(), gm->airports.end(),
                                 [](const Airport& a) { return a.scale < 1.0f; });
        };
        const auto closedBefore = closed();
        const auto smallBefore = small();
        const float demandBefore = gm->airports[0].demandA;
        NewGameSetup::Run(*gm);
        EXPECT_EQ(closedBefore - closed(), std::min<long>(k.openings, closedBefore)) << k.month;
        EXPECT_EQ(gm->airports[left].state, 0) << k.month;
        EXPECT_EQ(gm->airports[AirportSlots - 1].state, 0) << k.month;
        EXPECT_EQ(smallBefore - small(), std::min<long>(k.scalings, smallBefore)) << k.month;
        if (k.factor > 0) {
            EXPECT_EQ(gm->airports[0].demandA, demandBefore * k.factor) << k.month;
        }
        EXPECT_EQ(gm->airports[0].demandAScaled, gm->airports[0].demandA * gm->airports[0].scale) << k.month;
    }
}

// The economy cycle turns growth around above its trend line and below 0.7 of
// it; the world data must start every game inside that band, or the first
// years of play go to forcing demand back into it.
TEST_F(NewGameSetupTest, EveryStartDecadeBeginsWithTheEconomyIndexInsideTheTrendBand) {
    for (const uint32_t seed : {11u, 12u, 13u}) {
        for (const int year : {1960, 1970, 1980, 1990, 2000, 2010}) {
            engine::Random::SeedForTests(seed);
            NewGameChoices choices;
            choices.startYear = year;
            ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
            const float trend = static_cast<float>(gm->currentMonth) * 1.8928572f + 2788.5f;
            EXPECT_GE(gm->economyHistory[0], 0.7f * trend) << year << " seed " << seed;
            EXPECT_LE(gm->economyHistory[0], trend) << year << " seed " << seed;
        }
    }
}

TEST_F(NewGameSetupTest, AirportsStartWithTheirLevelsCapacityAndPricesAndOwnersKeepCappedPrices) {
    ASSERT_TRUE(gm->NewGameReset());
    NewGameSetup::PutEveryAirportInPlay(*gm);
    NewGameSetup::ApplyChoices(*gm, NewGameChoices{});
    auto airport = [&](int a, int level, int owner) -> AirportState& {
        AirportState& s = gm->airportStates[a];
        s.level = level;
        s.owner = owner;
        s.capacity = s.sizeTier = -9;
        s.slotFee = 100, s.facilityBPrice = 200, s.facilityAPrice = 300, s.facilityCPrice = 900, s.facilityEPrice = 99;
        s.lastUpgradeMonth = 55;
        return s;
    };
    const AirportState& topFree = airport(0, 7, 0);
    const AirportState& topOwned = airport(1, 7, 3);
    const AirportState& special = airport(2, -1, 1);
    const AirportState& small = airport(3, 2, 0);
    const AirportState& unflagged = airport(4, 2, 0);
    const AirportState& specialFree = airport(5, -2, 0);
    gm->airportFlag[4] = 0;
    NewGameSetup::Run(*gm);

    struct Expected {
        const AirportState* s;
        int capacity, tier, slotFee, b, a, c, e, d, maintenance, upgraded;
    };
    const std::vector<Expected> expected = {
        {&topFree, 2600, 3, 8, 104, 72, 432, 67, 82, 345, 0},
        {&topOwned, 2600, 3, 8, 104, 72, 432, 67, 82, 345, 55},
        {&special, -9, -9, 5, 65, 45, 360, 45, 68, 292, 55},
        {&small, 700, 2, 4, 52, 36, 336, 37, 74, 315, 0},
        {&specialFree, -9, -9, 5, 65, 45, 360, 45, 66, 285, 0},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& x = expected[i];
        const AirportState& s = *x.s;
        EXPECT_EQ(
            (std::vector<int>{s.capacity, s.sizeTier, s.slotFee, s.facilityBPrice, s.facilityAPrice, s.facilityCPrice,
                              s.facilityEPrice, s.facilityDPrice, s.maintenanceBasePrice, s.lastUpgradeMonth}),
            (std::vector<int>{x.capacity, x.tier, x.slotFee, x.b, x.a, x.c, x.e, x.d, x.maintenance, x.upgraded}))
            << i;
    }
    EXPECT_EQ(unflagged.capacity, -9);
    EXPECT_EQ(unflagged.slotFee, 100);
}

TEST_F(NewGameSetupTest, ThePreRunPlaysWholeMonthsWithoutThePlayersAccountsAsMonthByMonthTurnsDo) {
    NewGameChoices choices;
    choices.rivals = 4;
    choices.customStart = true;
    choices.money = 2'000'000;
    choices.startYear = 1970;
    choices.preRunYears = 2;

    engine::Random::SeedForTests(11);
    ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
    const Company before = gm->companies[0];
    int months = 0;
    while (NewGameSetup::PreRunMonth(*gm)) ++months;
    EXPECT_EQ(months, 24);
    EXPECT_EQ(gm->currentMonth, 10 * 12 + 24);
    EXPECT_FALSE(NewGameSetup::PreRunDue(*gm));
    EXPECT_EQ(gm->companyMoney[0], 2'000'000);
    for (auto line : Company::pairLines) EXPECT_EQ(gm->companies[0].*line, before.*line);
    const uint64_t preRun = WorldDigest(*gm);

    // The same game with its month turns called one by one.
    engine::Random::SeedForTests(11);
    ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
    for (int m = 0; m < 24; ++m) MonthTurn::RunMonthEnd(true);
    EXPECT_EQ(WorldDigest(*gm), preRun);

    // Without pre-run years nothing is played.
    choices.preRunYears = 0;
    ASSERT_TRUE(NewGameSetup::Start(*gm, choices));
    EXPECT_FALSE(NewGameSetup::PreRunMonth(*gm));
    EXPECT_EQ(gm->currentMonth, 120);
}

TEST_F(NewGameSetupTest, TheHeadlessRunnerStartsThroughTheSetupAndRepeatsForTheSameSeed) {
    velmora::app::SimOptions options;
    options.months = 3;
    options.check = true;
    options.game.rivals = 6;
    options.game.difficulty = 1;
    options.game.customStart = true;
    options.game.money = 700000;
    options.game.preRunYears = 1;
    auto run = [&](uint32_t seed, std::string* digestOut = nullptr) {
        options.seed = seed;
        engine::Runtime::ResetForTests();
        GameManager::ResetStaticsForTests();
        std::ostringstream out, err;
        EXPECT_EQ(velmora::app::RunSim(options, out, err), 0) << err.str();
        if (digestOut) *digestOut = FormatDigest(WorldDigest(*GameManager::instance()));
        return out.str();
    };
    std::string digest;
    const std::string first = run(5, &digest);
    EXPECT_NE(first.find("digest: " + digest), std::string::npos) << first;
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
    // The setup's choices landed.
    const GameManager& world = *GameManager::instance();
    EXPECT_EQ(world.companyCount, 7);
    EXPECT_EQ(world.scenarioChoice, 1);
    EXPECT_EQ(world.customStart, 1);
    EXPECT_EQ(world.startMonth + 12, world.currentMonth - 3);
}

}  // namespace
