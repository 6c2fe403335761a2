/*
 * Tests the operations that change fleets and routes: buying and removing aircraft, opening routes
 * of one or two legs, and rebuilding the lookup tables. Aircraft and routes refer to each other by
 * id and serial, not by index, so records can move down after a removal without breaking the
 * links. The tables that turn those numbers back into indexes are out of date after such a move
 * until RecountAll runs. Each test starts from the same three aircraft types and four airports,
 * which makes prices, fares and frequencies exact.
 */
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "state/ConstantData.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/RouteFixture.h"
#include "state/RouteOps.h"

using namespace GameConstants;
using engine::LogCapture;

namespace {

// Types 0..2 are made here: one class, two classes, a freighter.
class RouteOpsTest : public RouteFixture {
protected:
    // Replaces the first aircraft types and airports of the started world, so it must run after
    // the base set-up.
    void SetUp() override {
        RouteFixture::SetUp();
        // Companies 0 to 2 are in play; the rebuild test relies on company 3 lying past this
        // count.
        gm->companyCount = 3;
        AircraftType& one = gm->aircraftTypes[0];
        one = AircraftType{};
        one.seats = 150;
        one.cabinClasses = 1;
        one.price = 40'000;
        one.range = 5000;
        one.speed = 0.8f;
        one.fuelEfficiency = 0.5f;
        one.columnTwentyTwo = 40;
        AircraftType& two = gm->aircraftTypes[1];
        // Takes over range, speed, efficiency and the rest from the first type, so that type must
        // be complete before this line.
        two = one;
        two.seats = 100;
        two.cabinClasses = 2;
        two.price = 5'000'000;
        AircraftType& freighter = gm->aircraftTypes[2];
        freighter = one;
        freighter.seats = 40;
        freighter.cabinClasses = 0;

        // Airports 0..3 on the equator: 0-1 3000 km, 1-2 2000 km, 2-3 1000 km.
        Place(0, 0.0f, 0.0f);
        // Each airport is measured from the one before it, so the calls must stay in this order.
        // The airports end up 3000, 5000 and 6000 km east of airport 0.
        PlaceEast(1, 0, 3000);
        PlaceEast(2, 1, 2000);
        PlaceEast(3, 2, 1000);
    }

