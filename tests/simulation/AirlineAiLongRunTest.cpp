// Thirty and forty seeded years of whole month turns at each difficulty,
// watching what the rivals do and how many of them last. Too long for the
// sanitized test run: run it by hand with
//   velmora_tests --gtest_also_run_disabled_tests --gtest_filter='*AirlineAiLongRun*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/SimRun.h"

namespace {

class AirlineAiLongRun : public StateTest, public ::testing::WithParamInterface<int> {};

// Running totals over all rivals since the start of a run. The hook adds to them after comparing a
// rival with what it saw at the call before.
struct Seen {
    long long opened = 0, closedInPruningMonths = 0, bought = 0, renewed = 0;
};

// The rivals at one moment of a run, and what they did up to it.
struct Standing {
    int active = 0, solvent = 0, routes = 0, fleet = 0, minRoutes = 0, maxRoutes = 0;
    Seen seen;
    int monthsInBand = 0, months = 0;  // months with the economy index within [0.7 T, T]
};

Standing Stand(const GameManager& gm, const Seen& seen, int inBand, int months) {
    Standing s;
    s.seen = seen;
    s.monthsInBand = inBand;
    s.months = months;
    // Starts above any real route count so that the first active rival replaces it. With no active
    // rival it would stay there, hence the reset to 0 after the loop.
    s.minRoutes = 1 << 30;
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        ++s.active;
        if (gm.companyMoney[c] >= 0) ++s.solvent;
        s.routes += gm.routeCount[c];
        s.fleet += gm.fleetCount[c];
        s.minRoutes = std::min(s.minRoutes, gm.routeCount[c]);
        s.maxRoutes = std::max(s.maxRoutes, gm.routeCount[c]);
    }
    if (s.active == 0) s.minRoutes = 0;
    return s;
}

void Print(int difficulty, uint32_t seed, int year, const Standing& s) {
    const double n = s.active ? s.active : 1;
    std::printf("difficulty %d seed %u %d: %2d of 24 active, %2d solvent; per rival %6.1f routes (%d..%d), %6.1f aircraft; "
                "opened %lld, pruned %lld, bought %lld, renewals %lld; economy in band %d of %d months\n",
                difficulty, seed, year, s.active, s.solvent, s.routes / n, s.minRoutes, s.maxRoutes, s.fleet / n,
                s.seen.opened, s.seen.closedInPruningMonths, s.seen.bought, s.seen.renewed, s.monthsInBand, s.months);
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. Six seeds
// give an even count, so the middle two are averaged: 18, 20, 21, 22, 23, 24 gives 21.5.
double Median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

TEST_P(AirlineAiLongRun, DISABLED_RivalsLastThirtyAndFortyYears) {
    const int difficulty = GetParam();
    // Counted in monthly turns: 30, 40 and 10 years of 12 months.
    constexpr int Years1990 = 360, Years2000 = 480, Year1970 = 120;
    std::vector<int> active1990, active2000;
    for (uint32_t seed = 30; seed <= 35; ++seed) {
        velmora::app::SimOptions options = QuietGame(Years2000, seed, 24, difficulty);

        // Routes are followed by serial, because closing one moves the others to new indexes. Both
        // maps start empty, so the first call counts the routes and aircraft it finds as opened
        // and bought.
        std::map<int, std::set<int32_t>> serials;
        std::map<int, int32_t> lastId;
        Seen seen;
        int inBand = 0, active1970 = 0;
        Standing at1990;
        auto hook = [&](GameManager& gm, int turn) {
            // Looks one month back from the month the hook sees: 122 gives 121 % 12 = 1, and 127
            // gives 126 % 12 = 6.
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
                    // Relies on new aircraft getting higher ids than those before them. One at or
                    // below the highest id seen was counted earlier.
                    if (a.id <= lastId[c]) continue;
                    ++seen.bought;
                    // Bought for delivery now: a renewal (expansion aircraft wait).
                    if (a.deliveryMonths == 0) ++seen.renewed;
                }
                // Updated only after the loop, or several aircraft bought in one turn could hide
                // each other. The maximum keeps the mark from falling when the newest aircraft is
                // sold, and the check avoids index -1 in an empty fleet.
                if (gm.fleetCount[c] > 0) lastId[c] = std::max(lastId[c], gm.fleets[c][gm.fleetCount[c] - 1].id);
            }
            // The trend is a straight line in the month number. At month 100 it is about 2,978, so
            // the band runs from about 2,084 to 2,978.
            const float trend = static_cast<float>(gm.currentMonth) * 1.8928572f + 2788.5f;
            const float index = gm.economyHistory[0];
            if (index >= 0.7f * trend && index <= trend) ++inBand;
            if (turn == Year1970) active1970 = Stand(gm, seen, inBand, turn).active;
            if (turn == Years1990) at1990 = Stand(gm, seen, inBand, turn);
        };
        const SimRun run = RunSimFresh(options, hook);
        ASSERT_EQ(run.status, 0) << run.err;
        const Standing at2000 = Stand(*GameManager::instance(), seen, inBand, Years2000);
        Print(difficulty, seed, 1990, at1990);
        Print(difficulty, seed, 2000, at2000);
        active1990.push_back(at1990.active);
        active2000.push_back(at2000.active);

        EXPECT_GT(at2000.seen.opened, 0);
        EXPECT_GT(at2000.seen.bought, 0);
        EXPECT_GT(at2000.seen.renewed, 0);
        // Difficulty 0 is left out because the easiest rivals do not prune.
        if (difficulty >= 1) {
            EXPECT_GT(at2000.seen.closedInPruningMonths, 0);
        }
        EXPECT_GE(active1970, 22) << "seed " << seed << ": more than 2 rivals out by 1970";
        EXPECT_GE(at1990.active, 6) << "seed " << seed;
        EXPECT_GE(at2000.active, 6) << "seed " << seed;
    }
    // The medians are held to a higher mark than the floor of 6 for a single seed, so one poor run
    // does not decide the result.
    const double wanted = difficulty == 2 ? 18 : difficulty == 1 ? 15 : 10;
    std::printf("difficulty %d: median active rivals %.1f in 1990, %.1f in 2000\n", difficulty, Median(active1990),
                Median(active2000));
    EXPECT_GE(Median(active1990), wanted);
    EXPECT_GE(Median(active2000), wanted);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, AirlineAiLongRun, ::testing::Values(0, 1, 2));

}  // namespace
