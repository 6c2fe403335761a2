// The player's slots and facilities at an airport: an entry's slots move the
// player's count and the airport's held count together within the bounds;
// check-in and handling take their new count with the use it spreads to;
// new fuel tanks cost points, refused when the points fall short.
#include <gtest/gtest.h>

#include "actions/airports/ChangeFacilities.h"
#include "actions/airports/ChangeSlots.h"
#include "actions/airports/SlotTerms.h"
#include "actions/airports/SwitchAirportFacility.h"
#include "engine/Debug.h"
#include "routes/RouteRulesFixture.h"
#include "simulation/WorldDigest.h"

namespace {

// Runs the slot and facility actions through actions::Perform on the fixture's world and reads the
// outcome back from the player's cell, the airport's state and the points balance. Slot changes
// are cut down to what the bounds allow, and the quantity really written comes back in the result.
// Facility changes either take the whole new count or are refused. The tests set the fields they
// depend on first, because the expected figures follow from those starting values.
constexpr int Away = 2;

class SlotActionsTest : public RouteRulesFixture {
protected:
    CompanyAirport& Cell(int airport) { return gm->companyAirports[0][airport]; }
};

TEST_F(SlotActionsTest, AnEntryMovesThePlayersSlotsAndTheAirportsHeldCountTogetherWithinTheBounds) {
    struct Case {
        const char* what;
        int32_t capacity, held, slots, weekly, quantity;
        int32_t written;
    };
    // Free room is capacity less held: 800 - 790 leaves 10, so a wish for 25 writes 10. With 2000
    // free, a wish for 30 still stops at 20. Only slots beyond the weekly use can go: 40 - 30
    // leaves 10, so -25 writes -10.
    const Case cases[] = {
        {"giving up ten", 800, 100, 40, 30, -10, -10},         {"taking twelve", 800, 100, 40, 30, 12, 12},
        {"more than are free", 800, 790, 0, 0, 25, 10},        {"more than twenty", 2000, 0, 0, 0, 30, 20},
        {"giving up flown slots", 800, 100, 40, 30, -25, -10}, {"a full airport", 800, 800, 0, 0, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->airportStates[Away].capacity = c.capacity;
        gm->airportStates[Away].slotsHeld = c.held;
        SetSlots(Away, c.slots, c.weekly);
        // A value other than 0, so that the clearing checked below can be seen, even in the full
        // airport case where no slot is written.
        Cell(Away).scratch = 4;
        // All three facility wishes are set while the flag before them is false, which is why
        // facilityA must stay 0.
        const auto done = actions::Perform(*gm, ChangeSlots{Away, c.quantity, false, {true, true, true}});
        EXPECT_EQ(done.applied.quantity, c.written);
        EXPECT_EQ(Cell(Away).slots, c.slots + c.written);
        EXPECT_EQ(gm->airportStates[Away].slotsHeld, c.held + c.written);
        EXPECT_LE(gm->airportStates[Away].slotsHeld, c.capacity);
        EXPECT_EQ(Cell(Away).scratch, 0) << "the pending entry is done";
        EXPECT_EQ(Cell(Away).facilityA, 0) << "not a first entry: no facility";
    }
}

TEST_F(SlotActionsTest, CheckInAndHandlingTakeTheirCountAndTheUseItSpreadsTo) {
    Cell(Away).facilityB = 2;
    Cell(Away).utilisationB = 60;
    ASSERT_TRUE(actions::Perform(*gm, ChangeFacilities{Away, SlotTerms::KindB, 4}).ok());
    EXPECT_EQ(Cell(Away).facilityB, 4);
    // The same load over twice the count: 60 x 2 / 4 = 30.
    EXPECT_FLOAT_EQ(Cell(Away).utilisationB, 30);
    EXPECT_EQ(Cell(Away).facilityA, 0);
    // Down to none: nothing left to be full.
    ASSERT_TRUE(actions::Perform(*gm, ChangeFacilities{Away, SlotTerms::KindB, 0}).ok());
    EXPECT_EQ(Cell(Away).facilityB, 0);
    EXPECT_EQ(Cell(Away).utilisationB, 0);
}

TEST_F(SlotActionsTest, NewTanksCostSixPointsEachAndAreRefusedWhenThePointsFallShort) {
    // Adding two at an airport with one costs 12 points.
    Cell(4).facilityD = 1;
    // One point short of (3 - 1) x 6 = 12, so the refusal must leave both count and balance alone.
    gm->secondBalance = 11;
    EXPECT_EQ(actions::Perform(*gm, ChangeFacilities{4, SlotTerms::KindTanks, 3}).verdict,
              actions::Verdict::Refuse(MessageId::AskOpenShopForPoints));
    EXPECT_EQ(Cell(4).facilityD, 1);
    EXPECT_EQ(gm->secondBalance, 11);
    // Exactly the price is enough and takes the balance to 0.
    gm->secondBalance = 12;
    EXPECT_EQ(actions::Perform(*gm, ChangeFacilities{4, SlotTerms::KindTanks, 3}).applied.pointsCharged, 12);
    EXPECT_EQ(Cell(4).facilityD, 3);
    EXPECT_EQ(gm->secondBalance, 0);
    EXPECT_EQ(actions::Perform(*gm, ChangeFacilities{4, SlotTerms::KindTanks, 1}).applied.pointsCharged, 0)
        << "removing tanks gives nothing back";
    EXPECT_EQ(Cell(4).facilityD, 1);
}

TEST_F(SlotActionsTest, AnAirportOrAKindThatIsNotThereIsRefusedAndLogged) {
    const uint64_t before = WorldDigest(*gm);
    const actions::Verdict refused = actions::Verdict::Refuse(MessageId::ActionUnavailable);
    engine::LogCapture log;
    // The two indices just outside the valid range, one at each end.
    for (const int a : {-1, GameConstants::AirportSlots}) {
        EXPECT_EQ(actions::Perform(*gm, ChangeSlots{a, 5}).verdict, refused) << a;
        EXPECT_EQ(actions::Perform(*gm, ChangeFacilities{a, SlotTerms::KindA, 1}).verdict, refused) << a;
        EXPECT_EQ(actions::Perform(*gm, SwitchAirportFacility{a, 0, SlotTerms::KindC, true}).verdict, refused) << a;
    }
    // The two actions accept different kinds: tanks are valid for ChangeFacilities above but
    // refused by SwitchAirportFacility below.
    for (const int kind : {0, SlotTerms::KindCargo})
        EXPECT_EQ(actions::Perform(*gm, ChangeFacilities{Away, kind, 1}).verdict, refused) << kind;
    for (const int kind : {SlotTerms::KindTanks, 7})
        EXPECT_EQ(actions::Perform(*gm, SwitchAirportFacility{Away, 0, kind, true}).verdict, refused) << kind;
    // Three actions at two bad airports, then two bad kinds for each of two actions: 6 + 2 + 2.
    EXPECT_EQ(log.problems().size(), 10u);
    EXPECT_EQ(WorldDigest(*gm), before);
}

}  // namespace
