// The landing game's instruments: the tapes that never run out, the climb
// needle, the compass card, the runway pointer, the horizon, the guidance
// boxes and the stick from the tilt.
#include <gtest/gtest.h>

#include "scenes3d/landing/LandingInstruments.h"
#include "scenes3d/landing/LandingSession.h"

namespace {

using landinginstruments::Guidance;

// A tape is three segments of five labels, highest value first, so label 7 is the middle of the
// fifteen and labels 0 and 14 lie 14 steps apart. A segment is 5 labels * 20 * 1.8 = 180 units
// high, which puts the outer two at 180 and -180. Halves round up: 290 / 20 = 14.5 gives 300.
TEST(InstrumentTapeTest, SetUpTheMiddleLabelShowsTheValueToTheNearestStep) {
    struct Case {
        float value;
        int middle;
    } cases[] = {{280, 280}, {289.9f, 280}, {290, 300}, {-29, -20}, {0, 0}};
    for (const auto& c : cases) {
        InstrumentTape tape(20, 1.8f);
        tape.Init(c.value);
        EXPECT_EQ(tape.label(7), c.middle) << c.value;
        EXPECT_EQ(tape.label(0) - tape.label(14), 14 * 20);
        EXPECT_EQ(tape.segmentY(0), 180);
        EXPECT_EQ(tape.segmentY(2), -180);
    }
}

// The slide is the change times the scale: 50 * 1.8 = 90 units, half a segment, is still allowed,
// and 51 * 1.8 = 91.8 is past it. The top segment then drops by the height of all three, 540. With
// 200 in the middle the bottom label was 60, so the moved segment reads 40, 20, 0, -20, -40.
TEST(InstrumentTapeTest, FiftyKnotsInAFrameSlideNinetyUnitsWithoutAJumpFiftyOneJumpOnce) {
    InstrumentTape held(20, 1.8f);
    held.Init(200);
    held.Update(150);
    EXPECT_FLOAT_EQ(held.segmentY(1), 90);
    EXPECT_EQ(held.order(), (std::array<int, 3>{0, 1, 2}));

    InstrumentTape jumped(20, 1.8f);
    jumped.Init(200);
    jumped.Update(149);
    // The top segment went to the bottom with the five values below the old bottom's last.
    EXPECT_EQ(jumped.order(), (std::array<int, 3>{1, 2, 0}));
    EXPECT_NEAR(jumped.segmentY(0), 180 + 91.8f - 540, 1e-3f);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(jumped.label(k), jumped.label(14) - 20 * (k + 1));
    EXPECT_EQ(jumped.readout(), 149);
}

TEST(InstrumentTapeTest, ABigJumpRecyclesOneSegmentAFrameAndTheLabelsStayInStep) {
    InstrumentTape tape(200, 0.18f);
    tape.Init(6000);
    tape.Update(1000);  // 5000 ft at once: 900 units
    // 900 units are five segments of 5 * 200 * 0.18 = 180, and an update moves one. The eleven
    // updates in total therefore leave enough to bring the middle segment back within half a
    // segment of the centre.
    for (int frame = 0; frame < 10; ++frame) tape.Update(1000);
    const auto& order = tape.order();
    const float mid = tape.segmentY(order[1]);
    EXPECT_GE(mid, -90);
    EXPECT_LE(mid, 90);
    // Top to bottom the labels fall by 200 each, across the segments.
    int previous = tape.label(5 * order[0]) + 200;
    // order lists the segments from top to bottom, so walking it reads the labels as they appear
    // on the screen, whatever their indices.
    for (int s : order)
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(tape.label(5 * s + k), previous - 200);
            previous = tape.label(5 * s + k);
        }
}

