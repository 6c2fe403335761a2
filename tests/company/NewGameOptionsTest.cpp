/*
 * Checks how the choices of a new game become starting values: cash, months, years and the number
 * of companies. The plain rules are tested on a bare options object, while applying them needs a
 * game state and runs on the state fixture. Applying is all or nothing: it returns an empty string
 * when the choices are written and a text when they are refused. The airport choice is made before
 * the options are applied, so both outcomes must leave it alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "company/NewGameOptions.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

namespace {

using GameConstants::AirportsInUse;

// The tests without a fixture use another suite name because GoogleTest does not allow TEST and
// TEST_F in one suite.
class NewGameOptionsTest : public StateTest {};

TEST(NewGameOptionsRules, StartingCashIs300000And100000AStep) {
    for (const auto& [step, cash] : {std::pair{0, 300000LL}, {1, 400000LL}, {7, 1000000LL}, {20, 2300000LL}})
        EXPECT_EQ(NewGameOptions::StartingCash(step), cash) << step;
}

TEST(NewGameOptionsRules, TheDefaultsAgreeWithThePickersFirstPosition) {
    const NewGameOptions o;
    EXPECT_EQ(o.rivalCount, 10);
    EXPECT_EQ(o.StartMonth(), 0);
    EXPECT_EQ(o.EndMonth(), 840);
    EXPECT_EQ(o.StartYear(), 1960);
    EXPECT_EQ(o.EndYear(), 2030);
}

TEST_F(NewGameOptionsTest, ApplyWritesTheChoicesOrRefusesThemWhole) {
    GameManager& gm = Start();
    // A refused row stops after its applied value; the expected figures stay 0 and are not
    // compared.
    struct Case {
        const char* what;
        NewGameOptions options;
        bool applied;
        int companies = 0, preRun = 0, startMonth = 0, endMonth = 0;
        int64_t cash = 0;
        int startYear = 0, endYear = 0;
    };
    // Starts from the defaults, so a row names only the choices it changes.
    auto with = [](auto change) {
        NewGameOptions o;
        change(o);
        return o;
    };
    // Months count from 1960, so start decade 1 gives month 120 while the end stays at 840.
    // Companies are the rivals plus the player: 12 give 13. In the pre-run row the period is 2010
    // to 2030, and 20 years would use up all of it.
    const Case cases[] = {
        {"untouched", {}, true, 11, 0, 0, 840, 300000, 1960, 2030},
        {"12 rivals from 1970", with([](NewGameOptions& o) { o.rivalCount = 12, o.startDecade = 1; }), true, 13, 0, 120,
         840, 300000, 1970, 2030},
        {"custom: money step 7, 5 years first", with([](NewGameOptions& o) { o.customStart = 1, o.moneyStep = 7, o.preRunYears = 5; }),
         true, 11, 5, 0, 840, 1000000, 1960, 2030},
        {"standard ignores the custom steppers",
         with([](NewGameOptions& o) { o.customStart = 0, o.moneyStep = 7, o.preRunYears = 5; }), true, 11, 0, 0, 840,
         300000, 1960, 2030},
        {"start decade on the end decade", with([](NewGameOptions& o) { o.startDecade = o.endDecade = 3; }), false},
        {"start decade after the end decade", with([](NewGameOptions& o) { o.startDecade = 5, o.endDecade = 2; }), false},
        {"end past the picker", with([](NewGameOptions& o) { o.endDecade = 8; }), false},
        {"pre-run reaching the end", with([](NewGameOptions& o) { o.customStart = 1, o.startDecade = 5, o.endDecade = 7, o.preRunYears = 20; }),
         false},
        {"no rivals", with([](NewGameOptions& o) { o.rivalCount = 0; }), false},
        {"25 rivals", with([](NewGameOptions& o) { o.rivalCount = 25; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh reset, so values written by the case before cannot make it
        // pass.
        ASSERT_TRUE(gm.NewGameReset());
        // The airport filter's choice is already in the world and must hold.
        std::fill(gm.airportFlag.begin(), gm.airportFlag.end(), 0);
        std::fill(gm.airportFlag.begin(), gm.airportFlag.begin() + 150, 1);
        gm.gameSetupC = 150;
        // No row expects 99, so finding it afterwards shows that the count was not written.
        gm.companyCount = 99;
        const std::string refused = NewGameOptions::ApplyNewGameOptions(gm, c.options);
        EXPECT_EQ(refused.empty(), c.applied) << refused;
        EXPECT_EQ(std::count(gm.airportFlag.begin(), gm.airportFlag.end(), 1), 150);
        EXPECT_EQ(gm.gameSetupC, 150);
        if (!c.applied) {
            EXPECT_EQ(gm.companyCount, 99) << "nothing of a refused choice is written";
            continue;
        }
        EXPECT_EQ(gm.firstRivalIndex, 1);
        EXPECT_EQ(gm.rivalCount, c.companies - 1);
        EXPECT_EQ(gm.companyCount, c.companies);
        EXPECT_EQ(gm.preRunYears, c.preRun);
        EXPECT_EQ(gm.startMonth, c.startMonth);
        EXPECT_EQ(gm.currentMonth, c.startMonth);
        EXPECT_EQ(gm.endMonth, c.endMonth);
        EXPECT_EQ(gm.companyMoney[0], c.cash);
        EXPECT_EQ(gm.companyValue[0], c.cash);
        EXPECT_EQ(gm.periodStartYear, c.startYear);
        EXPECT_EQ(gm.periodEndYear, c.endYear);
    }
}

TEST(NewGameOptionsRules, ThePreRunEndsBeforeThePeriodDoes) {
    NewGameOptions o;
    EXPECT_EQ(o.PreRunLimit(), NewGameOptions::MaxPreRunYears);
    o.startDecade = 5, o.endDecade = 7;
    // Decades 5 to 7 span 20 years and one must remain to play, which leaves 19. With start decade
    // 6 the span is 10 and the limit 9.
    EXPECT_EQ(o.PreRunLimit(), 19);
    o.startDecade = 6;
    EXPECT_EQ(o.PreRunLimit(), 9);
}

}  // namespace