    // `count` aircraft of the two-class type in the company's fleet.
    void Buy(int company, int count, int type = 1) {
        // The last argument 1 has the aircraft delivered at once. A failed assertion here leaves
        // only this helper, and the calling test runs on.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(RouteOps::BuyAircraft(*gm, company, type, 1));
    }
};

TEST_F(RouteOpsTest, BuyingPaysForTheDefaultCabin) {
    gm->companyMoney[1] = 10'000'000;
    ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 1, 1, 1));
    const Aircraft& x = gm->fleets[1][0];
    EXPECT_EQ(gm->fleetCount[1], 1);
    EXPECT_EQ(x.id, 1);
    EXPECT_EQ(gm->cabin.seats, (std::array<int32_t, 3>{80, 8, 0})) << "the priced layout stays in the editor";
    // The price counts the 80 and 8 seats of the layout before the pitch is applied. The aircraft
    // then holds 67 and 6, and its service figure in the condition sum below is counted from
    // those: 67 x 2 + 6 x 10 = 194.
    EXPECT_EQ(x.bookValue, 5'000'140) << "5,000,000 - 100 + 80 x 2 + 8 x 10";
    EXPECT_EQ(gm->companyMoney[1], 10'000'000 - 5'000'140);
    EXPECT_EQ(gm->companies[1].aircraftPurchases[1], 5'000'140);
    EXPECT_EQ(x.typeIndex, 1);
    EXPECT_EQ(x.deliveryMonths, 0);
    EXPECT_EQ(x.serviceLifeMonths, 240);
    EXPECT_EQ(x.engineOption, 0);
    EXPECT_EQ(x.extraOption, 1);
    EXPECT_EQ(x.routeSerial, -1);
    EXPECT_EQ(x.seatPitch, (std::array<int32_t, 3>{33, 55, 0}));
    // 100 x 0.8 / 1.0 / (33 / 28) and 100 x 0.2 / 2.5 / (55 / 46).
    EXPECT_EQ(x.seats, (std::array<int32_t, 3>{67, 6, 0}));
    EXPECT_EQ(x.classC, (std::array<int32_t, 3>{0, 0, 0}));
    // 40 x 1000 / 40 = 1000; the wider pitch costs trunc(-18.01 + 1) = -17; service 194 / 5,000,000 adds 0.
    EXPECT_EQ(x.condition, 983);
    // Range and fuel efficiency both come out at 1.2 times the type's own figure, while speed is
    // taken over unchanged.
    EXPECT_EQ(x.range, 6000);
    EXPECT_EQ(x.speed, 0.8f);
    EXPECT_EQ(x.fuelEfficiency, 0.5f * 1.2f);

    // One class: P - N + N x 2; ordered rather than delivered now.
    ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 1, 0, 0));
    // The last argument was 0 this time, which gives two months until delivery.
    const Aircraft& y = gm->fleets[1][1];
    EXPECT_EQ(y.id, 2);
    EXPECT_EQ(y.bookValue, 40'000 + 150);
    EXPECT_EQ(y.deliveryMonths, 2);
    // The single class keeps all 150 seats at pitch 33, whereas the two-class cabin above lost
    // seats to its pitch.
    EXPECT_EQ(y.seats, (std::array<int32_t, 3>{150, 0, 0}));
    EXPECT_EQ(y.seatPitch, (std::array<int32_t, 3>{33, 0, 0}));
    // 1000, the pitch (33 / 28 - 1.2) x 1000 = -21.4 + 1 -> -20, service 300 / 40,000 x 5000 = 37.
    EXPECT_EQ(y.condition, 1000 - 20 + 37);

    // A freighter: all the load in class 0, no pitch.
    ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 1, 2, 1));
    const Aircraft& z = gm->fleets[1][2];
    EXPECT_EQ(z.seats, (std::array<int32_t, 3>{40, 0, 0}));
    EXPECT_EQ(z.seatPitch, (std::array<int32_t, 3>{0, 0, 0}));
    // The same sum as for one class, P - N + N x 2, here 40,040.
    EXPECT_EQ(z.bookValue, 40'000 - 40 + 80);
}

TEST_F(RouteOpsTest, IdsContinueFromTheLastEntryAfterARemoval) {
    // The ids are 1, 2, 3. Removing index 2 frees id 3, and the next purchase takes it again.
    Buy(1, 3);
    RouteOps::RemoveAircraft(*gm, 1, 2);
    EXPECT_EQ(gm->fleetCount[1], 2) << "removing the last aircraft only counts it out";
    EXPECT_EQ(gm->fleets[1][1].id, 2);
    Buy(1, 1);
    EXPECT_EQ(gm->fleets[1][2].id, 3);

    // Removing from the front moves the others down with their ids, so index 0 now holds id 2.
    RouteOps::RemoveAircraft(*gm, 1, 0);
    EXPECT_EQ(gm->fleetCount[1], 2);
    EXPECT_EQ(gm->fleets[1][0].id, 2);
    EXPECT_EQ(gm->fleets[1][1].id, 3);
    // Only id 2 is left, so the purchase that follows gets id 3 for the third time.
    RouteOps::RemoveAircraft(*gm, 1, 1);
    Buy(1, 1);
    EXPECT_EQ(gm->fleets[1][1].id, 3) << "the next id follows the last entry, not the highest ever given";

    // The moved entries own their cabin arrays.
    gm->fleets[1][1].seats[0] = 99;
    EXPECT_NE(gm->fleets[1][0].seats[0], 99);
}

