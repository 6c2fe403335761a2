// Ten years of three standard games with 24 rivals, each ending in a digest
// written down here. Any change of the simulated results changes a digest.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/SimRunner.h"
#include "state/StateTest.h"
#include "support/SimRun.h"

namespace {

struct Golden {
    uint32_t seed;
    int difficulty;
    const char* digest;  // the world after 120 month turns
};

// One line per game. When a change of the simulated results is deliberate,
// put the digest the failure prints here, in a commit that says why the
// results changed.
constexpr Golden Goldens[] = {
    {1, 0, "6488afe99a108662"},
    {2, 1, "93edee637bfa74ee"},
    {3, 2, "6df797bf92e37fe2"},
};

class GoldenDigestTest : public StateTest {};

TEST_F(GoldenDigestTest, TenYearsOfEachGameEndInTheDigestWrittenDown) {
    for (const Golden& g : Goldens) {
        velmora::app::SimOptions options;
        options.months = 120;
        options.seed = g.seed;
        options.report = velmora::app::SimReport::None;
        options.check = true;
        options.game.rivals = 24;
        options.game.difficulty = g.difficulty;
        const SimRun run = RunSimFresh(options);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::size_t at = run.out.rfind("digest: ");
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string digest = run.out.substr(at + 8, 16);
        EXPECT_EQ(digest, g.digest)
            << "seed " << g.seed << ", difficulty " << g.difficulty << ": the game now ends with digest " << digest
            << ".\nThe simulated results changed. If that is deliberate, write the new digest into this seed's line "
               "of Goldens in GoldenDigestTest.cpp, in a commit that says why the results changed.";
    }
}

}  // namespace
