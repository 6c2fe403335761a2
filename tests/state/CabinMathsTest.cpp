// The numbers of a cabin: seats per share, the floor spread after truncation,
// cost and comfort (the worked figures of a 100-seat type priced 1,000,000),
// the refit charge, the pitch limits and what each decade offers.
#include <gtest/gtest.h>

#include "state/CabinMaths.h"

namespace {

using Counts = CabinMaths::Counts;
using Grid = CabinMaths::Grid;
using Use = CabinMaths::Use;

constexpr int32_t Price = 1'000'000;
constexpr int32_t Seats = 100;

TEST(CabinMathsTest, TheCostOfOneCabinForEachUse) {
    const Counts seats{75, 10, 0};
    const Counts levels{0, 0, 0};
    const Grid none{};
    struct Case {
        Use use;
        int32_t cost;
    };
    // 999,900 for the frame (a unit a seat off the price) plus 150 and 100 for the seats.
    for (const Case c : {Case{Use::Purchase, 1'000'150}, Case{Use::Lease, 13'001}, Case{Use::Refit, 100'150}}) {
        SCOPED_TRACE(static_cast<int>(c.use));
        const CabinMaths::Cost cost = CabinMaths::CabinCost(c.use, Price, Seats, seats, levels, none);
        EXPECT_EQ(cost.cost, c.cost);
        EXPECT_EQ(cost.spend, 250);
    }
    EXPECT_EQ(CabinMaths::RefitCharge(100'150, 181), 40'060);
    EXPECT_EQ(CabinMaths::RefitCharge(100'150, 180), 100'150);
}

TEST(CabinMathsTest, ServiceLevelsAndOptionsRaiseTheSpend) {
    const Counts seats{75, 10, 4};
    // Level 4 costs 2.2 times the seat's service: 75 x 2 x 2.2 = 330.
    EXPECT_EQ(CabinMaths::ServiceCost(seats, {4, 0, 0}), 330 + 100 + 80);
    Grid grid{};
    grid[0][3] = true;  // economy option 3 on 75 seats
    grid[2][0] = true;  // first-class option 0 on 4 seats
    EXPECT_EQ(CabinMaths::OptionCost(seats, grid), 75 * 12 + 4 * 15);
    const CabinMaths::Cost cost = CabinMaths::CabinCost(Use::Purchase, Price, Seats, seats, {0, 0, 0}, grid);
    EXPECT_EQ(cost.spend, 150 + 100 + 80 + 960);
    EXPECT_EQ(cost.cost, Price - Seats + cost.spend);
}

TEST(CabinMathsTest, ComfortOfTheWorkedCabin) {
    // Base 40 in January 1960 is 1000; the standard pitches lose 200 against
    // 1.2 times the standard; plus 1, plus 250 / 1,000,000 x 5000.
    const float comfort = CabinMaths::Comfort(40, 0, {28, 46, 62}, {0.75f, 0.25f, 0.0f}, 250, Price);
    EXPECT_FLOAT_EQ(comfort, 802.25f);
    EXPECT_EQ(static_cast<int32_t>(comfort), 802);
    // Bad data: a price of 0 adds nothing for the spend instead of dividing by it.
    EXPECT_FLOAT_EQ(CabinMaths::Comfort(40, 0, {28, 46, 62}, {0.75f, 0.25f, 0.0f}, 250, 0), 801.0f);
}

TEST(CabinMathsTest, TheLeftOverFloorIsSpreadOverTheClassesWithSeats) {
    // Two classes, economy at 28, business at 64, the boundary at 0.25.
    CabinMaths::Shares share{};
    ASSERT_TRUE(CabinMaths::SharesFromBoundaries(2, 0.0f, 0.25f, 0.0f, share));
    const Counts pitch{28, 64, 74};
    Counts seats{};
    for (int c = 0; c < 2; ++c) seats[c] = CabinMaths::SeatsForShare(c, share[c], Seats, pitch[c]);
    EXPECT_EQ(seats, (Counts{75, 7, 0}));
    CabinMaths::NormaliseShares(Seats, pitch, seats, share);
    EXPECT_EQ(seats, (Counts{75, 7, 0}));
    EXPECT_NEAR(share[0], 0.7533f, 1e-4);
    EXPECT_NEAR(share[1], 0.2467f, 1e-4);
    EXPECT_EQ(share[2], 0.0f);
}

TEST(CabinMathsTest, ThreeBoundariesLeaveTheGapOutOfTheShares) {
    CabinMaths::Shares share{};
    ASSERT_TRUE(CabinMaths::SharesFromBoundaries(3, 0.10f, 0.35f, 0.05f, share));
    EXPECT_NEAR(share[0], 0.65f / 0.95f, 1e-6);
    EXPECT_NEAR(share[1], 0.20f / 0.95f, 1e-6);
    EXPECT_NEAR(share[0] + share[1] + share[2], 1.0f, 1e-6);
    CabinMaths::Shares kept{0.5f, 0.5f, 0.0f};
    EXPECT_FALSE(CabinMaths::SharesFromBoundaries(0, 0.1f, 0.3f, 0.0f, kept));
    EXPECT_EQ(kept[0], 0.5f);
}

TEST(CabinMathsTest, DefaultSplitsByClassCount) {
    EXPECT_EQ(CabinMaths::DefaultSeats(1, 100), (Counts{100, 0, 0}));
    EXPECT_EQ(CabinMaths::DefaultSeats(2, 100), (Counts{80, 8, 0}));
    EXPECT_EQ(CabinMaths::DefaultSeats(3, 100), (Counts{70, 8, 2}));
}

TEST(CabinMathsTest, BadDataNeverDividesByZero) {
    EXPECT_EQ(CabinMaths::SeatsForShare(0, 1.0f, 100, 0), 0);
    EXPECT_EQ(CabinMaths::SeatsForShare(1, 1.0f, 0, 46), 0);
    Counts seats{10, 5, 0};
    CabinMaths::Shares share{0.5f, 0.5f, 0.0f};
    CabinMaths::NormaliseShares(0, {28, 46, 62}, seats, share);
    EXPECT_EQ(seats, (Counts{0, 0, 0}));
    EXPECT_EQ(share, (CabinMaths::Shares{0, 0, 0}));
}

TEST(CabinMathsTest, PitchLimitsPerClass) {
    struct Case {
        int seatClass, standard, widest, preset;
    };
    for (const Case c : {Case{0, 28, 39, 33}, Case{1, 46, 64, 55}, Case{2, 62, 87, 74}}) {
        SCOPED_TRACE(c.seatClass);
        EXPECT_EQ(CabinMaths::StandardPitch(c.seatClass), c.standard);
        EXPECT_EQ(CabinMaths::WidestPitch(c.seatClass), c.widest);
        EXPECT_EQ(CabinMaths::DefaultPitch(c.seatClass), c.preset);
    }
}

TEST(CabinMathsTest, EachDecadeOffersMoreAndAStoredCabinIsCutToItsEra) {
    struct Case {
        int year, options, levels;
    };
    for (const Case c : {Case{1965, 0, 1}, Case{1970, 1, 2}, Case{1985, 2, 3}, Case{1999, 4, 4}, Case{2000, 4, 5}}) {
        SCOPED_TRACE(c.year);
        const CabinMaths::Offers offers = CabinMaths::OffersOfYear(c.year);
        EXPECT_EQ(offers.optionCount, c.options);
        EXPECT_EQ(offers.levelCount, c.levels);

        Counts levels{4, 4, 4};
        Grid grid{};
        for (auto& row : grid) row.fill(true);
        CabinMaths::LimitToEra(c.year, levels, grid);
        for (int k = 0; k < CabinMaths::Options; ++k) EXPECT_EQ(grid[1][k], k < c.options) << k;
        EXPECT_EQ(levels, (Counts{c.levels - 1, c.levels - 1, c.levels - 1}));
    }
}

TEST(CabinMathsTest, ServiceCodesRoundTrip) {
    for (int32_t code = 0; code < 128; ++code) {
        int32_t level = -1;
        CabinMaths::Flags flags{};
        CabinMaths::UnpackServiceCode(code, level, flags);
        EXPECT_EQ(CabinMaths::PackServiceCode(level, flags), code);
        EXPECT_EQ(CabinMaths::ValidServiceCode(code), level <= 4);
    }
    EXPECT_EQ(CabinMaths::PackServiceCode(3, {true, false, true, false}), 3 + 8 + 32);
    EXPECT_FALSE(CabinMaths::ValidServiceCode(-1));
    EXPECT_FALSE(CabinMaths::ValidServiceCode(128));
}

}  // namespace