// The input is in thousands of feet a minute, and the needle rests at -1. Near level it moves 31
// units per thousand: 1.5 * 31 - 1 = 45.5. Further out the scale is coarser, as 4 gives 72.5 and
// not 123. The stops, 82 and -84, lie 83 to either side of the rest position.
TEST(LandingInstrumentsTest, TheClimbNeedleIsFineNearLevelAndStopsAtSixThousandFeetAMinute) {
    struct Case {
        float v, y;
    } cases[] = {{0, -1}, {0.5f, 14.5f}, {-1, -32}, {1.5f, 45.5f}, {4, 72.5f}, {-6, -84}, {20, 82}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(landinginstruments::ClimbNeedleY(c.v), c.y) << c.v;
}

// The first two arguments are the heading, the last two the direction to the runway. A runway to
// the right gives 360 less the angle, one to the left the angle itself. (1, 1) is 45 degrees to
// the right, held to 43, so 317; 0.2 to the right is 11.31 degrees and passes unheld.
TEST(LandingInstrumentsTest, TheRunwayPointerTurnsTowardsTheRunwayAtMost43Degrees) {
    struct Case {
        float rx, rz, angle;
    } cases[] = {{0, 1, 0}, {1, 1, 360 - 43}, {-1, 1, 43}, {0.2f, 1, 360 - 11.3099f}, {-1, 0, 43}};
    for (const auto& c : cases)
        EXPECT_NEAR(landinginstruments::RunwayPointerAngle(0, 1, c.rx, c.rz), c.angle, 1e-3f) << c.rx << "," << c.rz;
}

// The angle is taken from +z towards +x and brought into 0 to 360, so -45 becomes 315. The row
// (-1, 1) is not of unit length: only the direction counts.
TEST(LandingInstrumentsTest, TheCompassCardTurnsToTheHeading) {
    struct Case {
        float fx, fz, degrees;
    } cases[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {-1, 1, 315}};
    for (const auto& c : cases) EXPECT_NEAR(landinginstruments::CompassCardAngle(c.fx, c.fz), c.degrees, 1e-3f) << c.degrees;
}

// The horizon moves 3.3 units per degree of pitch, along a vertical turned by the bank: x is
// -sin(roll) and y is cos(roll) times that shift. For 30 and 10 degrees the shift is 33, giving
// -16.5 and 28.58.
TEST(LandingInstrumentsTest, TheHorizonTurnsWithTheBankAndMovesAlongTheTurnedVerticalWithThePitch) {
    constexpr float kRadian = 57.29578f;
    struct Case {
        float rollDegrees, pitchDegrees;  // right wing low, nose down
        float x, y;
    } cases[] = {
        {0, 0, 0, 0},
        {0, -10, 0, -33},   // nose up: the horizon sinks
        {0, 5, 0, 16.5f},
        {30, 0, 0, 0},      // banked alone: turned about its middle
        {90, 10, -33, 0},
        {30, 10, -16.5f, 28.5788f},
    };
    for (const auto& c : cases) {
        const auto h = landinginstruments::Horizon(c.rollDegrees / kRadian, c.pitchDegrees / kRadian);
        EXPECT_NEAR(h.degrees, c.rollDegrees, 1e-3f);
        EXPECT_NEAR(h.offset.x, c.x, 1e-3f) << c.rollDegrees << "/" << c.pitchDegrees;
        EXPECT_NEAR(h.offset.y, c.y, 1e-3f) << c.rollDegrees << "/" << c.pitchDegrees;
    }
}

// The allowed error widens with the distance: 30 kn and 150 ft at 1 km, 60 kn and 300 ft at 15 km.
// So 140 + 30 = 170 still passes at 1 km, and 280 - 60 = 220 is the lower edge at 15 km.
TEST(LandingInstrumentsTest, TheGuidanceAsksForTheSpeedAndHeightOfTheDistance) {
    struct Case {
        const char* what;
        float distance;
        bool grounded;
        float knots, feet;
        Guidance::Speed speed;
        Guidance::Altitude altitude;
    } cases[] = {
        {"far off: unchanged", 15001, false, 500, 0, Guidance::Speed::None, Guidance::Altitude::None},
        {"on the ground: unchanged", 5000, true, 500, 0, Guidance::Speed::None, Guidance::Altitude::None},
        {"at 1 km the edges of 140 kn and the ground", 1000, false, 170, 150, Guidance::Speed::None, Guidance::Altitude::None},
        {"at 1 km beyond them", 1000, false, 171, 151, Guidance::Speed::TooFast, Guidance::Altitude::TooHigh},
        {"at 15 km the edges of 280 kn and 6000 ft", 14999.9f, false, 220.1f, 5700.1f, Guidance::Speed::None, Guidance::Altitude::None},
        {"at 15 km below them", 14999.9f, false, 219, 5699, Guidance::Speed::TooSlow, Guidance::Altitude::TooLow},
    };
    for (const auto& c : cases) {
        Guidance g;
        // The boxes go below 0.18 of the starting distance. With a start at 5000 m that is 900 m,
        // so the cases at 1000 m are still judged.
        g.Update(c.distance, 5000, c.grounded, c.knots, c.feet);  // a start near enough to keep the boxes at 1 km
        EXPECT_EQ(g.speed, c.speed) << c.what;
        EXPECT_EQ(g.altitude, c.altitude) << c.what;
    }
}

TEST(LandingInstrumentsTest, AShownBoxKeepsItsTextAndNearTheRunwayBothBoxesGo) {
    Guidance g;
    g.Update(8000, 15000, false, 100, 0);
    ASSERT_EQ(g.speed, Guidance::Speed::TooSlow);
    g.Update(8000, 15000, false, 400, 9000);
    EXPECT_EQ(g.speed, Guidance::Speed::TooSlow);  // still out of bounds: the box stays as it was
    EXPECT_TRUE(g.markerShown);
    g.Update(1200, 15000, false, 400, 9000);
    EXPECT_FALSE(g.markerShown);
    // Here 0.18 * 15000 = 2700 m, and one metre less clears both boxes although 400 kn and 9000 ft
    // are far out of bounds.
    g.Update(15000 * 0.18f - 1, 15000, false, 400, 9000);
    EXPECT_EQ(g.speed, Guidance::Speed::None);
    EXPECT_EQ(g.altitude, Guidance::Altitude::None);
}

// The first reading is the neutral pose, and later ones count by their difference from it. A full
// unit asks for 30 degrees, or 0.5236 rad: 0.6 - 0.1 = 0.5 gives 0.2618 of roll. The present
// attitude is then taken off, as in -0.6 * 0.5236 + 0.2 = -0.1142 for pitch. The last row would
// pass -1 and is held there.
TEST(TiltInputTest, TheTiltSetsATargetAttitudeAndTheStickIsWhatIsLeftOfIt) {
    TiltInput tilt;
    tilt.ReadTilt({0.1f, 0.2f, -0.97f});
    struct Case {
        engine::Vector3 acceleration;
        float roll, pitch;
        float rollInput, pitchInput;
    } cases[] = {
        {{0.1f, 0.2f, -0.97f}, 0, 0, 0, 0},
        {{0.1f, 0.2f, -0.97f}, 0.1f, 0, -0.1f, 0},
        {{0.6f, 0.2f, -0.8f}, 0, 0, 0.261799f, 0},
        {{0.1f, -0.4f, -0.9f}, 0, -0.2f, 0, -0.114159f},
        {{1, 1, 0}, 0, 0, 0.471239f, 0.418879f},
        {{-1, 0.2f, 0}, 0.8f, 0, -1, 0},
    };
    for (const auto& c : cases) {
        const auto stick = tilt.ToStickInputs(c.acceleration, c.roll, c.pitch);
        EXPECT_NEAR(stick.x, c.rollInput, 1e-4f);
        EXPECT_NEAR(stick.y, c.pitchInput, 1e-4f);
    }
}

}  // namespace
