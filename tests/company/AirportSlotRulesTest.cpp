// The player's slots and facilities at an airport as the screens step them:
// the entry's bounds, the first entry's facilities, the facility counts, their
// use and the tank charge, the on/off facilities as the switch dialog turns
// them and the freight route that keeps the cargo terminal; and a route from
// home that can be planned once slots are bought at the other end.
#include <gtest/gtest.h>

#include <cmath>

#include "actions/airports/ChangeSlots.h"
#include "actions/airports/SwitchAirportFacility.h"
#include "company/AirportSlotRules.h"
#include "routes/RouteAssignRules.h"
#include "routes/RouteRulesFixture.h"
#include "routes/RouteSetupRules.h"

namespace {

using R = AirportSlotRules;
// Both serve as indexes into the airport-wide state and the player's own records. Indexes 3 and 4
// are used directly in the tank test.
constexpr int Home = 1, Away = 2;

class AirportSlotRulesTest : public RouteRulesFixture {
protected:
    // Sets the airport-wide figures, from which the free slots follow as capacity less held. The
    // player's own slots are set apart through SetSlots and are not added to held here. Held may
    // exceed capacity, which the over-capacity cases rely on.
    void SetAirport(int airport, int32_t capacity, int32_t held) {
        gm->airportStates[airport].capacity = capacity;
        gm->airportStates[airport].slotsHeld = held;
    }
    // Hands out a reference into company 0, the player, so a write through it changes the game
    // state at once.
    CompanyAirport& Cell(int airport) { return gm->companyAirports[0][airport]; }
};

// The maximum is the smallest of 20, the free slots and 50 less the unused slots, where unused
// means slots less weekly flights. With 40 slots and no flights, 50 - 40 leaves 10 even though
// 2000 are free. Giving up stops at the flights: 40 slots with 30 flown allow a quantity of -10 at
// the lowest.
TEST_F(AirportSlotRulesTest, TheEntryIsBoundByTwentyTheFreeSlotsAndFiftyUnused) {
    struct Case {
        const char* what;
        int32_t capacity, held, slots, weekly, quantity;
        bool more, fewer;
        // The expected maximum does not depend on the quantity of the row, because the check
        // passes its own -3. A 0 here means that -3 has to come back unchanged.
        int32_t max;
    };
    const Case cases[] = {
        {"ten free: the maximum is ten", 800, 790, 0, 0, 0, true, false, 10},
        {"at the free slots", 800, 790, 0, 0, 10, false, true, 10},
        {"every slot flown: nothing to give up", 800, 100, 30, 30, 0, true, false, 20},
        {"fifty unused: no more at once", 800, 100, 80, 30, 0, false, true, 0},
        {"giving up down to the flights", 800, 100, 40, 30, -9, true, true, 20},
        {"and no further", 800, 100, 40, 30, -10, true, false, 20},
        {"twenty in one entry", 2000, 0, 0, 0, 20, false, true, 20},
        {"forty unused: ten more", 2000, 0, 40, 0, 0, true, true, 10},
        {"an airport over capacity", 100, 120, 0, 0, 0, false, false, 0},
    };
    // Both setters overwrite their figures on each pass, so no row inherits slots from the one
    // before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetAirport(Away, c.capacity, c.held);
        SetSlots(Away, c.slots, c.weekly);
        EXPECT_EQ(R::CanTakeMore(*gm, Away, c.quantity), c.more);
        EXPECT_EQ(R::CanGiveUpMore(*gm, Away, c.quantity), c.fewer);
        // The maximum leaves a quantity alone when none can be taken.
        EXPECT_EQ(R::MaxQuantity(*gm, Away, -3), c.max < 1 ? -3 : c.max);
    }
}

