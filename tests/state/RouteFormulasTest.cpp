#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"

#include "state/GameManager.h"
#include "state/RouteFixture.h"
#include "state/RouteOps.h"

namespace {

using RouteFormulasTest = RouteFixture;
constexpr float Pi = std::numbers::pi_v<float>;

TEST_F(RouteFormulasTest, DistanceOnTheGlobe) {
    Place(0, 0.0f, 0.0f);
    Place(1, 0.0f, Pi / 2);
    Place(2, Pi, 0.0f);
    Place(3, 1.2f, -0.4f);
    EXPECT_EQ(gm->GetDistance(0, 1), 10018) << "a quarter of the globe on a meridian";
    EXPECT_EQ(gm->GetDistance(0, 2), 20037) << "half a turn on the equator";
    EXPECT_EQ(gm->GetDistance(3, 3), 0);
    EXPECT_EQ(gm->GetDistance(0, 3), gm->GetDistance(3, 0));
    EXPECT_EQ(gm->GetDistance(1, 3), gm->GetDistance(3, 1));

    // Opposite sides of the globe away from the equator: half the circumference, not a rounding fault.
    Place(4, 0.1f, -1.48965f);
    Place(5, 0.1f + Pi, 1.48965f);
    EXPECT_GE(gm->GetDistance(4, 5), 20030);
}

TEST_F(RouteFormulasTest, WeeklyFlightsFaresAndMinutesByDistance) {
    struct Case {
        int km;
        float speed;
        int weekly, passengerFare, freightFare, minutes;
    };
    // -1: no figure to check for that column.
    const std::vector<Case> cases = {
        {0, 0.8f, 42, 113, 625, 25},    {0, 0.3f, 42, 113, 625, 25},     {0, 2.02f, 42, 113, 625, 25},
        {1000, 0.8f, 25, 227, 1252, 86}, {5000, 0.8f, 10, -1, -1, -1}, {10000, 0.8f, 5, 834, -1, -1},
    };
    Place(0, 0.0f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.km << " km at Mach " << c.speed);
        if (c.km == 0)
            Place(1, 0.0f, 0.0f);
        else
            PlaceEast(1, 0, c.km);
        EXPECT_EQ(gm->GetWeeklyFlights(0, 1, c.speed), c.weekly);
        if (c.passengerFare >= 0) {
            EXPECT_EQ(gm->GetStandardFare(0, 1, 0), c.passengerFare);
        }
        if (c.freightFare >= 0) {
            EXPECT_EQ(gm->GetStandardFare(0, 1, 1), c.freightFare);
            EXPECT_EQ(gm->GetStandardFare(0, 1, 7), c.freightFare) << "every non-zero kind is freight";
        }
        if (c.minutes >= 0) {
            EXPECT_EQ(gm->FlightMinutes(0, 1, c.speed), c.minutes);
        }
    }
}

// The path's distances are added before the frequency is worked out.
TEST_F(RouteFormulasTest, WeeklyFlightsViaAStopUseTheWholePath) {
    Place(0, 0.0f, 0.0f);
    PlaceEast(1, 0, 400);
    PlaceEast(2, 1, 600);
    EXPECT_EQ(gm->GetWeeklyFlightsVia(0, 1, 2, 0.8f), 25) << "as one 1000 km route";
    EXPECT_EQ(gm->GetWeeklyFlightsVia(0, 1, 0, 0.8f), gm->GetWeeklyFlights(0, 1, 0.8f / 2));
}

// An aircraft without speed is a data fault; it must still give a defined figure.
TEST_F(RouteFormulasTest, ASpeedOfZeroGivesNoFlightsAndNoCrash) {
    Place(0, 0.0f, 0.0f);
    PlaceEast(1, 0, 1000);
    EXPECT_EQ(gm->GetWeeklyFlights(0, 1, 0.0f), 0);
    EXPECT_EQ(gm->GetWeeklyFlights(0, 0, 0.0f), 0);
    EXPECT_EQ(gm->FlightMinutes(0, 0, 0.0f), 0);
    EXPECT_GT(gm->FlightMinutes(0, 1, 0.0f), 1'000'000);
}

