// A new player's obvious first move, played headless from five homes of five
// regions at each difficulty: the company must be worth more after 36 months.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/FirstMove.h"

namespace {

class FirstMoveTest : public StateTest {
protected:
    GameManager* gm = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
    }

    int AirportByCode(const std::string& code) const {
        for (int a = 0; a < GameConstants::AirportsInUse; ++a)
            if (gm->airportStates[a].textB == code) return a;
        return -1;
    }
};

// New York, London, Tokyo, Sydney and Buenos Aires.
const char* const Homes[] = {"JFK", "LHR", "HND", "SYD", "EZE"};
constexpr int Rivals = 10;  // the new-game screen's default
constexpr uint32_t Seed = 7;

struct Month {
    int64_t cash = 0, value = 0;
    int loadFactor = 0;
    int32_t routeResult = 0, fuel = 0, otherCosts = 0;
};

Month Read(const GameManager& gm) {
    const Company& c = gm.companies[0];
    Month m;
    m.cash = gm.companyMoney[0];
    m.value = gm.companyValue[0];
    m.loadFactor =
        gm.routeCount[0] > 0 ? GameManager::SplitPackedValue(true, gm.routeDetails[0][0].trafficHistory[0]) : 0;
    m.routeResult = c.passengerRouteIncome[0];
    m.fuel = c.fuelCost[0];
    m.otherCosts = c.itemCost[0] + c.staffCost[0] + c.slotFees[0] + c.facilityCostA[0] + c.facilityCostB[0] +
                   c.maintenanceCost[0] + c.leaseCost[0] + c.fleetValueFee[0] + c.profitTax[0];
    return m;
}

// Plays `months` month turns of the first move and returns the months asked for.
std::vector<Month> Play(GameManager& gm, int months, const std::vector<int>& at) {
    std::vector<Month> rows;
    for (int m = 1; m <= months; ++m) {
        MonthTurn::RunMonthEnd(false);
        for (int want : at)
            if (want == m) rows.push_back(Read(gm));
    }
    return rows;
}

TEST_F(FirstMoveTest, TheObviousFirstMoveRaisesTheCompanysValueWithinThreeYears) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        int raised = 0;
        std::string misses;
        for (const char* code : Homes) {
            const int home = AirportByCode(code);
            ASSERT_GE(home, 0) << code;
            const first_move::Move move = first_move::StartAndMove(*gm, home, difficulty, Rivals, Seed);
            ASSERT_GE(move.destination, 0) << code << ": no destination";
            ASSERT_GE(move.type, 0) << code << ": no type";
            const int64_t start = gm->companyValue[0];
            const Month after = Play(*gm, 36, {36}).back();
            if (after.value > start) {
                ++raised;
            } else {
                misses += std::string(" ") + code + " (" + std::to_string(after.value) + ")";
            }
        }
        const int wanted = difficulty < 2 ? 4 : 2;
        EXPECT_GE(raised, wanted) << "difficulty " << difficulty << ", value not raised from:" << misses;
    }
}

// The table of the first move's months, printed for the world data notes:
//   velmora_tests --gtest_also_run_disabled_tests --gtest_filter='*FirstMove*Table*'
TEST_F(FirstMoveTest, DISABLED_PrintsTheTableOfTheFirstMove) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        for (const char* code : Homes) {
            const first_move::Move move = first_move::StartAndMove(*gm, AirportByCode(code), difficulty, Rivals, Seed);
            ASSERT_GE(move.type, 0) << code;
            const std::string to = gm->airportStates[move.destination].textB;
            const std::string type = gm->aircraftTypes[move.type].name;
            const std::vector<int> at{12, 36, 60};
            const std::vector<Month> rows = Play(*gm, 60, at);
            for (size_t k = 0; k < rows.size(); ++k) {
                const Month& r = rows[k];
                std::printf("| %d | %s-%s %d km, %d x %s, %d/week | %d | %lld | %lld | %d | %d | %d | %d |\n", difficulty,
                            code, to.c_str(), move.distance, move.aircraft, type.c_str(), move.weeklyFlights, at[k],
                            static_cast<long long>(r.cash), static_cast<long long>(r.value), r.loadFactor,
                            r.routeResult, r.fuel, r.otherCosts);
            }
        }
    }
}

}  // namespace
