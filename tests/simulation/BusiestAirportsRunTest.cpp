// The busiest airports by scaled demand of a game played headless from 1960 to
// 1990 and to 2020 (24 rivals, difficulty 1, seed 1), beside the real busiest
// of 2019. Sixty years of month turns: run it by hand with
//   velmora_tests --gtest_also_run_disabled_tests --gtest_filter='*BusiestAirportsRun*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/SimRun.h"

namespace {

class BusiestAirportsRun : public StateTest {};

// The 30 busiest airports of 2019, from the world data's fact table.
std::set<std::string> Busiest2019() {
    // If the file cannot be opened the loop never runs and the set comes back empty, which the
    // caller's size check catches.
    std::ifstream in(std::string(VELMORA_TEST_FIXTURES) + "/../../tools/worlddata/airport_traffic.tsv");
    std::vector<std::pair<double, std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        std::string code;
        double passengers = 0;
        // Only the first two fields of a row are read; the rest of the line is ignored.
        f >> code >> passengers;
        rows.emplace_back(passengers, code);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::set<std::string> codes;
    for (size_t i = 0; i < rows.size() && i < 30; ++i) codes.insert(rows[i].second);
    return codes;
}

std::vector<int> Busiest(const GameManager& gm, int n) {
    std::vector<int> open;
    // Only airports in state 1 compete. The stable sort leaves equal demands in index order, so a
    // run prints the same list each time.
    for (int a = 0; a < GameConstants::AirportsInUse; ++a)
        if (gm.airports[a].state == 1) open.push_back(a);
    auto demand = [&](int a) { return gm.airports[a].demandAScaled + gm.airports[a].demandBScaled; };
    std::stable_sort(open.begin(), open.end(), [&](int x, int y) { return demand(x) > demand(y); });
    // Taking the smaller size means the list is cut but never padded with index 0 when fewer than
    // n airports are open.
    open.resize(std::min<size_t>(open.size(), static_cast<size_t>(n)));
    return open;
}

TEST_F(BusiestAirportsRun, DISABLED_TwentyOfThe2020GameAreMostlyTheBusiestOf2019) {
    // Read before the game starts, so a bad fact table fails at once and not after the long run.
    const std::set<std::string> real = Busiest2019();
    ASSERT_EQ(real.size(), 30u);
    // One turn is a month: 720 turns make the sixty years from 1960, and turn 360 closes the first
    // thirty.
    velmora::app::SimOptions options = QuietGame(720, 1, 24, 1);
    int matching2020 = 0;
    auto print = [&](GameManager& gm, int year) {
        int matching = 0;
        std::printf("%d:", year);
        for (int a : Busiest(gm, 20)) {
            const std::string& code = gm.airportStates[a].textB;
            const bool hit = real.count(code) > 0;
            matching += hit;
            std::printf(" %s%s", code.c_str(), hit ? "*" : "");
        }
        std::printf("  (%d of 20 among the busiest of 2019)\n", matching);
        return matching;
    };
    auto hook = [&](GameManager& gm, int turn) {
        if (turn == 1) print(gm, 1960);
        if (turn == 360) print(gm, 1990);
        if (turn == 720) matching2020 = print(gm, 2020);
    };
    // The hook fills matching2020 during this call. If turn 720 is never reached it stays 0 and
    // the last check fails.
    const SimRun run = RunSimFresh(options, hook);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GE(matching2020, 12);
}

}  // namespace