TEST_F(AirportSlotRulesTest, TheTutorialsTwentyNeverTakesAnAirportOverItsCapacity) {
    // The pairs are free slots and expected quantity. With 12 free the twenty shrinks to 12, and
    // an airport already 4 over its capacity gives 0, not -4.
    for (const auto& [free, quantity] : {std::pair{500, 20}, std::pair{12, 12}, std::pair{0, 0}, std::pair{-4, 0}}) {
        SCOPED_TRACE(free);
        SetAirport(Away, 800, 800 - free);
        SetSlots(Away, 0, 0);
        const int32_t q = R::TutorialQuantity(*gm, Away);
        EXPECT_EQ(q, quantity);
        actions::Perform(*gm, ChangeSlots{Away, q, true, {true, true, false}});
        // An airport that starts over capacity cannot be expected to fall back to 800, so its
        // starting figure is the bound: with -4 free it holds 804 and may not grow beyond that.
        EXPECT_LE(gm->airportStates[Away].slotsHeld, std::max(800, 800 - free));
    }
}

// The entry starts from a mix of leftovers: B has units and a use, while A has a use of 70 but no
// units. A must go to one unit with its stale use cleared, and B must keep both figures instead of
// being reset to 1.
TEST_F(AirportSlotRulesTest, TheFirstEntrySetsUpWhatTheSwitchesAskForAndKeepsWhatIsThere) {
    SetAirport(Away, 800, 0);
    ASSERT_TRUE(R::IsFirstEntry(*gm, Away));
    Cell(Away).facilityB = 3;
    Cell(Away).utilisationB = 40;
    Cell(Away).utilisationA = 70;
    actions::Perform(*gm, ChangeSlots{Away, 10, true, {true, true, false}});
    EXPECT_EQ(Cell(Away).facilityA, 1);
    EXPECT_EQ(Cell(Away).utilisationA, 0);
    EXPECT_EQ(Cell(Away).facilityB, 3) << "units already there stay";
    EXPECT_EQ(Cell(Away).utilisationB, 40);
    EXPECT_EQ(Cell(Away).facilityE, 0);
    EXPECT_FALSE(R::IsFirstEntry(*gm, Away));
    SetAirport(Home, 800, 0);
    // The slots are cleared so that they cannot be why this is no first entry; the value in
    // scratch alone has to rule it out.
    SetSlots(Home, 0, 0);
    Cell(Home).scratch = 5;
    EXPECT_FALSE(R::IsFirstEntry(*gm, Home)) << "an entry pending";
}

TEST_F(AirportSlotRulesTest, AfterTheFirstEntryAtAnotherAirportARouteFromHomeCanBePlannedAndAssigned) {
    SetAirport(Home, 800, 50);
    SetAirport(Away, 800, 700);
    SetSlots(Home, 50, 0);
    // Home gets all three facilities and 50 unused slots, so what holds the plan back is the other
    // end.
    Cell(Home).facilityA = Cell(Home).facilityB = Cell(Home).facilityE = 1;
    AddAircraft(0);
    gm->routePlan.kind = 0;
    // The -1 marks the third airport of the plan as unused, which leaves a direct route.
    gm->routePlan.airports = {Home, Away, -1};
    // The plan has to fail before the purchase, or its being ready afterwards would prove nothing
    // about the slots.
    ASSERT_FALSE(RouteSetupRules::CheckPlan(*gm).ready);

    // 100 slots are free and the player holds none here, so the limit of twenty decides. With no
    // flights yet, all 20 are still free for the route below.
    actions::Perform(*gm, ChangeSlots{Away, R::MaxQuantity(*gm, Away, 0), true, {true, true, false}});
    const PlanCheck p = RouteSetupRules::CheckPlan(*gm);
    EXPECT_TRUE(p.ready);
    EXPECT_TRUE(p.airports[1].slotsOk && p.airports[1].facilityOk && p.airports[1].facilityBOk);
    EXPECT_EQ(RouteAssignRules::FreeSlots(*gm, Away), 20);
    // The result may be empty, so it is asserted before being dereferenced. The single aircraft
    // added above is then the one candidate.
    const auto serial = RouteAssignRules::ReserveNewRoute(*gm);
    ASSERT_TRUE(serial);
    EXPECT_EQ(RouteAssignRules::BuildCandidates(*gm, *serial).size(), 1u);
}