TEST_F(RouteOpsTest, ANewIdIsOnePastTheLargestInUse) {
    // A fleet out of id order (as after a take-over): counting on from the
    // last entry would give 6, and the purchase after it would repeat id 7.
    Buy(1, 2);
    gm->fleets[1][0].id = 7;
    gm->fleets[1][1].id = 5;
    // Asking does not use the number up: the purchase below still receives 8.
    EXPECT_EQ(RouteOps::NextAircraftId(*gm, 1), 8);
    Buy(1, 1);
    EXPECT_EQ(gm->fleets[1][2].id, 8);
    EXPECT_EQ(RouteOps::NextAircraftId(*gm, 2), 1) << "an empty fleet starts at 1";
}

TEST_F(RouteOpsTest, RemovingOrCopyingOutsideTheFleetIsRefused) {
    Buy(1, 2);
    LogCapture log;
    // Index 2 equals the count, the first entry not in use.
    RouteOps::RemoveAircraft(*gm, 1, 2);
    RouteOps::RemoveAircraft(*gm, 1, -1);
    RouteOps::RemoveAircraft(*gm, 25, 0);
    EXPECT_EQ(gm->fleetCount[1], 2);
    EXPECT_FALSE(gm->CopyAircraft(1, 3500, 0));
    EXPECT_FALSE(gm->CopyAircraft(1, 0, -1));
    // Three removals and two copies were refused, with one log line each.
    EXPECT_EQ(log.lines().size(), 5u);
    // The last argument is the source: entry 0 becomes a copy of entry 1 and takes its id 2.
    EXPECT_TRUE(gm->CopyAircraft(1, 0, 1));
    EXPECT_EQ(gm->fleets[1][0].id, 2);
}