TEST_F(RouteFormulasTest, MilesAndPackedValues) {
    EXPECT_EQ(GameManager::KmToMiles(1), 0);
    EXPECT_EQ(GameManager::KmToMiles(2), 1);
    EXPECT_EQ(GameManager::KmToMiles(1000), 621);
    EXPECT_EQ(GameManager::KmToMiles(20037), 12450);

    EXPECT_EQ(GameManager::SplitPackedValue(true, 87'001'234), 87);
    EXPECT_EQ(GameManager::SplitPackedValue(false, 87'001'234), 1'234);
    EXPECT_EQ(GameManager::SplitPackedValue(true, -87'001'234), -87) << "toward zero";
    EXPECT_EQ(GameManager::SplitPackedValue(false, -87'001'234), -1'234) << "the sign of the packed value";

    gm->routeDetails[2][7].trafficHistory[12] = 87'001'234;
    RouteOps::PackRouteCell(*gm, true, 2, 7, 12, 90);
    EXPECT_EQ(gm->routeDetails[2][7].trafficHistory[12], 90'001'234);
    RouteOps::PackRouteCell(*gm, false, 2, 7, 12, 5);
    EXPECT_EQ(gm->routeDetails[2][7].trafficHistory[12], 90'000'005);
    // A low part of a million or more stays the most it holds; the high part is untouched.
    for (const int32_t carried : {999'999, 1'000'000, 7'654'321})
        EXPECT_EQ(RouteOps::WithPackedPart(90'000'005, false, carried), 90'999'999) << carried;
    EXPECT_EQ(gm->routeDetails[2][7].trafficHistory[11], 0);

    // A cell outside the tables is refused, not written.
    engine::LogCapture log;
    RouteOps::PackRouteCell(*gm, true, 2, 7, 13, 1);
    RouteOps::PackRouteCell(*gm, true, 2, 2000, 0, 1);
    RouteOps::PackRouteCell(*gm, true, 25, 0, 0, 1);
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(RouteFormulasTest, BaseDemandOfAPair) {
    gm->airports[0].demandAScaled = 50.0f;
    gm->airports[0].demandBScaled = 50.0f;
    gm->airports[1].demandAScaled = 20.0f;
    gm->airports[1].demandBScaled = 80.0f;
    // Passenger: (50 + 50) x (20 + 80) = 10^4, to the power 0.7 = 630.957..., x 10300 x 1.26 / 3400.
    EXPECT_NEAR(RouteOps::BaseDemand(*gm, 0, 0, 1, 1000), 2408, 1);
    // Freight uses the first figure twice: (100 x 40)^0.7 = 331.1..., x 1330 x 1.26 / 3400.
    EXPECT_NEAR(RouteOps::BaseDemand(*gm, 1, 0, 1, 1000), 163, 1);

    // The long-haul taper starts at 10401 km without a jump and ends at 22,800 km.
    for (int kind : {0, 1}) {
        const int before = RouteOps::BaseDemand(*gm, kind, 0, 1, 10400);
        const int at = RouteOps::BaseDemand(*gm, kind, 0, 1, 10401);
        EXPECT_LE(at, before) << kind;
        EXPECT_GE(at, before - 1) << kind;
        EXPECT_EQ(RouteOps::BaseDemand(*gm, kind, 0, 1, 22800), 0) << kind;
        EXPECT_GT(RouteOps::BaseDemand(*gm, kind, 0, 1, 22000), 0) << kind;
    }
    EXPECT_LT(RouteOps::BaseDemand(*gm, 0, 0, 1, 16600), RouteOps::BaseDemand(*gm, 0, 0, 1, 10401) * 0.51);
}

}  // namespace
