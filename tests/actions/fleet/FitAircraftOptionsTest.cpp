// Fitting options to an owned aircraft on its own: what each option adds to
// the type's figures, and the aircraft it cannot fit. The options rules test
// plays the fitting from the screen's choice.
#include <gtest/gtest.h>

#include "actions/fleet/FitAircraftOptions.h"
#include "engine/Debug.h"
#include "fleet/FleetFixture.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

namespace {

class FitAircraftOptionsTest : public FleetFixture {};

TEST_F(FitAircraftOptionsTest, EachOptionAddsItsTenthOfTheTypesFigures) {
    // The type: range 5,000 km, fuel efficiency 1.5, Mach 0.8.
    struct Case {
        fleet_edits::Options options;
        int32_t range;
        float fuel, speed;
    };
    const Case cases[] = {
        {{0, 0}, 5'000, 1.5f, 0.8f},   {{1, 0}, 5'500, 1.65f, 0.8f}, {{2, 0}, 5'000, 1.5f, 0.88f},
        {{3, 0}, 5'500, 1.65f, 0.88f}, {{0, 1}, 5'500, 1.65f, 0.8f}, {{3, 1}, 6'000, 1.8f, 0.88f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.engine * 10 + c.options.extra);
        Aircraft a;
        fleet_edits::FitOptionFigures(a, gm->aircraftTypes[Passenger], c.options);
        EXPECT_EQ(a.range, c.range);
        EXPECT_FLOAT_EQ(a.fuelEfficiency, c.fuel);
        EXPECT_FLOAT_EQ(a.speed, c.speed);
    }
}

TEST_F(FitAircraftOptionsTest, AnAircraftTheFleetDoesNotHoldALeasedOneOrOfAnUnknownTypeIsRefusedAndNothingChanges) {
    AddAircraft(2);
    AddAircraft(1, Passenger, true);
    gm->fleets[Player][1].typeIndex = 500;
    const uint64_t before = WorldDigest(*gm);
    // Paid options would give the leased aircraft (index 2) a book value of its own.
    for (const int32_t index : {-1, 1, 2, 3, 7000}) {
        SCOPED_TRACE(index);
        engine::LogCapture log;
        const auto done = actions::Perform(*gm, FitAircraftOptions{index, {3, 1}});
        EXPECT_EQ(done.verdict, actions::Verdict::Refuse(MessageId::ActionUnavailable));
        EXPECT_TRUE(log.Contains("fitting options: ")) << "an index that is not used is logged";
    }
    EXPECT_EQ(WorldDigest(*gm), before);
    EXPECT_EQ(actions::Perform(*gm, FitAircraftOptions{0, {3, 1}}).applied.price, 300'000);
}

}  // namespace