// The lookups hold ids below 40,000 and serials below 20,000: what would pass
// them, or a full table, is refused with nothing changed.
TEST_F(RouteOpsTest, AnAddBeyondTheLimitsIsRefused) {
    Buy(1, 2);
    // The field arrange may be empty, for cases that fail on their arguments alone; logged is a
    // piece of text that the single log line must contain.
    struct Case {
        const char* name;
        std::function<void(GameManager&)> arrange;
        std::function<bool(GameManager&)> add;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"aircraft id 40,000", [](GameManager& g) { g.fleets[1][1].id = 39'999; },
         [](GameManager& g) { return RouteOps::BuyAircraft(g, 1, 1, 1); }, "aircraft id 40000"},
        {"full rival fleet", [](GameManager& g) { g.fleetCount[1] = RivalFleetCapacity; },
         [](GameManager& g) { return RouteOps::BuyAircraft(g, 1, 1, 1); }, "is full (3500 aircraft)"},
        {"route serial 20,000",
         [](GameManager& g) {
             // The new serial is one past 19,999, which is the first that does not fit.
             g.routeCount[1] = 1;
             g.routes[1][0].serial = 19'999;
         },
         [](GameManager& g) { return RouteOps::OpenRoute(g, 1, 0, {0, 1}, 0); }, "route serial 20000"},
        {"second leg's serial 20,000",
         [](GameManager& g) {
             // The first leg would still fit as 19,999 and only the second would be 20,000. The
             // whole service must be refused before its first leg is written, and the case with
             // room for one leg demands the same of the table size.
             g.routeCount[1] = 1;
             g.routes[1][0].serial = 19'998;
         },
         [](GameManager& g) { return RouteOps::OpenRouteVia(g, 1, 0, {0, 1, 2}, 0); }, "route serial 20000"},
        {"full route table", [](GameManager& g) { g.routeCount[1] = RivalRouteCapacity; },
         [](GameManager& g) { return RouteOps::OpenRoute(g, 1, 0, {0, 1}, 0); }, "is full (2000 routes)"},
        {"room for one leg only", [](GameManager& g) { g.routeCount[1] = RivalRouteCapacity - 1; },
         [](GameManager& g) { return RouteOps::OpenRouteVia(g, 1, 0, {0, 1, 2}, 0); }, "is full"},
        {"aircraft not in the fleet", nullptr, [](GameManager& g) { return RouteOps::OpenRoute(g, 1, 0, {0, 1}, 2); },
         "no aircraft at fleet index 2"},
        {"airport outside the table", nullptr,
         [](GameManager& g) { return RouteOps::OpenRouteVia(g, 1, 0, {0, 487, 2}, 0); }, "no airport 487"},
        {"aircraft type outside the table", nullptr, [](GameManager& g) { return RouteOps::BuyAircraft(g, 1, 155, 1); },
         "aircraft type 155"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the counts and the id that an earlier case changed are put
        // back first.
        gm->fleetCount[1] = 2;
        gm->fleets[1][1].id = 2;
        gm->routeCount[1] = 0;
        if (c.arrange) c.arrange(*gm);
        // Read after arrange, so that the changes made by the case itself are part of the starting
        // point.
        const int32_t fleet = gm->fleetCount[1];
        const int32_t routes = gm->routeCount[1];
        const int64_t money = gm->companyMoney[1];
        const int32_t slots = gm->companyAirports[1][1].slots;
        LogCapture log;
        EXPECT_FALSE(c.add(*gm));
        // Must stop the test if the log is empty, because the next line reads its first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
        EXPECT_EQ(gm->fleetCount[1], fleet);
        EXPECT_EQ(gm->routeCount[1], routes);
        EXPECT_EQ(gm->companyMoney[1], money);
        EXPECT_EQ(gm->companyAirports[1][1].slots, slots);
        // The aircraft must still be free: a refused opening may not leave it tied to a route that
        // does not exist.
        EXPECT_EQ(gm->fleets[1][0].routeSerial, -1);
    }
}

TEST_F(RouteOpsTest, OpeningARouteTakesSlotsAndSetsOpeningFares) {
    Buy(1, 1);
    gm->currentMonth = 130;
    gm->scenarioChoice = 0;
    // Each airport has 10 slots with 8 in use, leaving 2 spare. The new route needs 14, so 12 more
    // are taken: the company's slots rise from 10 to 22 and the airport's total from 50 to 62.
    for (int a : {0, 1}) {
        gm->companyAirports[1][a].slots = 10;
        gm->companyAirports[1][a].weeklyFlights = 8;
        gm->airportStates[a].slotsHeld = 50;
    }
    gm->companyAirports[1][1].facilityA = 3;
    // The entry still holds a route that was removed: none of its figures stay.
    gm->routes[1][0].passengers = {900, 9, 0};
    gm->routeDetails[1][0].trafficHistory[3] = 70'000'100;

    ASSERT_TRUE(RouteOps::OpenRoute(*gm, 1, 0, {0, 1}, 0));
    EXPECT_EQ(gm->GetWeeklyFlights(0, 1, 0.8f), 14);
    for (int a : {0, 1}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(gm->companyAirports[1][a].slots, 22);
        EXPECT_EQ(gm->companyAirports[1][a].weeklyFlights, 22);
        EXPECT_EQ(gm->airportStates[a].slotsHeld, 62);
        EXPECT_EQ(gm->companyAirports[1][a].facilityB, 1);
    }
    EXPECT_EQ(gm->companyAirports[1][0].facilityA, 1);
    EXPECT_EQ(gm->companyAirports[1][1].facilityA, 3) << "a facility already there stays";

    const Route& r = gm->routes[1][0];
    EXPECT_EQ(gm->routeCount[1], 1);
    EXPECT_EQ(r.serial, 1);
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.airports, (std::array<int32_t, 2>{0, 1}));
    EXPECT_EQ(r.legIndex, 0);
    EXPECT_EQ(r.weeklyFlights, 14);
    // Standard fare 388 at 3000 km; the aircraft has no first-class seats.
    EXPECT_EQ(gm->GetStandardFare(0, 1, 0), 388);
    // The fares are 388 x 1.6 = 620.8, cut to 620, and 388 x 4 = 1552. The same three figures are
    // also kept in the route's detail.
    EXPECT_EQ(r.fares, (std::array<int32_t, 3>{620, 1552, 0}));
    EXPECT_EQ(gm->routeDetails[1][0].classValues, (std::array<int32_t, 3>{620, 1552, 0}));
    // Unused aircraft places hold -1, not 0. The first holds the aircraft's id, and the aircraft
    // in turn holds the route's serial.
    EXPECT_EQ(r.aircraftIds, (std::array<int32_t, 5>{1, -1, -1, -1, -1}));
    EXPECT_EQ(gm->fleets[1][0].routeSerial, 1);
    // The sum gives 0.26 x 60 = 15.6, and the fraction is dropped.
    EXPECT_EQ(r.serviceSpend, 15) << "min(3000 / 12000 + 0.01, 1) x 60";
    EXPECT_EQ(r.serviceLevel, 100.0f);
    EXPECT_EQ(r.openMonth, 130);
    EXPECT_EQ(r.passengers, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(gm->routeDetails[1][0].trafficHistory[3], 0);
}

// A loaded game may hold the slot figures at the ends of their ranges; opening
// a route there stops at the limit rather than wrapping into the wrong sign.
TEST_F(RouteOpsTest, SlotsAtTheEndOfTheirRangeStopAtTheLimit) {
    Buy(1, 1);
    for (int a : {0, 1}) gm->airportStates[a].slotsHeld = std::numeric_limits<int32_t>::max();
    ASSERT_TRUE(RouteOps::OpenRoute(*gm, 1, 0, {0, 1}, 0));
    for (int a : {0, 1}) EXPECT_EQ(gm->airportStates[a].slotsHeld, std::numeric_limits<int32_t>::max());
}

// The entry past the count still holds a closed route's figures; a save keeps
// no such entry, so taking any of them over would play differently after a load.
TEST_F(RouteOpsTest, AFreightRouteStartsWithoutServiceAndLeavesTheTerminalAlone) {
    Buy(1, 1, 2);
    // Leftovers of a closed route in the slot about to be used. A passenger route overwrites both
    // fields with its own figures, so the freight case has to clear them explicitly.
    gm->routes[1][0].serviceSpend = 7;
    gm->routes[1][0].serviceLevel = 55.5f;
    gm->scenarioChoice = 2;
    ASSERT_TRUE(RouteOps::OpenRoute(*gm, 1, 1, {2, 3}, 0));
    const Route& r = gm->routes[1][0];
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.serviceSpend, 0);
    EXPECT_EQ(r.serviceLevel, 0.0f);
    EXPECT_EQ(gm->companyAirports[1][2].facilityA, 0);
    EXPECT_EQ(gm->companyAirports[1][2].facilityB, 1);
    const int fare = gm->GetStandardFare(2, 3, 1);
    EXPECT_EQ(fare, 1252);
    // The same factor as for passengers: 1252 x 1.6 = 2003.2, cut to 2003.
    EXPECT_EQ(r.fares, (std::array<int32_t, 3>{2003, 0, 0}));
}

