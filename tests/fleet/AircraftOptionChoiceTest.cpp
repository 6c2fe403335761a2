// The options of a new order and of an aircraft already owned: their price in
// units of a tenth of the type's price, the rows that exclude each other, the
// locks of what is fitted, and the fitting of the screen's choice.
#include <gtest/gtest.h>

#include "actions/fleet/FleetEdits.h"
#include "fleet/AircraftOptionChoice.h"
#include "fleet/FleetFixture.h"

namespace {

using Choice = AircraftOptionChoice::Choice;

class AircraftOptionChoiceTest : public FleetFixture {
protected:
    // The options screen on the player's first aircraft, with these options fitted.
    Aircraft& Existing(Choice fitted) {
        AddAircraft(1);
        Aircraft& a = gm->fleets[Player][0];
        a.engineOption = fitted.engine;
        a.extraOption = fitted.extra;
        gm->order.purchase = false;
        gm->order.refit = true;
        gm->selection.aircraft = 0;
        gm->order.engineOption = fitted.engine;
        gm->order.extraOption = fitted.extra;
        return a;
    }
};

TEST_F(AircraftOptionChoiceTest, PricesOfANewOrder) {
    const int32_t unit = fleet_edits::OptionUnit(1'000'005);
    EXPECT_EQ(unit, 100'000);
    struct Case {
        Choice chosen;
        int64_t price;
    };
    for (const Case c : {Case{{0, 0}, 0}, Case{{1, 0}, 100'000}, Case{{2, 0}, 100'000}, Case{{3, 0}, 200'000},
                         Case{{0, 1}, 100'000}, Case{{3, 1}, 300'000}}) {
        SCOPED_TRACE(c.chosen.engine * 10 + c.chosen.extra);
        EXPECT_EQ(fleet_edits::OptionsPrice(unit, c.chosen, {}), c.price);
    }
}

TEST_F(AircraftOptionChoiceTest, EngineRowsExcludeEachOtherAndATapAgainClears) {
    Choice c{};
    c = AircraftOptionChoice::Toggle(c, 0, {});
    EXPECT_EQ(c.engine, 1);
    c = AircraftOptionChoice::Toggle(c, 1, {});
    EXPECT_EQ(c.engine, 2);
    c = AircraftOptionChoice::Toggle(c, 1, {});
    EXPECT_EQ(c.engine, 0);
    c = AircraftOptionChoice::Toggle(c, 3, {});
    c = AircraftOptionChoice::Toggle(c, 2, {});
    EXPECT_EQ(c.engine, 3);
    EXPECT_EQ(c.extra, 1);
    // Clearing row 2 falls back to what the aircraft has fitted.
    EXPECT_EQ(AircraftOptionChoice::Toggle({3, 0}, 2, {2, 0}).engine, 2);
    EXPECT_EQ(AircraftOptionChoice::Toggle({3, 0}, 2, {}).engine, 0);
}

TEST_F(AircraftOptionChoiceTest, FittedOptionsAreLockedAndNotPaidAgain) {
    struct Case {
        Choice fitted;
        bool locked[4];
    };
    for (const Case c : {Case{{0, 0}, {false, false, false, false}}, Case{{1, 0}, {true, true, false, false}},
                         Case{{2, 1}, {true, true, false, true}}, Case{{3, 1}, {true, true, true, true}}}) {
        SCOPED_TRACE(c.fitted.engine * 10 + c.fitted.extra);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(AircraftOptionChoice::Locked(row, c.fitted), c.locked[row]) << row;
            if (c.locked[row]) {
                const Choice after = AircraftOptionChoice::Toggle(c.fitted, row, c.fitted);
                EXPECT_EQ(after.engine, c.fitted.engine);
                EXPECT_EQ(after.extra, c.fitted.extra);
            }
        }
    }
    // From engine option 1 to 3 costs one unit; fully fitted costs nothing.
    EXPECT_EQ(fleet_edits::OptionsPrice(100'000, {3, 0}, {1, 0}), 100'000);
    EXPECT_EQ(fleet_edits::OptionsPrice(100'000, {3, 1}, {3, 1}), 0);
}

TEST_F(AircraftOptionChoiceTest, FittingChargesWithoutACheckAndRecomputesTheFiguresFromTheType) {
    Aircraft& a = Existing({1, 0});
    a.range = 1;  // whatever it had, the figures come from the type again
    gm->companyMoney[Player] = 50'000;
    gm->order.engineOption = 3;
    EXPECT_EQ(AircraftOptionChoice::Recalculate(*gm), 100'000);
    EXPECT_EQ(gm->order.basePrice, 0);
    ASSERT_EQ(actions::Perform(*gm, AircraftOptionChoice::Fit(*gm)).applied.price, 100'000);
    EXPECT_EQ(gm->companyMoney[Player], -50'000) << "the month turn's bankruptcy rule applies";
    EXPECT_EQ(a.bookValue, 600'000);
    EXPECT_EQ(a.engineOption, 3);
    EXPECT_EQ(a.range, 5'500);
    EXPECT_FLOAT_EQ(a.fuelEfficiency, 1.65f);
    EXPECT_FLOAT_EQ(a.speed, 0.88f);
    EXPECT_EQ(AircraftOptionChoice::Recalculate(*gm), 0) << "nothing left to pay";

    gm->order.refit = false;
    EXPECT_FALSE(actions::Perform(*gm, AircraftOptionChoice::Fit(*gm)).ok()) << "a new order has no aircraft to fit";
}

}  // namespace
