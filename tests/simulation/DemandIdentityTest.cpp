#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "simulation/DemandTurnStep.h"
#include "simulation/LiteralDemand.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/GrownWorld.h"

namespace {

using Counts = std::vector<std::array<int32_t, 3>>;

class DemandIdentityTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        grown_world::Grow(*gm);
        ASSERT_GT(grown_world::RouteTotal(*gm), 10'000);
    }

    // Every route position of every company, so that a count written where it
    // should not be shows too.
    Counts Passengers() const {
        Counts counts;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c)
            for (const Route& route : gm->routes[c]) counts.push_back(route.passengers);
        return counts;
    }
    void SetPassengers(const Counts& counts) {
        std::size_t i = 0;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c)
            for (Route& route : gm->routes[c]) route.passengers = counts[i++];
    }
    // Last month's counts: the routes that take part in no allocation keep them.
    void MarkPassengers() {
        int n = 0;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c)
            for (Route& route : gm->routes[c]) route.passengers = {7000 + n % 13, 300 + n % 7, 20 + (n++) % 5};
    }

    // Runs both versions from the same start and compares every count.
    void ExpectSameFigures(const char* label) {
        MarkPassengers();
        const Counts before = Passengers();
        DemandTurnStep::ComputeDemand(*gm, 0);
        DemandTurnStep::ComputeDemand(*gm, 1);
        const Counts fast = Passengers();
        // The month's call over both kinds gives the two calls' counts.
        SetPassengers(before);
        DemandTurnStep::ComputeMonthDemand(*gm);
        EXPECT_TRUE(Passengers() == fast) << label << ": both kinds in one call";
        SetPassengers(before);
        literal_demand::ComputeDemand(*gm, 0);
        literal_demand::ComputeDemand(*gm, 1);
        const Counts literal = Passengers();
        ASSERT_EQ(fast.size(), literal.size());
        int changed = 0;
        int mismatches = 0;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            if (literal[i] != before[i]) ++changed;
            if (fast[i] != literal[i] && ++mismatches <= 5)
                ADD_FAILURE() << label << ": route position " << i << " fast " << fast[i][0] << "/" << fast[i][1]
                              << "/" << fast[i][2] << " literal " << literal[i][0] << "/" << literal[i][1] << "/"
                              << literal[i][2];
        }
        EXPECT_EQ(mismatches, 0) << label;
        // The comparison means something only when most routes were allocated.
        EXPECT_GT(changed, grown_world::RouteTotal(*gm) / 2) << label;
    }

    GameManager* gm = nullptr;
};

TEST_F(DemandIdentityTest, FastAndLiteralGiveTheSameCountsOnAGrownWorld) {
    ExpectSameFigures("month 240");

    // Other months: other events, season and route ages; one rival out of play
    // and a month beyond the end of the curves.
    gm->currentMonth = 243;
    gm->companies[5].active = 0;
    ExpectSameFigures("month 243, rival 5 inactive");
    gm->currentMonth = 900;
    ExpectSameFigures("month 900");
}

}  // namespace