TEST_F(RouteOpsTest, ATwoLegServiceTakesTheStopTwice) {
    Buy(1, 2);
    // With serial 4 already in use, the two legs must get 5 and 6. Its freight route between 3 and
    // 0 also serves the HasRoute checks at the end.
    gm->routeCount[1] = 1;
    gm->routes[1][0] = Route{.serial = 4, .kind = 1, .airports = {3, 0}};
    for (int a : {0, 1, 2}) {
        gm->companyAirports[1][a].slots = 5;
        gm->companyAirports[1][a].weeklyFlights = 5;
    }
    ASSERT_TRUE(RouteOps::OpenRouteVia(*gm, 1, 0, {0, 1, 2}, 1));
    // The frequency comes from the whole 5000 km and holds for both legs; the first leg alone, at
    // 3000 km, would allow 14.
    const int w = gm->GetWeeklyFlightsVia(0, 1, 2, 0.8f);
    EXPECT_EQ(w, 10) << "5000 km at Mach 0.8";
    EXPECT_EQ(gm->companyAirports[1][0].slots, 5 + w);
    // Both legs use airport 1, so it needs 2 x 10 slots and goes from 5 to 25, while each end goes
    // to 15.
    EXPECT_EQ(gm->companyAirports[1][1].slots, 5 + 2 * w);
    EXPECT_EQ(gm->companyAirports[1][1].weeklyFlights, 5 + 2 * w);
    EXPECT_EQ(gm->companyAirports[1][2].slots, 5 + w);

    ASSERT_EQ(gm->routeCount[1], 3);
    const Route& first = gm->routes[1][1];
    const Route& second = gm->routes[1][2];
    EXPECT_EQ(first.serial, 5);
    EXPECT_EQ(second.serial, 6);
    EXPECT_EQ(first.airports, (std::array<int32_t, 2>{0, 1}));
    EXPECT_EQ(second.airports, (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(first.legIndex, 1);
    EXPECT_EQ(second.legIndex, 2);
    EXPECT_EQ(first.weeklyFlights, w);
    EXPECT_EQ(second.weeklyFlights, w);
    EXPECT_EQ(first.aircraftIds[0], 2);
    EXPECT_EQ(second.aircraftIds[0], 2);
    EXPECT_EQ(gm->fleets[1][1].routeSerial, 5) << "the aircraft flies the service under its first leg";
    // Each leg's fares from its own distance.
    EXPECT_EQ(first.fares[0], static_cast<int32_t>(gm->GetStandardFare(0, 1, 0) * 1.6f));
    EXPECT_EQ(second.fares[0], static_cast<int32_t>(gm->GetStandardFare(1, 2, 0) * 1.6f));
    EXPECT_EQ(gm->routeDetails[1][2].classValues, second.fares);
    EXPECT_EQ(first.serviceSpend, 15);
    EXPECT_EQ(second.serviceSpend, 10) << "min(2000 / 12000 + 0.01, 1) x 60";

    // Legs count as routes, either way round; the kind must match.
    EXPECT_TRUE(RouteOps::HasRoute(*gm, 1, 1, 0, 0));
    EXPECT_TRUE(RouteOps::HasRoute(*gm, 1, 2, 1, 0));
    EXPECT_FALSE(RouteOps::HasRoute(*gm, 1, 0, 2, 0)) << "the service is two legs, not a route 0-2";
    // The route was stored as 3 to 0 and is found when asked for as 0 to 3.
    EXPECT_TRUE(RouteOps::HasRoute(*gm, 1, 0, 3, 1));
    EXPECT_FALSE(RouteOps::HasRoute(*gm, 1, 0, 3, 0));
    EXPECT_FALSE(RouteOps::HasRoute(*gm, 2, 0, 1, 0));
}

// Opening and removal keep the links between aircraft and routes: after the
// rebuild every route's aircraft id finds its aircraft and every aircraft's
// serial finds its route.
TEST_F(RouteOpsTest, LinksHoldThroughOpeningsRemovalsAndTheRebuild) {
    // Aircraft 1 stays idle. Aircraft 2 flies route index 0, aircraft 3 both legs at indexes 1 and
    // 2, and aircraft 4 route index 3.
    Buy(1, 4);
    ASSERT_TRUE(RouteOps::OpenRoute(*gm, 1, 0, {0, 1}, 1));
    ASSERT_TRUE(RouteOps::OpenRouteVia(*gm, 1, 0, {1, 2, 3}, 2));
    ASSERT_TRUE(RouteOps::OpenRoute(*gm, 1, 0, {2, 3}, 3));

    auto checkLinks = [&] {
        // Must come first: after a removal the tables still hold the old indexes.
        RouteOps::RecountAll(*gm);
        for (int l = 0; l < gm->routeCount[1]; ++l) {
            const Route& r = gm->routes[1][l];
            EXPECT_EQ(gm->companyRouteIndex[1][r.serial], l);
            // A route without an aircraft has no link to follow; the legs released further down
            // are such routes.
            if (r.aircraftIds[0] < 0) continue;
            const int m = gm->companyAircraftIndex[1][r.aircraftIds[0]];
            // The result is used as a fleet index next, so a missing aircraft has to end the check
            // here.
            ASSERT_GE(m, 0) << "route " << l;
            // Goes the full circle: aircraft id to fleet index, then the route serial held there
            // back to a route index.
            const int flown = gm->companyRouteIndex[1][gm->fleets[1][m].routeSerial];
            // A second leg is flown by the aircraft of its first leg.
            EXPECT_EQ(flown, r.legIndex == 2 ? l - 1 : l) << "route " << l;
        }
        for (int m = 0; m < gm->fleetCount[1]; ++m)
            EXPECT_EQ(gm->companyAircraftIndex[1][gm->fleets[1][m].id], m);
    };
    checkLinks();

    // An idle aircraft goes: the others move down and are found again.
    RouteOps::RemoveAircraft(*gm, 1, 0);
    checkLinks();
    EXPECT_EQ(gm->companyAircraftIndex[1][1], -1);

    // The service's aircraft goes, its legs let go of it first.
    const int serviceAircraft = gm->companyAircraftIndex[1][3];
    ASSERT_EQ(serviceAircraft, 1);
    // Removing an aircraft does not clear the routes that name it. If the legs kept id 3, the
    // check would look it up, get -1 and fail.
    gm->routes[1][1].aircraftIds[0] = -1;
    gm->routes[1][2].aircraftIds[0] = -1;
    RouteOps::RemoveAircraft(*gm, 1, serviceAircraft);
    checkLinks();
    EXPECT_EQ(gm->companyAircraftIndex[1][3], -1);
    EXPECT_EQ(gm->companyAircraftIndex[1][4], 1);
    // Aircraft 4 moved from index 3 to index 1 in two steps, yet its route needed no change
    // because it stores the id.
    EXPECT_EQ(gm->routes[1][3].aircraftIds[0], 4);
}

TEST_F(RouteOpsTest, TheRebuildLeavesOutWhatDoesNotFitAndSkipsInactiveCompanies) {
    Buy(1, 3);
    Buy(2, 1);
    // Id 40,000 and the serials 20,000 and -1 do not fit, which makes the three reported below. Id
    // 39,999 and serial 19,999 are the last that do.
    gm->fleets[1][1].id = 40'000;
    gm->fleets[1][2].id = 39'999;
    gm->routeCount[1] = 3;
    gm->routes[1][0].serial = 19'999;
    gm->routes[1][1].serial = 20'000;
    gm->routes[1][2].serial = -1;
    gm->companies[2].active = 0;
    // Marks planted in three rows show which ones the rebuild touches: 77 and 66 must survive,
    // while 55 must be cleared.
    gm->companyAircraftIndex.Write(2, 1) = 77;
    gm->companyAircraftIndex.Write(3, 5) = 66;  // company 3 is past companyCount
    gm->companyAircraftIndex.Write(1, 5) = 55;

    LogCapture log;
    RouteOps::RecountAll(*gm);
    // The misfits of a company are counted into a single line instead of being logged one by one.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("company 1 has 3 aircraft ids or route serials outside the lookup tables"));
    EXPECT_EQ(gm->companyAircraftIndex[1][1], 0);
    // The entry that does not fit is passed over without ending the loop, so the aircraft after it
    // is still entered.
    EXPECT_EQ(gm->companyAircraftIndex[1][39'999], 2);
    EXPECT_EQ(gm->companyAircraftIndex[1][5], -1) << "the row is cleared first";
    EXPECT_EQ(gm->companyRouteIndex[1][19'999], 0);
    EXPECT_EQ(gm->companyAircraftIndex[2][1], 77) << "an inactive company keeps its row";
    EXPECT_EQ(gm->companyAircraftIndex[3][5], 66);
    EXPECT_EQ(gm->companyAircraftIndex[0][1], -1);
}

}  // namespace
