// The fleet refit: the service score of an aircraft's own cabin (its refit
// cost for its age and the condition it reaches), the aircraft due at a
// threshold, the charge that is the total asked about, and the refusals.
#include <gtest/gtest.h>

#include <vector>

#include "actions/fleet/FleetEdits.h"
#include "actions/fleet/RefitFleet.h"
#include "engine/Debug.h"
#include "fleet/FleetFixture.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

namespace {

class RefitFleetTest : public FleetFixture {
protected:
    static constexpr int SameAsPassenger = 23;

    void SetUp() override {
        FleetFixture::SetUp();
        Define(SameAsPassenger, 3);
    }
    // An owned aircraft of the type with 75 economy and 10 business seats at
    // the standard pitches: its cabin costs 100,150 to refit and reaches a
    // comfort of 802.25 in month 0 (1000 - 150 - 50 + 1 + 1.25).
    Aircraft& Add(int type, int32_t life = 200, int32_t condition = 500) {
        AddAircraft(1, type);
        Aircraft& a = gm->fleets[Player][gm->fleetCount[Player] - 1];
        a.seats = {75, 10, 0};
        a.seatPitch = {28, 46, 0};
        a.serviceLifeMonths = life;
        a.condition = condition;
        return a;
    }
};

TEST_F(RefitFleetTest, TheServiceScoreOfTheWorkedCabin) {
    const struct {
        int32_t life;
        int32_t economyCode;
        int32_t cost;
        int32_t rating;
    } cases[] = {
        {200, 0, 40'060, 748},   // more than 180 months left: 40 %; rated (200 + 24) / 240
        {181, 0, 40'060, 685},   // (181 + 24) / 240
        {180, 0, 100'150, 681},  // the whole cost; rated at the lowest, 0.85
        {216, 0, 40'060, 802},   // (216 + 24) / 240 = 1
        {240, 0, 40'060, 802},   // and never above
        // The first option in economy: 75 seats x 2 from the one option table,
        // dearer and a little more comfortable.
        {180, 8, 100'300, 682},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.life << " months, code " << c.economyCode);
        gm->fleetCount[Player] = 0;
        Aircraft& a = Add(Passenger, c.life);
        a.classC = {c.economyCode, 0, 0};
        const fleet_edits::ServiceScore score = fleet_edits::ScoreOf(*gm, a);
        EXPECT_EQ(score.cost, c.cost);
        EXPECT_EQ(static_cast<int32_t>(score.rating), c.rating);
    }
}

TEST_F(RefitFleetTest, AOneClassTypeIsRatedAllEconomy) {
    Define(Passenger, 1);
    Aircraft& a = Add(Passenger, 240);
    a.seats = {100, 0, 0};
    a.seatPitch = {30, 0, 0};
    // 1000 + (30 / 28 - 1.2) x 1000 + 1 + 200 / 1,000,000 x 5000 = 873.4.
    EXPECT_EQ(static_cast<int32_t>(fleet_edits::ScoreOf(*gm, a).rating), 873);
}

TEST_F(RefitFleetTest, TheDueAircraftAreRefittedAndChargedTheTotalWithoutACheck) {
    Add(Passenger, 200, 600);                      // 0 due: condition exactly at the threshold
    Add(Passenger, 200, 601);                      // 1 above it
    Add(Passenger, 0, 100);                        // 2 no service life left
    Add(Passenger, 200, 100).bookValue = 0;        // 3 leased
    Add(Passenger, 200, 100).deliveryMonths = 2;   // 4 on order
    Add(Freighter, 200, 100);                      // 5 a freighter
    Add(SameAsPassenger, 200, 300);                // 6 due: another type
    for (int i = 0; i < gm->fleetCount[Player]; ++i) gm->fleets[Player][i].refitMonth = 99;
    gm->companyMoney[Player] = 50'000;

    EXPECT_EQ(RefitFleet({60, Passenger}).Plan(*gm).fleetIndexes, std::vector<int32_t>{0}) << "of one type";
    const RefitFleet refit{60, -1};
    const RefitFleet::Refit plan = refit.Plan(*gm);
    EXPECT_EQ(plan.fleetIndexes, (std::vector<int32_t>{0, 6}));
    EXPECT_EQ(plan.total, 2 * 40'060);
    const auto done = actions::Perform(*gm, refit);
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.charged, plan.total) << "what the question showed";
    EXPECT_EQ(gm->companyMoney[Player], 50'000 - 80'120) << "no cash check";
    for (const int i : {0, 6}) {
        const Aircraft& a = gm->fleets[Player][i];
        EXPECT_EQ(a.condition, 748);
        EXPECT_EQ(a.bookValue, 500'000 + 20'030);
        EXPECT_EQ(a.refitMonth, 0);
    }
    EXPECT_EQ(gm->fleets[Player][1].condition, 601);
    EXPECT_EQ(gm->fleets[Player][1].refitMonth, 99);
}

TEST_F(RefitFleetTest, NoAircraftDueOrATypeWithoutFiguresIsRefused) {
    Add(Passenger, 200, 700);
    EXPECT_EQ(actions::Perform(*gm, RefitFleet({60, -1})).verdict,
              actions::Verdict::Refuse(MessageId::NoAircraftMatchThreshold));
    gm->fleets[Player][0].condition = 100;
    // A type of no seats or no price is never divided by.
    for (const bool noSeats : {true, false}) {
        SCOPED_TRACE(noSeats ? "no seats" : "no price");
        Define(Passenger, 3, noSeats ? 1'000'000 : 0, noSeats ? 0 : 100);
        const uint64_t before = WorldDigest(*gm);
        engine::LogCapture log;
        EXPECT_EQ(actions::Perform(*gm, RefitFleet({60, -1})).verdict,
                  actions::Verdict::Refuse(MessageId::ActionUnavailable));
        EXPECT_TRUE(log.Contains("which has no seats or no price"));
        EXPECT_EQ(WorldDigest(*gm), before);
    }
}

}  // namespace
