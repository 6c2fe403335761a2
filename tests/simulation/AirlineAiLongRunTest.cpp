// Thirty seeded years of whole month turns at each difficulty, watching what
// the rivals do. Too long for the sanitized test run: run it by hand with
//   velmora_tests --gtest_also_run_disabled_tests --gtest_filter='AirlineAiLongRun*'
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "app/SimRunner.h"
#include "engine/Runtime.h"
#include "state/StateTest.h"

namespace {

class AirlineAiLongRun : public StateTest, public ::testing::WithParamInterface<int> {};

struct Seen {
    int64_t opened = 0, closedInPruningMonths = 0, bought = 0, renewed = 0;
};

TEST_P(AirlineAiLongRun, DISABLED_RivalsOpenBuyRenewAndPrune) {
    const int difficulty = GetParam();
    velmora::app::SimOptions options;
    options.months = 360;
    options.seed = 30 + static_cast<uint32_t>(difficulty);
    options.report = velmora::app::SimReport::None;
    options.game.rivals = 24;
    options.game.difficulty = difficulty;

    std::map<int, std::set<int32_t>> serials;
    std::map<int, int32_t> lastId;
    Seen seen;
    auto hook = [&](GameManager& gm, int) {
        const bool pruningMonth = (gm.currentMonth - 1) % 12 == 1 || (gm.currentMonth - 1) % 12 == 6;
        for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
            std::set<int32_t> now;
            for (int j = 0; j < gm.routeCount[c]; ++j) now.insert(gm.routes[c][j].serial);
            for (int32_t s : now)
                if (!serials[c].count(s)) ++seen.opened;
            if (pruningMonth)
                for (int32_t s : serials[c])
                    if (!now.count(s)) ++seen.closedInPruningMonths;
            serials[c] = std::move(now);
            for (int i = 0; i < gm.fleetCount[c]; ++i) {
                const Aircraft& a = gm.fleets[c][i];
                if (a.id <= lastId[c]) continue;
                ++seen.bought;
                // Bought for delivery now: a renewal (expansion aircraft wait).
                if (a.deliveryMonths == 0) ++seen.renewed;
            }
            if (gm.fleetCount[c] > 0) lastId[c] = std::max(lastId[c], gm.fleets[c][gm.fleetCount[c] - 1].id);
        }
    };
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    std::ostringstream out, err;
    ASSERT_EQ(velmora::app::RunSim(options, out, err, hook), 0) << err.str();

    const GameManager& gm = *GameManager::instance();
    int solvent = 0, active = 0, routes = 0, fleet = 0, minRoutes = 1 << 30, maxRoutes = 0;
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        ++active;
        if (gm.companyMoney[c] >= 0) ++solvent;
        routes += gm.routeCount[c];
        fleet += gm.fleetCount[c];
        minRoutes = std::min(minRoutes, gm.routeCount[c]);
        maxRoutes = std::max(maxRoutes, gm.routeCount[c]);
    }
    std::printf("difficulty %d: %d of 24 rivals active, %d with cash >= 0; per active rival %.1f routes (%d..%d), "
                "%.1f aircraft; over the run %lld routes opened, %lld closed in pruning months, %lld aircraft bought, "
                "%lld of them renewals\n",
                difficulty, active, solvent, active ? double(routes) / active : 0.0, active ? minRoutes : 0, maxRoutes,
                active ? double(fleet) / active : 0.0, static_cast<long long>(seen.opened),
                static_cast<long long>(seen.closedInPruningMonths), static_cast<long long>(seen.bought),
                static_cast<long long>(seen.renewed));
    EXPECT_GT(seen.opened, 0);
    EXPECT_GT(seen.bought, 0);
    EXPECT_GT(seen.renewed, 0);
    if (difficulty >= 1) {
        EXPECT_GT(seen.closedInPruningMonths, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, AirlineAiLongRun, ::testing::Values(0, 1, 2));

}  // namespace
