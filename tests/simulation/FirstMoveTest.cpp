// A new player's obvious first move, played headless as the screens let a new
// player play it, from the six busiest homes a player picks in 1960, at each
// difficulty, over two rival counts and several seeds: the company must be
// worth more after 36 months in most starts.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/FirstMove.h"
#include "support/FirstMoveFixture.h"

namespace {

// New York, Chicago, London, Los Angeles, Tokyo and Sydney.
const char* const Homes[] = {"JFK", "ORD", "LHR", "LAX", "HND", "SYD"};
const int RivalCounts[] = {10, 24};
constexpr int Months = 36;

struct Start {
    first_move::Move move;
    int64_t value = 0;  // after 36 months
    int loadFactor = 0;
    int64_t routeIncome = 0, fuel = 0;
    int64_t airportCharges = 0, standing = 0, maintenance = 0, depreciation = 0;  // of the 36th month
};

class FirstMoveTest : public FirstMoveFixture {
protected:
    ::Start Play(const char* home, int difficulty, int rivals, uint32_t seed) {
        ::Start s;
        s.move = first_move::StartAndMove(*gm, AirportByCode(home), difficulty, rivals, seed);
        if (s.move.destination < 0) return s;
        for (int m = s.move.monthsToDeliver; m < Months; ++m) MonthTurn::RunMonthEnd(false);
        s.value = gm->companyValue[0];
        s.loadFactor = GameManager::SplitPackedValue(true, gm->routeDetails[0][0].trafficHistory[0]);
        s.routeIncome = gm->companies[0].passengerRouteIncome[0];
        const Company& c = gm->companies[0];
        s.fuel = c.fuelCost[0];
        s.airportCharges = int64_t{c.slotFees[0]} + c.facilityCostA[0] + c.facilityCostB[0];
        s.standing = int64_t{c.staffCost[0]} + c.itemCost[0];
        s.maintenance = c.maintenanceCost[0];
        s.depreciation = c.depreciation[0];
        return s;
    }

    // The share of starts, in percent, whose value rose, per difficulty and home.
    void CountRaised(uint32_t firstSeed, uint32_t lastSeed, bool print) {
        for (int difficulty = 0; difficulty <= 2; ++difficulty) {
            for (const char* home : Homes) {
                int raised = 0, starts = 0;
                std::string misses;
                for (const int rivals : RivalCounts)
                    for (uint32_t seed = firstSeed; seed <= lastSeed; ++seed) {
                        const ::Start s = Play(home, difficulty, rivals, seed);
                        ASSERT_GE(s.move.destination, 0) << home << ": no destination";
                        ++starts;
                        if (s.value > s.move.startValue)
                            ++raised;
                        else
                            misses += fmt::format(" {}/{}", rivals, seed);
                        if (print)
                            std::printf("| %d | %d | %u | %s-%s | %d km | %d x %s | %d of %d/week | %lld | %d %% | "
                                        "%lld | %lld | %lld | %lld | %lld | %lld |\n",
                                        difficulty, rivals, seed, home,
                                        gm->airportStates[s.move.destination].textB.c_str(), s.move.distance,
                                        s.move.aircraft, gm->aircraftTypes[s.move.type].name.c_str(),
                                        s.move.weeklyFlights, s.move.aircraftFlights, static_cast<long long>(s.value),
                                        s.loadFactor, static_cast<long long>(s.routeIncome),
                                        static_cast<long long>(s.fuel), static_cast<long long>(s.airportCharges),
                                        static_cast<long long>(s.standing), static_cast<long long>(s.maintenance),
                                        static_cast<long long>(s.depreciation));
                    }
                const int wanted = difficulty < 2 ? 80 : 60;
                EXPECT_GE(raised * 100, wanted * starts)
                    << "difficulty " << difficulty << " from " << home << ": value not raised (rivals/seed):" << misses;
            }
        }
    }
};

TEST_F(FirstMoveTest, TheObviousFirstMoveRaisesTheCompanysValueWithinThreeYears) { CountRaised(11, 13, false); }

TEST_F(FirstMoveTest, FromNewYorkTheFirstMoveFliesToChicago) {
    const first_move::Move move = first_move::StartAndMove(*gm, AirportByCode("JFK"), 0, 10, 11);
    ASSERT_GE(move.destination, 0);
    EXPECT_EQ(gm->airports[move.destination].name.find("Chicago"), 0u) << gm->airports[move.destination].name;
}

// The table of every start, printed for the closing notes:
//   velmora_tests --gtest_also_run_disabled_tests --gtest_filter='*FirstMove*Table*'
TEST_F(FirstMoveTest, DISABLED_PrintsTheTableOfTheFirstMove) {
    std::printf("| difficulty | rivals | seed | route | distance | aircraft | flights of possible | value at 36 | load "
                "| route income | fuel | airport charges | staff and items | maintenance | depreciation |\n");
    CountRaised(11, 20, true);
}

}  // namespace
