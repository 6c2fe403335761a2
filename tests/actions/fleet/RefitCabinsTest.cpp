// The cabin refit on its own: each aircraft's comfort and charge follow its
// age, and an aircraft the fleet does not hold stops the whole refit. The
// cabin rules test plays the refit from the cabin editor's buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/fleet/RefitCabins.h"
#include "engine/Debug.h"
#include "fleet/FleetFixture.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

namespace {

class RefitCabinsTest : public FleetFixture {
protected:
    // A cabin of 75 economy and 10 business seats costing 100,150 an aircraft, comfort 1,000 when new.
    RefitCabins Refit(std::vector<int32_t> aircraft) const {
        return {std::move(aircraft), {75, 10, 0}, {30, 50, 0}, {1, 2, 0}, 100'150, 1000.0f};
    }
};

TEST_F(RefitCabinsTest, OneAircraftTakesTheCabinItsAgesComfortAndHalfTheChargeInBookValue) {
    AddAircraft(2);
    gm->fleets[Player][1].serviceLifeMonths = 180;
    gm->currentMonth = 31;
    const auto done = actions::Perform(*gm, Refit({1}));
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.count, 1);
    EXPECT_EQ(done.applied.charged, 100'150) << "180 months left: the whole unit";
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 - 100'150);
    const Aircraft& a = gm->fleets[Player][1];
    EXPECT_EQ(a.seats, (std::array<int32_t, 3>{75, 10, 0}));
    EXPECT_EQ(a.seatPitch, (std::array<int32_t, 3>{30, 50, 0}));
    EXPECT_EQ(a.classC, (std::array<int32_t, 3>{1, 2, 0}));
    EXPECT_EQ(a.condition, 850) << "(180 + 24) / 240 of the new cabin's comfort";
    EXPECT_EQ(a.refitMonth, 31);
    EXPECT_EQ(a.bookValue, 500'000 + 50'075);
    EXPECT_EQ(gm->fleets[Player][0].refitMonth, 0) << "the other aircraft is left as it was";
}

TEST_F(RefitCabinsTest, AnAircraftTheFleetDoesNotHoldOrALeasedOneIsRefusedAndNoneIsRefitted) {
    AddAircraft(2);
    AddAircraft(1, Passenger, true);
    const uint64_t before = WorldDigest(*gm);
    const struct {
        std::vector<int32_t> aircraft;
        const char* logged;
    } cases[] = {{{-1}, "the player has no aircraft"},
                 {{0, 3}, "the player has no aircraft"},
                 {{7000}, "the player has no aircraft"},
                 // Half the charge would become the leased aircraft's book value.
                 {{0, 2}, "aircraft 2 is leased"}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(actions::Perform(*gm, Refit(c.aircraft)).verdict,
                  actions::Verdict::Refuse(MessageId::ActionUnavailable));
        EXPECT_TRUE(log.Contains(std::string("cabin refit: ") + c.logged)) << c.logged;
    }
    EXPECT_EQ(WorldDigest(*gm), before);
}

}  // namespace
