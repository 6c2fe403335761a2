/*
 * Tests how GameManager finds aircraft and routes by their identifiers and copies their records
 * between slots and companies. Lookups search only the entries below a company's count, while
 * copies are bounded by the table size, so a copy may write to a slot past the count and the
 * caller adjusts the count itself. A route is spread over three parallel tables, routes,
 * routeDetails and routeSnapshots, which share the same company and index and must stay in step.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

using namespace engine;
using namespace GameConstants;

namespace {

class RecordLookupCopyTest : public StateTest {
protected:
    // The base set-up has to run before Start, whose world every test then changes through gm.
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
    }

    // Routes with serials 1..n and figures that tell them apart; each snapshot
    // cell holds a stale value that no copy may keep.
    void MakeRoutes(int company, int n) {
        // Index 3, for example, gets serial 4, 40 weekly flights, fares 103, 203 and 303, and 3 in
        // its detail, so a value found later tells which slot it came from.
        for (int i = 0; i < n; ++i) {
            Route& r = gm->routes[company][i];
            r.serial = i + 1;
            r.weeklyFlights = 10 * (i + 1);
            r.fares = {100 + i, 200 + i, 300 + i};
            gm->routeDetails[company][i].trafficHistory[12] = i;
            gm->routeSnapshots[company][i] = RouteSnapshot{.count = -5, .values = {-1, -1, -1}};
        }
        // The lookups and the deletion loops below go by this count; without it the filled slots
        // would not be in use.
        gm->routeCount[company] = n;
    }

    // Points at the world that Start returned; the fixture does not own it.
    GameManager* gm = nullptr;
};

TEST_F(RecordLookupCopyTest, LookupsFindTheLowestInUseIndexOnly) {
    gm->fleetCount[1] = 4;
    // Id 5 stands at index 0 and again at index 2, so a search that kept the last match would
    // return 2 instead of 0.
    const int ids[] = {5, 8, 5, 2};
    for (int i = 0; i < 4; ++i) gm->fleets[1][i].id = ids[i];
    gm->fleets[1][4].id = 77;  // a stale record beyond the count
    EXPECT_EQ(gm->FindFleetIndex(1, 5), 0);
    EXPECT_EQ(gm->FindFleetIndex(1, 2), 3);
    EXPECT_EQ(gm->FindFleetIndex(1, 77), -1);
    EXPECT_EQ(gm->FindFleetIndex(1, 9), -1);
    // Id 5 belongs to company 1 only, so a search must stay within the company it is given.
    // Company numbers 25 and -1 lie outside the table and give the same -1 as an id that is not
    // found.
    EXPECT_EQ(gm->FindFleetIndex(0, 5), -1);
    EXPECT_EQ(gm->FindFleetIndex(25, 5), -1);
    EXPECT_EQ(gm->FindFleetIndex(-1, 5), -1);

    MakeRoutes(3, 3);
    // The serials become 1, 2, 2, and the lowest index must win again. Serial 44 goes into slot 3,
    // the first one past the count of 3.
    gm->routes[3][2].serial = 2;
    gm->routes[3][3].serial = 44;
    EXPECT_EQ(gm->FindRouteIndex(3, 2), 1);
    EXPECT_EQ(gm->FindRouteIndex(3, 44), -1);
    EXPECT_EQ(gm->FindRouteIndex(30, 1), -1);

    // A count beyond the table (a damaged save) never reads past it.
    gm->fleetCount[2] = 1'000'000;
    gm->routeCount[2] = 1'000'000;
    // No record has the number 12345, so the search cannot stop early and has to reach its upper
    // bound.
    EXPECT_EQ(gm->FindFleetIndex(2, 12345), -1);
    EXPECT_EQ(gm->FindRouteIndex(2, 12345), -1);
}

// Deleting n routes at d: each later route is copied down with its snapshot,
// then the caller lowers the count.
TEST_F(RecordLookupCopyTest, DeletingRoutesMovesTheLaterOnesDownWithTheirCurrentFigures) {
    MakeRoutes(0, 5);
    const int* faresOfSlot1 = gm->routes[0][1].fares.data();
    const int n = 2, d = 1;
    // With five routes this copies 3 to 1 and then 4 to 2. Going upward matters when the ranges
    // overlap: each source is read before a later step overwrites it.
    for (int j = d; j < gm->routeCount[0] - n; ++j) {
        ASSERT_TRUE(gm->CopyRoute(0, j, j + n));
        ASSERT_TRUE(gm->CopyRouteSnapshot(0, j, j + n));
    }
    // Lowered only after the loop, whose bound is worked out from the old count.
    gm->routeCount[0] -= n;

    ASSERT_EQ(gm->routeCount[0], 3);
    EXPECT_EQ(gm->routes[0][0].serial, 1);
    EXPECT_EQ(gm->routes[0][1].serial, 4);
    EXPECT_EQ(gm->routes[0][2].serial, 5);
    EXPECT_EQ(gm->routes[0][1].fares, (std::array<int32_t, 3>{103, 203, 303}));
    EXPECT_EQ(gm->routeDetails[0][1].trafficHistory[12], 3) << "the detail moves with its route";
    EXPECT_EQ(gm->routes[0][1].fares.data(), faresOfSlot1);  // the destination keeps its own arrays
    // The moved route's snapshot cell holds its current frequency and fares.
    EXPECT_EQ(gm->routeSnapshots[0][1].count, 40);
    EXPECT_EQ(gm->routeSnapshots[0][1].values, (std::array<int32_t, 3>{103, 203, 303}));
    EXPECT_EQ(gm->routeSnapshots[0][2].count, 50);
    // Serials stay with their routes while indexes change: serial 4 was at index 3 and is now at
    // 1.
    EXPECT_EQ(gm->FindRouteIndex(0, 4), 1);
    EXPECT_EQ(gm->FindRouteIndex(0, 5), 2);
}

TEST_F(RecordLookupCopyTest, DeletingTheLastRoutesCopiesNothing) {
    MakeRoutes(4, 3);
    LogCapture log;
    const int n = 2, d = 1;  // d = count - n
    int copies = 0;
    // The bound is 3 - 2 = 1 and j starts at 1, so the body never runs. Deleting at the end of the
    // table needs only the lower count, and the empty log shows that no copy was tried and
    // refused.
    for (int j = d; j < gm->routeCount[4] - n; ++j) copies += gm->CopyRoute(4, j, j + n);
    gm->routeCount[4] -= n;
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(gm->routeCount[4], 1);
    EXPECT_EQ(gm->routes[4][0].serial, 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(RecordLookupCopyTest, AnAircraftCopySharesNoArrayWithItsSource) {
    Aircraft& src = gm->fleets[6][10];
    // The fields checked below are given values here, so that one left out of the copy shows up as
    // a mismatch.
    src = Aircraft{.id = 11,
                   .typeIndex = 40,
                   .seats = {150, 20, 0},
                   .condition = 95,
                   .speed = 0.78f,
                   .fuelEfficiency = 1.25f,
                   .deliveryMonths = 2,
                   .bookValue = 90000,
                   .serviceLifeMonths = 200,
                   .engineOption = 3,
                   .extraOption = 1,
                   .seatPitch = {31, 38, 0},
                   .classC = {1, 2, 3},
                   .routeSerial = 8,
                   .range = 5600,
                   .leaseRate = 900,
                   .refitMonth = 130};
    // A take-over appends the rival's aircraft behind the player's fleet.
    gm->fleetCount[0] = 6998;
    // The arguments are destination company, source company, destination index, source index. The
    // copy goes to index 6998, the first free slot, and does not depend on the count having been
    // raised.
    ASSERT_TRUE(gm->CopyAircraftBetween(0, 6, gm->fleetCount[0], 10));
    Aircraft& dst = gm->fleets[0][6998];
    EXPECT_EQ(dst.id, 11);
    EXPECT_EQ(dst.typeIndex, 40);
    EXPECT_EQ(dst.deliveryMonths, 2);
    EXPECT_EQ(dst.bookValue, 90000);
    EXPECT_EQ(dst.serviceLifeMonths, 200);
    EXPECT_EQ(dst.condition, 95);
    EXPECT_EQ(dst.engineOption, 3);
    EXPECT_EQ(dst.extraOption, 1);
    EXPECT_EQ(dst.seats, src.seats);
    EXPECT_EQ(dst.seatPitch, src.seatPitch);
    EXPECT_EQ(dst.classC, src.classC);
    EXPECT_EQ(dst.routeSerial, 8);
    EXPECT_EQ(dst.range, 5600);
    EXPECT_EQ(dst.speed, 0.78f);
    EXPECT_EQ(dst.fuelEfficiency, 1.25f);
    EXPECT_EQ(dst.leaseRate, 900);
    EXPECT_EQ(dst.refitMonth, 130);

    // Writing to the copy and then reading the source shows whether the two share storage, which
    // the equality checks above cannot tell.
    dst.seats[0] = 1;
    dst.seatPitch[1] = 1;
    dst.classC[2] = 1;
    EXPECT_EQ(src.seats[0], 150);
    EXPECT_EQ(src.seatPitch[1], 38);
    EXPECT_EQ(src.classC[2], 3);
}

// The route's detail, in its own table beside the routes, comes with it.
TEST_F(RecordLookupCopyTest, ARouteCopiedFromARivalCarriesEveryFieldAndItsDetail) {
    Route& src = gm->routes[3][0];
    src.serial = 17;
    src.kind = 1;
    src.airports = {10, 20};
    src.aircraftIds = {5, 6, -1, -1, -1};
    src.weeklyFlights = 14;
    src.fares = {100, 0, 0};
    src.serviceOption = 2;
    // More than 32 bits can hold, so a copy that narrowed the amount would be caught.
    src.money = 6'250'000'000LL;
    src.serviceSpend = 7;
    src.serviceLevel = 100.0f;
    src.quality = 66;
    src.loadFactor = {80, 0, 0};
    src.passengers = {1200, 0, 0};
    src.seatsOffered = {1500, 0, 0};
    src.openMonth = 123;
    src.legIndex = 2;
    RouteDetail& srcDetail = gm->routeDetails[3][0];
    srcDetail.pairB = {3, 4};
    srcDetail.classValues = {90, 0, 0};
    // Two figures in one number: 80 x 1,000,000 + 1,200, matching the load factor and the
    // passengers set above.
    srcDetail.trafficHistory[0] = 80'001'200;
    srcDetail.resultHistory[12] = -500;
    srcDetail.userTag = 1;
    // 4999 is the last index in the player's route table. The detail must arrive at the same
    // company and index in routeDetails.
    ASSERT_TRUE(gm->CopyRouteBetween(0, 3, 4999, 0));
    const Route& dst = gm->routes[0][4999];
    EXPECT_EQ(dst.serial, 17);
    EXPECT_EQ(dst.kind, 1);
    EXPECT_EQ(dst.airports, src.airports);
    EXPECT_EQ(dst.aircraftIds, src.aircraftIds);
    EXPECT_EQ(dst.weeklyFlights, 14);
    EXPECT_EQ(dst.fares, src.fares);
    EXPECT_EQ(dst.serviceOption, 2);
    EXPECT_EQ(dst.money, 6'250'000'000LL);
    EXPECT_EQ(dst.serviceSpend, 7);
    EXPECT_EQ(dst.serviceLevel, 100.0f);
    EXPECT_EQ(dst.quality, 66);
    EXPECT_EQ(dst.loadFactor, src.loadFactor);
    EXPECT_EQ(dst.passengers, src.passengers);
    EXPECT_EQ(dst.seatsOffered, src.seatsOffered);
    EXPECT_EQ(dst.openMonth, 123);
    EXPECT_EQ(dst.legIndex, 2);
    const RouteDetail& dstDetail = gm->routeDetails[0][4999];
    EXPECT_EQ(dstDetail.pairB, srcDetail.pairB);
    EXPECT_EQ(dstDetail.classValues, srcDetail.classValues);
    EXPECT_EQ(dstDetail.trafficHistory, srcDetail.trafficHistory);
    EXPECT_EQ(dstDetail.resultHistory, srcDetail.resultHistory);
    EXPECT_EQ(dstDetail.userTag, 1);
}

// Copies past a table's end are refused and write nothing: a rival's tables are
// smaller than the player's.
TEST_F(RecordLookupCopyTest, CopiesOutsideATableAreRefused) {
    // A plain function pointer is enough because the lambdas capture nothing; each receives the
    // game as its argument.
    struct Case {
        const char* what;
        bool (*copy)(GameManager&);
        bool accepted;
    };
    // The cases sit on both sides of each limit. The player, company 0, has 7000 aircraft slots
    // and 5000 route slots, a rival 3500 and 2000. Source and destination are each checked against
    // their own company's size, so index 3500 is refused for a rival on either side of the copy.
    const Case cases[] = {
        {"aircraft onto the player's last slot", [](GameManager& g) { return g.CopyAircraftBetween(0, 1, 6999, 0); },
         true},
        {"aircraft past the player's fleet", [](GameManager& g) { return g.CopyAircraftBetween(0, 1, 7000, 0); },
         false},
        {"aircraft past a rival's fleet", [](GameManager& g) { return g.CopyAircraftBetween(1, 0, 3500, 0); }, false},
        {"aircraft from past a rival's fleet", [](GameManager& g) { return g.CopyAircraftBetween(0, 1, 0, 3500); },
         false},
        {"aircraft to a negative slot", [](GameManager& g) { return g.CopyAircraftBetween(0, 1, -1, 0); }, false},
        {"aircraft of company 25", [](GameManager& g) { return g.CopyAircraftBetween(25, 1, 0, 0); }, false},
        {"route onto a rival's last slot", [](GameManager& g) { return g.CopyRoute(2, 1999, 0); }, true},
        {"route past a rival's table", [](GameManager& g) { return g.CopyRoute(2, 2000, 0); }, false},
        {"route past the player's table", [](GameManager& g) { return g.CopyRouteBetween(0, 2, 5000, 0); }, false},
        {"route of a negative company", [](GameManager& g) { return g.CopyRouteBetween(0, -1, 0, 0); }, false},
        {"snapshot of a rival's last route", [](GameManager& g) { return g.CopyRouteSnapshot(2, 1999, 0); }, true},
        {"snapshot past a rival's table", [](GameManager& g) { return g.CopyRouteSnapshot(2, 2000, 0); }, false},
        {"snapshot from past a rival's table", [](GameManager& g) { return g.CopyRouteSnapshot(2, 0, 2000); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case keeps the message of one refusal from counting against the
        // next case.
        LogCapture log;
        EXPECT_EQ(c.copy(*gm), c.accepted);
        // A refused copy has to leave a log line and an accepted one must leave none.
        EXPECT_EQ(log.lines().empty(), c.accepted);
    }
}

}  // namespace