TEST_F(AirportSlotRulesTest, CheckInAndHandlingStepWithinThreeMoreAndNeverOverfillWhileARouteEndsThere) {
    Cell(Away).facilityA = 2;
    Cell(Away).utilisationA = 60;
    Cell(Away).facilityB = 2;
    Cell(Away).utilisationB = 60;
    // MonthlyCost receives the facility and not the game state, so the price is set before the
    // facility is opened.
    gm->airportStates[Away].facilityAPrice = 1500;
    // The opened facility is edited through its count, and the rules compare that with the units
    // held at opening. Use is spread over the new count: 60 % on 2 units is 120 units' worth, so 3
    // give 40 % and 1 gives 120 %. A count of 0 gives 0 instead of dividing.
    R::Facility f = R::OpenFacility(*gm, Away, 0, R::KindA);
    EXPECT_EQ(R::MostUnits(f), 5);
    f.count = 5;
    EXPECT_FALSE(R::CanAddUnit(f));
    EXPECT_EQ(R::MonthlyCost(f), 7500);
    f.count = 3;
    EXPECT_FLOAT_EQ(R::ProjectedUse(f), 40);
    f.count = 1;
    EXPECT_FLOAT_EQ(R::ProjectedUse(f), 120);
    EXPECT_TRUE(R::CanRemoveUnit(f)) << "no route here: down to 0";
    f.count = 0;
    EXPECT_EQ(R::ProjectedUse(f), 0);
    EXPECT_FALSE(R::CanRemoveUnit(f));

    // count -> whether one more unit may go, per route ending here.
    struct Case {
        const char* what;
        int routeKind;  // -1 none
        int pick;
        int kind;
        // This is the count before the removal being asked about, so a 2 tests the step down to 1.
        int32_t count;
        bool removable;
    };
    const Case cases[] = {
        {"passenger route: not to 120 %", 0, 0, R::KindA, 2, false},
        {"passenger route: 3 to 2 is 60 %", 0, 0, R::KindA, 3, true},
        {"passenger route: never below 1", 0, 0, R::KindB, 1, false},
        {"freight route: handling stays", 1, 0, R::KindB, 1, false},
        {"freight route: check-in may go", 1, 0, R::KindA, 1, true},
        {"freight route: handling not to 120 %", 1, 0, R::KindB, 2, false},
        {"a route to another pick of the airport", 0, 1, R::KindA, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->routeCount[0] = 0;
        if (c.routeKind >= 0) {
            Route& r = AddRoute(Home, Away);
            r.kind = c.routeKind;
            // Away is the second airport of the route, so its pick goes second in the pair. A pick
            // of 1 does not match the 0 the facility is opened with, and the route then sets no
            // limit.
            DetailOf(r).pairB = {0, c.pick};
        }
        R::Facility g = R::OpenFacility(*gm, Away, 0, c.kind);
        g.count = c.count;
        EXPECT_EQ(R::CanRemoveUnit(g), c.removable);
    }
}

TEST_F(AirportSlotRulesTest, TanksHoldTheStockAndCostPointsOnlyWhenAdded) {
    // Five tanks in all, two here, and a stock of 130: four tanks' worth.
    Cell(Away).facilityD = 2;
    Cell(3).facilityD = 3;
    gm->companyFuelStock[0] = 130;
    R::Facility f = R::OpenFacility(*gm, Away, 0, R::KindTanks);
    EXPECT_EQ(f.totalTanks, 5);
    // One tank holds 40, so 130 in five tanks is 130 / 200, or 65 %. One fewer still holds 160,
    // but a second removal would leave room for 120, which is why it is refused once the count is
    // 1.
    EXPECT_FLOAT_EQ(f.baseUse, 65);
    EXPECT_EQ(R::MostUnits(f), 3);
    EXPECT_TRUE(R::CanRemoveUnit(f));
    f.count = 1;
    EXPECT_FALSE(R::CanRemoveUnit(f)) << "the stock would not fit";
    EXPECT_FLOAT_EQ(R::ProjectedUse(f), 130.0f / 160.0f * 100.0f);
    EXPECT_EQ(R::TankCharge(f), 0) << "removing tanks gives nothing back";

    // Adding two at an airport with one costs 12 points.
    Cell(4).facilityD = 1;
    R::Facility g = R::OpenFacility(*gm, 4, 0, R::KindTanks);
    g.count = 3;
    EXPECT_EQ(R::TankCharge(g), 12);
    // No tank anywhere and none kept: no use to show, and no division by 0.
    for (int a = 0; a < 8; ++a) Cell(a).facilityD = 0;
    // The loop clears the airports used above while the stock of 130 stays, so this covers fuel
    // without any tank. The stock is emptied further down to cover zero over zero.
    R::Facility none = R::OpenFacility(*gm, Away, 0, R::KindTanks);
    EXPECT_EQ(none.baseUse, 0);
    EXPECT_EQ(R::ProjectedUse(none), 0);
    gm->companyFuelStock[0] = 0;
    none.count = 0;
    EXPECT_FALSE(std::isnan(R::ProjectedUse(none)));
    EXPECT_FALSE(R::CanRemoveUnit(none));
}

TEST_F(AirportSlotRulesTest, TheSwitchesWriteOneOrZeroAndAFreightRouteKeepsTheCargoTerminal) {
    struct Case {
        const char* what;
        int kind;
        int32_t count;
        int routeKind;  // -1 none
        int routePick;
        int message;
        // The count expected afterwards: switching on writes 1, switching off writes 0 even from
        // 2, and a refusal leaves the old count in place.
        int32_t after;
    };
    const Case cases[] = {
        {"cargo terminal on", R::KindCargo, 0, 1, 0, 0, 1},
        {"cargo terminal off past a passenger route", R::KindCargo, 1, 0, 0, 0, 0},
        {"cargo terminal kept for a freight route", R::KindCargo, 1, 1, 0, MessageId::CargoTerminalInUse, 1},
        {"a freight route to another pick", R::KindCargo, 1, 1, 2, 0, 0},
        {"a maintenance base of 2 is on: it goes", R::KindMaintenance, 2, 1, 0, 0, 0},
        {"facility C on", R::KindC, 0, -1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->routeCount[0] = 0;
        if (c.routeKind >= 0) {
            Route& r = AddRoute(Away, Home);
            r.kind = c.routeKind;
            // Here Away is the first airport of the route, so its pick goes first, the mirror of
            // the check-in and handling cases.
            DetailOf(r).pairB = {c.routePick, 0};
        }
        Cell(Away) = {};
        // The three switched fields get the same count, so a row works for whichever kind it
        // names.
        Cell(Away).facilityE = Cell(Away).maintenanceBase = Cell(Away).facilityC = c.count;
        // The wanted state is the opposite of the current one, and any count from 1 up is on. A
        // base of 2 is therefore asked to go off.
        const bool on = R::ToggleCount(*gm, Away, c.kind) >= 1;
        const auto done = actions::Perform(*gm, SwitchAirportFacility{Away, 0, c.kind, !on});
        EXPECT_EQ(done.verdict, c.message ? actions::Verdict::Refuse(c.message) : actions::Verdict::Ok());
        EXPECT_EQ(R::ToggleCount(*gm, Away, c.kind), c.after);
    }
    gm->airportStates[Away].maintenanceBasePrice = 900;
    EXPECT_EQ(R::TogglePrice(*gm, Away, R::KindMaintenance), 900);
}

}  // namespace
