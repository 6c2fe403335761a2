// The route set-up rules on a small world: the planners' check, the figures a
// leg is set up with, the routes listed on its pair, and the two actions made
// from the plan (an existing route's new frequency and fares, a new freight
// route), each of which must leave the pair table as a rebuild makes it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "routes/RouteAssignRules.h"
#include "routes/RouteSetupRules.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/RouteFixture.h"

using namespace GameConstants;

namespace {

// Filled by position, so the order of the members matters: {0, 1, 0, 1, 4, {50, 0, 0}} is airport
// 0 to 1, passenger kind, first of two legs, 4 weekly flights, economy at 50. Values left out at
// the end mean no fares and no aircraft. The aircraft are ids, not fleet indexes.
struct Leg {
    int origin = 0, destination = 1;
    int kind = 0, legIndex = 0;
    int32_t weekly = 0;
    std::array<int32_t, 3> fares{};
    std::array<int32_t, 5> aircraft{-1, -1, -1, -1, -1};
};

// Company 0 is the player and the others serve as rivals. The helpers write the game tables
// directly, so a test has to bring slots, routes and pair table into agreement itself before it
// calls the rules.
class RouteSetupRulesTest : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        // Each company slot is active and named after its index, which lets the competitor table
        // be checked up to its last entry.
        gm->companyCount = CompanyCapacity;
        for (int c = 0; c < CompanyCapacity; ++c) {
            gm->companies[c].active = 1;
            gm->companyNames[c] = "Company " + std::to_string(c);
        }
        // Airports 0, 1, 2 on the equator, 1,000 km apart.
        Place(0, 0.0f, 0.0f);
        PlaceEast(1, 0, 1000);
        PlaceEast(2, 1, 1000);
        for (int a = 0; a < 3; ++a) Slots(a, 100, 0);
        // Fleet: 0 and 1 carry economy and business, 2 a freighter, 3 of the premium type.
        AddAircraft(0, 5, {150, 20, 0});
        AddAircraft(0, 5, {150, 20, 0});
        AddAircraft(0, 6, {40, 0, 0});
        AddAircraft(0, RouteSetupRules::PremiumType, {100, 0, 0});
    }

    // Appends an idle aircraft and returns its fleet index. The id is the index plus one, so fleet
    // entry 0 appears as 1 in a route's aircraftIds; a routeSerial of -1 marks it as free to
    // assign.
    int AddAircraft(int company, int type, std::array<int32_t, 3> seats) {
        const int i = gm->fleetCount[company]++;
        Aircraft& a = gm->fleets[company][i];
        a = Aircraft{};
        a.id = i + 1;
        a.typeIndex = type;
        a.seats = seats;
        a.speed = 0.8f;
        a.routeSerial = -1;
        return i;
    }

    // Sets company 0's slots and the flights already using them; the difference is what remains
    // free.
    void Slots(int airport, int32_t slots, int32_t weekly) {
        gm->companyAirports[0][airport].slots = slots;
        gm->companyAirports[0][airport].weeklyFlights = weekly;
    }

    // Appends the record and nothing else: airport flights, pair table and the aircraft's
    // routeSerial stay as they were. Tests that depend on those call Slots and RebuildPairTable
    // themselves. The serial follows the position, starting at 1.
    Route& Add(int company, const Leg& l) {
        const int i = gm->routeCount[company]++;
        Route& r = gm->routes[company][i];
        r = Route{};
        r.serial = i + 1;
        r.kind = l.kind;
        r.airports = {l.origin, l.destination};
        r.legIndex = l.legIndex;
        r.weeklyFlights = l.weekly;
        r.fares = l.fares;
        r.aircraftIds = l.aircraft;
        // The detail record is cleared too, since cases that reset routeCount use the same
        // positions again.
        gm->routeDetails[company][i] = RouteDetail{};
        return r;
    }

    // A plan of leg 0 from airport 0 to 1 (or on to 2) flown by those fleet entries.
    void Plan(int kind, std::vector<int32_t> aircraft, bool stop = false) {
        // Takes fleet indexes, at most five, because they are copied into a fixed array without a
        // check. Frequency and fares keep their earlier values.
        gm->routePlan.planning = true;
        gm->routePlan.kind = kind;
        // A third airport of -1 marks a direct route.
        gm->routePlan.airports = {0, 1, stop ? 2 : -1};
        gm->routePlan.airportPicks = {3, 4, stop ? 5 : -1};
        gm->routePlan.leg = 0;
        gm->routePlan.fleetIndexes.fill(-1);
        for (size_t k = 0; k < aircraft.size(); ++k) gm->routePlan.fleetIndexes[k] = aircraft[k];
        gm->routePlan.aircraftCount = static_cast<int32_t>(aircraft.size());
        // With no step done, Figures proposes the highest frequency; a test that wants a stored
        // frequency kept sets stepsDone[1] afterwards.
        gm->routePlan.stepsDone.fill(false);
    }

    // The competitor table has to be built first, because the default fares are worked out from
    // it. The call also changes the plan: it sets the frequency and, for an existing route, loads
    // airports and aircraft.
    SetupFigures Figures() {
        RouteSetupRules::BuildCompetitorTable(*gm);
        return RouteSetupRules::ComputeFigures(*gm);
    }

    // Asks the game for one aircraft's weekly flights on the planned route, so the expectations
    // follow its formula and not a fixed number.
    int32_t Flights(int fleetIndex, bool stop = false) const {
        const float speed = gm->fleets[0][fleetIndex].speed;
        return stop ? gm->GetWeeklyFlightsVia(0, 1, 2, speed) : gm->GetWeeklyFlights(0, 1, speed);
    }

    // The pair table must be what a rebuild makes of the routes.
    void ExpectPairTableRebuilt() {
        // The rebuild overwrites the table in place, so the present state is copied first.
        // Afterwards the game holds the rebuilt table, which is why tests call this after their
        // own checks of the pair cells.
        std::vector<AirportPair> held(gm->airportPairs.begin(), gm->airportPairs.end());
        RouteSimulation::RebuildPairTable(*gm);
        const std::vector<AirportPair> rebuilt(gm->airportPairs.begin(), gm->airportPairs.end());
        // Dividing the flat index by AirportSlots gives back the two airports for the message. The
        // check stops at the first difference, so that one wrong route does not flood the log.
        for (size_t i = 0; i < held.size(); ++i)
            if (held[i].a != rebuilt[i].a || held[i].b != rebuilt[i].b) {
                ADD_FAILURE() << "pair cell " << i / AirportSlots << "-" << i % AirportSlots << " differs from a rebuild";
                return;
            }
    }
};

// A direct route takes the smaller of its two ends and ignores airport 2. With a stop, both legs
// use the middle airport, so its free slots are halved and rounded down: 9 gives 4, and 1 gives 0.
TEST_F(RouteSetupRulesTest, FreeSlotsTakeTheTightestAirportAndAStopCountsTwice) {
    struct Case {
        const char* what;
        bool stop;
        std::array<int32_t, 3> free;
        int32_t expected;
    };
    const Case cases[] = {
        {"direct, the destination is tighter", false, {10, 6, 0}, 6},
        {"stop, the far end is tighter", true, {10, 20, 8}, 8},
        {"stop, the stop holds only half", true, {10, 9, 8}, 4},
        {"stop with one slot left", true, {10, 1, 8}, 0},
        {"full airport", false, {0, 30, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The free slots wanted by the case are produced by filling the rest of 100.
        for (int a = 0; a < 3; ++a) Slots(a, 100, 100 - c.free[a]);
        Plan(0, {0}, c.stop);
        const SetupFigures f = Figures();
        EXPECT_EQ(f.freeSlots, c.expected);
        EXPECT_EQ(f.aircraftFlights, Flights(0, c.stop));
        EXPECT_EQ(f.maxFrequency, std::min(c.expected, Flights(0, c.stop)));
        EXPECT_EQ(gm->routePlan.frequency, f.maxFrequency);
    }
}

TEST_F(RouteSetupRulesTest, AircraftFlightsBoundTheFrequencyAndAReturnKeepsTheChosenOne) {
    Plan(0, {0, 1});
    SetupFigures f = Figures();
    EXPECT_EQ(f.aircraftFlights, 2 * Flights(0));
    EXPECT_EQ(f.maxFrequency, std::min(100, 2 * Flights(0)));
    EXPECT_EQ(gm->routePlan.frequency, f.maxFrequency);

    // Back from the options with fares set: the stored frequency stays, and
    // drops to the new maximum once an aircraft is taken off.
    gm->routePlan.stepsDone[1] = true;
    // This is below the maximum, so Figures must leave it alone now that the step counts as done.
    gm->routePlan.frequency = 3;
    Figures();
    EXPECT_EQ(gm->routePlan.frequency, 3);
    gm->routePlan.frequency = 2 * Flights(0);
    // Only the count is lowered while the second fleet index stays in the plan, so the figures
    // must go by the count. The frequency of two aircraft then has to drop to that of one.
    gm->routePlan.aircraftCount = 1;
    f = Figures();
    EXPECT_EQ(gm->routePlan.frequency, Flights(0));
    EXPECT_EQ(f.maxFrequency, Flights(0));
}

TEST_F(RouteSetupRulesTest, DefaultFaresComeFromTheRivalsOnThePairElseTheClassMaximum) {
    const int32_t s = gm->GetStandardFare(0, 1, 0);
    const std::array<int32_t, 3> standard = RouteSetupRules::ClassStandardFares(s);
    // The bounds are cut to whole numbers and then held as floats, so the comparisons below can be
    // exact. A standard fare of 101 gives 161 as the maximum and 40 as the minimum.
    auto maximum = [](int32_t fc) { return static_cast<float>(static_cast<int32_t>(static_cast<float>(fc) * 1.6f)); };
    auto minimum = [](int32_t fc) { return static_cast<float>(static_cast<int32_t>(static_cast<float>(fc) * 0.4f)); };

    // No rival offers the classes yet.
    Plan(0, {0});
    SetupFigures f = Figures();
    EXPECT_EQ(f.standardFare, s);
    // The aircraft has no first-class seats, so that class is off and its fare is 0, yet its
    // bounds are still filled in.
    EXPECT_EQ(f.classEnabled, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(f.fares, (std::array<float, 3>{maximum(standard[0]), maximum(standard[1]), 0.0f}));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(f.fareMin[c], minimum(standard[c]));
        EXPECT_EQ(f.fareMax[c], maximum(standard[c]));
    }

    // Rivals at 100 and 151 in economy (one the other way round); a second
    // route of a listed rival, a freight route and an idle route count for nothing.
    Add(1, {0, 1, 0, 0, 7, {100, 0, 0}});
    Add(1, {0, 1, 0, 0, 7, {900, 900, 0}});
    Add(2, {1, 0, 0, 0, 7, {151, 300, 0}});
    Add(3, {0, 1, 1, 0, 7, {5, 0, 0}});
    Add(4, {0, 1, 0, 0, 0, {7, 0, 0}});
    f = Figures();
    EXPECT_EQ(gm->routePlan.competitorCount[0], 2);
    // The mean of 100 and 151 is 125.5, cut to 125.
    EXPECT_EQ(f.fares[0], 125.0f);
    // The first rival's business fare is 0, meaning not offered, and stays out of the mean;
    // counting it would give 150.
    EXPECT_EQ(f.fares[1], 300.0f);

    // The premium type flies at three times the standard fare, bounds and default too.
    Plan(0, {3});
    // Without the rivals the default falls back to the class maximum, now worked out from the
    // tripled fare.
    gm->routeCount[1] = gm->routeCount[2] = gm->routeCount[3] = gm->routeCount[4] = 0;
    f = Figures();
    EXPECT_EQ(f.standardFare, 3 * s);
    EXPECT_EQ(f.fareMax[0], maximum(3 * s));
    EXPECT_EQ(f.fares[0], maximum(3 * s));
}

// Passenger classes are enabled by the seats of the planned aircraft, so an empty plan has none.
// Freight has its one class regardless, and its standard fare is looked up with kind 1.
TEST_F(RouteSetupRulesTest, APlanWithoutAircraftOffersNothingButTheFreightClass) {
    Plan(0, {});
    SetupFigures f = Figures();
    EXPECT_EQ(f.standardFare, gm->GetStandardFare(0, 1, 0));
    EXPECT_EQ(f.classEnabled, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(f.aircraftFlights, 0);
    EXPECT_EQ(f.maxFrequency, 0);

    Plan(1, {});
    f = Figures();
    EXPECT_EQ(f.classEnabled, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(f.standardFare, gm->GetStandardFare(0, 1, 1));
}

TEST_F(RouteSetupRulesTest, AnExistingRouteLoadsOnlyTheSlotsThatHoldAnAircraft) {
    // Slot 0 empty, slot 1 the second aircraft; the plan still holds stale
    // entries of an earlier plan.
    Slots(0, 100, 9);
    Slots(1, 100, 9);
    // Id 2 is fleet entry 1, and it sits in the second slot behind an empty one. Loading must skip
    // the gap and turn the id back into an index.
    Add(0, {0, 1, 0, 0, 9, {0, 210, 0}, {-1, 2, -1, -1, -1}});
    gm->routePlan.planning = false;
    gm->selection.route = 0;
    // Five leftover entries: any that survived the loading would add to the aircraft count and to
    // the possible flights.
    gm->routePlan.fleetIndexes = {0, 1, 3, 0, 1};
    gm->routePlan.aircraftCount = 5;
    const SetupFigures f = Figures();
    EXPECT_EQ(gm->routePlan.aircraftCount, 1);
    EXPECT_EQ(gm->routePlan.fleetIndexes, (std::array<int32_t, 5>{1, -1, -1, -1, -1}));
    EXPECT_EQ(gm->routePlan.airports, (std::array<int32_t, 3>{0, 1, -1}));
    EXPECT_EQ(f.aircraftFlights, Flights(1));
    EXPECT_EQ(f.classEnabled, (std::array<bool, 3>{true, true, false}));
    // An existing route shows its stored fares, so economy stays at 0 although the class is
    // enabled and a new plan would get a default.
    EXPECT_EQ(f.fares, (std::array<float, 3>{0.0f, 210.0f, 0.0f}));
    EXPECT_EQ(f.freeSlots, 100);  // 91 free and its own 9
    EXPECT_EQ(f.ownFlights, 9);
    EXPECT_EQ(gm->routePlan.frequency, 9);
    EXPECT_EQ(gm->routePlan.competitorCount[0], 1);
    // Unlike the fleet indexes, which are closed up, the competitor table keeps the route's slot
    // positions, the empty first one included.
    EXPECT_EQ(gm->routePlan.competitors[0][0].aircraftTypes, (std::array<int32_t, 5>{-1, 5, -1, -1, -1}));
}

TEST_F(RouteSetupRulesTest, TheCompetitorTableHoldsEveryCompanyOnThePair) {
    Add(0, {0, 1, 0, 0, 9, {100, 0, 0}, {1, -1, -1, -1, -1}});
    // The weekly flights start at 1, since a route without flights is not listed. The fare of 100
    // + c ties an entry to its company: 124 belongs to company 24.
    for (int c = 1; c < CompanyCapacity; ++c) Add(c, {0, 1, 0, 0, c, {100 + c, 0, 0}});
    gm->routePlan.planning = false;
    gm->selection.route = 0;
    RouteSetupRules::BuildCompetitorTable(*gm);
    // Fatal on purpose of the next lines, which read the last entry of a full table.
    ASSERT_EQ(gm->routePlan.competitorCount[0], CompanyCapacity);
    EXPECT_EQ(gm->routePlan.competitors[0][0].companyName, "Company 0");
    EXPECT_EQ(gm->routePlan.competitors[0][CompanyCapacity - 1].companyName, "Company 24");
    EXPECT_EQ(gm->routePlan.competitors[0][CompanyCapacity - 1].fares[0], 124);
}

// Each leg must move by the new frequency minus its own old one. In the last case airport 1 starts
// at 4 + 3 = 7 and gains 2 and 3, reaching 12 = 2 x 6. Using the first leg's difference for both
// would give 11.
TEST_F(RouteSetupRulesTest, CommittingAnExistingRouteMovesEachLegByItsOwnOldFrequency) {
    struct Case {
        const char* what;
        bool twoLegs;
        int32_t old, second, frequency;
    };
    const Case cases[] = {
        {"single 0 to 5", false, 0, 0, 5},
        {"single 5 to 0", false, 5, 0, 0},
        {"first leg 4 to 6", true, 4, 4, 6},
        {"first leg 4 to 6, second leg saved at 3", true, 4, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one game and Add appends, so the routes of the case before are dropped
        // first.
        gm->routeCount[0] = 0;
        gm->routeCount[1] = 0;
        Slots(0, 100, c.old);
        Slots(1, 100, c.old + (c.twoLegs ? c.second : 0));
        Slots(2, 100, c.twoLegs ? c.second : 0);
        Add(0, {0, 1, 0, c.twoLegs ? 1 : 0, c.old, {50, 60, 0}, {1, -1, -1, -1, -1}});
        if (c.twoLegs) Add(0, {1, 2, 0, 2, c.second, {70, 0, 0}, {1, -1, -1, -1, -1}});
        // A rival flies the same pair in the other direction; its 7 flights must remain in the
        // pair cells after the commit.
        Add(1, {1, 0, 0, 0, 7, {80, 0, 0}});
        RouteSimulation::RebuildPairTable(*gm);

        gm->routePlan.planning = false;
        gm->selection.route = 0;
        // Loads the selected route into the plan, frequency included, so the new values can only
        // be entered after this call.
        Figures();
        gm->routePlan.frequency = c.frequency;
        gm->routePlan.faresEconomy[0] = 55;
        gm->routePlan.faresBusiness[0] = 66;
        gm->routePlan.faresFirst[0] = 0;
        ASSERT_TRUE(RouteSetupRules::ExistingRouteChanged(*gm));
        EXPECT_EQ(actions::Perform(*gm, RouteSetupRules::Commit(*gm)).applied.weeklyFlights, c.frequency);

        const Route& r = gm->routes[0][0];
        EXPECT_EQ(r.weeklyFlights, c.frequency);
        EXPECT_EQ(r.fares, (std::array<int32_t, 3>{55, 66, 0}));
        EXPECT_EQ(gm->companyAirports[0][0].weeklyFlights, c.frequency);
        // The stop is used by both legs and therefore counts the frequency twice.
        EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, c.frequency * (c.twoLegs ? 2 : 1));
        EXPECT_EQ(gm->airportPairs[0][1].b[0], c.frequency + 7);
        EXPECT_EQ(gm->airportPairs[1][0].b[0], c.frequency + 7);
        if (c.twoLegs) {
            // The second leg follows the first in frequency but keeps its own fares.
            const Route& second = gm->routes[0][1];
            EXPECT_EQ(second.weeklyFlights, c.frequency);
            EXPECT_EQ(second.fares, (std::array<int32_t, 3>{70, 0, 0}));
            EXPECT_EQ(gm->companyAirports[0][2].weeklyFlights, c.frequency);
            EXPECT_EQ(gm->airportPairs[2][1].b[0], c.frequency);
        }
        ExpectPairTableRebuilt();
    }
}

TEST_F(RouteSetupRulesTest, ASecondLegTakesNewFaresButKeepsItsFrequency) {
    Slots(0, 100, 4);
    Slots(1, 100, 8);
    Slots(2, 100, 4);
    Add(0, {0, 1, 0, 1, 4, {50, 0, 0}, {1, -1, -1, -1, -1}});
    Add(0, {1, 2, 0, 2, 4, {70, 0, 0}, {1, -1, -1, -1, -1}});
    gm->routePlan.planning = false;
    // Route 1 is the second leg, yet the plan is loaded with the airports of the whole service, 0,
    // 1 and 2.
    gm->selection.route = 1;
    Figures();
    EXPECT_TRUE(RouteSetupRules::EditsSecondLeg(*gm));
    EXPECT_EQ(gm->routePlan.airports, (std::array<int32_t, 3>{0, 1, 2}));
    // This frequency must be ignored: it is changed through the first leg, and both records stay
    // at 4.
    gm->routePlan.frequency = 9;
    // The fare goes into index 0 of the plan although the second leg is edited, and the commit
    // must write it to that leg's record.
    gm->routePlan.faresEconomy[0] = 75;
    EXPECT_TRUE(actions::Perform(*gm, RouteSetupRules::Commit(*gm)).ok());
    EXPECT_EQ(gm->routes[0][1].weeklyFlights, 4);
    EXPECT_EQ(gm->routes[0][1].fares[0], 75);
    EXPECT_EQ(gm->routes[0][0].weeklyFlights, 4);
    EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 8);
}

TEST_F(RouteSetupRulesTest, AFreightRouteOpensWithThePlannedFlights) {
    Add(0, {0, 2, 0, 0, 3, {10, 0, 0}});
    // The new route must continue from this serial with 42, not from the number of routes.
    gm->routes[0][0].serial = 41;
    Plan(1, {2});
    // The first step alone is done, so Figures still sets the frequency to the maximum, which the
    // record must then carry.
    gm->routePlan.stepsDone = {true, false, false, false, false};
    // The commit copies the picks into the route's details, where the -2 must arrive as 0.
    gm->routePlan.airportPicks = {3, -2, -1};  // no slot at the destination when it was picked
    gm->currentMonth = 77;
    const SetupFigures f = Figures();
    ASSERT_GE(f.maxFrequency, 1);
    gm->routePlan.faresEconomy[0] = 333;
    const auto done = actions::Perform(*gm, RouteSetupRules::FreightRoute(*gm));
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.routeIndex, 1);

    ASSERT_EQ(gm->routeCount[0], 2);
    const Route& r = gm->routes[0][1];
    EXPECT_EQ(r.serial, 42);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.airports, (std::array<int32_t, 2>{0, 1}));
    EXPECT_EQ(gm->routeDetails[0][1].pairB, (std::array<int32_t, 2>{3, 0}));
    EXPECT_EQ(r.aircraftIds, (std::array<int32_t, 5>{3, -1, -1, -1, -1}));
    EXPECT_EQ(gm->fleets[0][2].routeSerial, 42);
    EXPECT_EQ(r.weeklyFlights, f.maxFrequency);
    EXPECT_EQ(r.fares, (std::array<int32_t, 3>{333, 0, 0}));
    EXPECT_EQ(r.openMonth, 77);
    EXPECT_EQ(gm->companyAirports[0][0].weeklyFlights, f.maxFrequency);
    EXPECT_EQ(gm->airportPairs[1][0].a[1], 1);
    EXPECT_EQ(gm->airportPairs[1][0].b[1], f.maxFrequency);
    ExpectPairTableRebuilt();
}

TEST_F(RouteSetupRulesTest, AFreightRouteIsRefusedWithoutFlightsOrRoom) {
    struct Case {
        const char* what;
        int32_t routes, frequency, refusal;
    };
    // A refusal of 0 stands for an accepted route. The middle case fills the last free record,
    // which shows that the limit itself can still be used.
    const Case cases[] = {
        {"no weekly flight", 0, 0, MessageId::NoWeeklyFlights},
        {"one place left", PlayerRouteCapacity - 1, 3, 0},
        {"table full", PlayerRouteCapacity, 3, MessageId::RouteTableFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm->routeCount[0] = c.routes;
        // The highest serial then equals the number of routes, so an accepted route must get
        // c.routes + 1.
        for (int i = 0; i < c.routes; ++i) gm->routes[0][i].serial = i + 1;
        Slots(0, 100, 0);
        Plan(1, {2});
        // An accepted case leaves the aircraft assigned, so it is set free again for the next one.
        gm->fleets[0][2].routeSerial = -1;
        // Written directly, without Figures, so that a frequency of 0 reaches the action.
        gm->routePlan.frequency = c.frequency;
        const actions::Verdict verdict = actions::Perform(*gm, RouteSetupRules::FreightRoute(*gm)).verdict;
        EXPECT_EQ(verdict.ok() ? 0 : verdict.message(), c.refusal);
        EXPECT_EQ(gm->routeCount[0], c.routes + (c.refusal == 0 ? 1 : 0));
        EXPECT_EQ(gm->companyAirports[0][0].weeklyFlights, c.refusal == 0 ? c.frequency : 0);
        EXPECT_EQ(gm->fleets[0][2].routeSerial, c.refusal == 0 ? c.routes + 1 : -1);
        if (c.refusal == MessageId::RouteTableFull) {
            // The refusal carries the table's capacity as text for the message.
            EXPECT_EQ(verdict.argument(), std::to_string(PlayerRouteCapacity));
        }
    }
}

TEST_F(RouteSetupRulesTest, ThePlanCheckNeedsAnIdleAircraftOfTheKindSlotsAndFacilities) {
    // Cabin classes decide the kind: type 6 with none is the freighter, and the other two carry
    // passengers. With the fleet of SetUp that makes entries 0, 1 and 3 passenger aircraft and
    // entry 2 freight.
    gm->aircraftTypes[5].cabinClasses = 2;
    gm->aircraftTypes[6].cabinClasses = 0;
    gm->aircraftTypes[RouteSetupRules::PremiumType].cabinClasses = 1;
    for (int i = 0; i < gm->fleetCount[0]; ++i) {
        gm->fleets[0][i].range = 5000;
        gm->fleets[0][i].serviceLifeMonths = 100;
    }
    // Restores the facility values that let a plan pass, because some cases change one of them at
    // an airport.
    auto ready = [&] {
        for (int a = 0; a < 3; ++a) {
            CompanyAirport& cell = gm->companyAirports[0][a];
            cell.facilityA = 2;
            cell.facilityB = 1;
            cell.facilityE = 1;
        }
    };
    struct Case {
        const char* what;
        int kind;
        bool stop;
        std::function<void()> change;
        int aircraft;
        bool rangeOk, isReady;
    };
    // The three results are judged apart. With the freighter's range cut to 10 no aircraft is
    // listed, yet rangeOk stays true because a passenger aircraft could fly the distance. Slots
    // and facilities affect ready alone.
    const Case cases[] = {
        {"three passenger aircraft", 0, false, [] {}, 3, true, true},
        {"one on order, one too short", 0, false,
         [&] {
             gm->fleets[0][0].deliveryMonths = 2;
             // 900 is short of the 1,000 km leg, and entry 0 is still on order, which leaves entry
             // 3.
             gm->fleets[0][1].range = 900;
         },
         1, true, true},
        {"all flying routes", 0, false, [&] { for (int i = 0; i < 4; ++i) gm->fleets[0][i].routeSerial = 1; }, 0, false,
         false},
        {"freight: the freighter only", 1, false, [] {}, 1, true, true},
        {"freight: a passenger aircraft has the range", 1, false, [&] { gm->fleets[0][2].range = 10; }, 0, true, false},
        {"facility A full", 0, false, [&] { gm->companyAirports[0][1].facilityA = 100; }, 3, true, false},
        {"facility B missing", 0, false, [&] { gm->companyAirports[0][0].facilityB = 0; }, 3, true, false},
        {"freight facility missing", 1, false, [&] { gm->companyAirports[0][1].facilityE = 0; }, 1, true, false},
        {"stop with two free slots", 0, true, [&] { Slots(1, 10, 8); }, 3, true, true},
        {"stop with one free slot", 0, true, [&] { Slots(1, 10, 9); }, 3, true, false},
        {"an end with no free slot", 0, true, [&] { Slots(2, 10, 10); }, 3, true, false},
        {"the second leg is out of range", 0, true, [&] { PlaceEast(2, 1, 5200); }, 0, false, false},
        // A service with a stop lists only what its assignment offers: long-range types.
        {"stop: one type short of the long range", 0, true, [&] { gm->aircraftTypes[5].range = 9'799; }, 1, true, true},
        {"stop: no long-range type", 0, true,
         [&] {
             // One below the 9,800 a type needs for a service with a stop. The aircraft's own
             // range of 5,000 would cover both legs, so the type's range is what rules them out.
             for (const int type : {5, 6, RouteSetupRules::PremiumType}) gm->aircraftTypes[type].range = 9'799;
         },
         0, false, false},
        {"direct: the type's range does not matter", 0, false, [&] { gm->aircraftTypes[5].range = 100; }, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before did to the fleet; the lines after it do the same for types,
        // slots, position and facilities.
        for (int i = 0; i < gm->fleetCount[0]; ++i) {
            gm->fleets[0][i].routeSerial = -1;
            gm->fleets[0][i].deliveryMonths = 0;
            gm->fleets[0][i].range = 5000;
        }
        for (const int type : {5, 6, RouteSetupRules::PremiumType}) gm->aircraftTypes[type].range = 9'800;
        for (int a = 0; a < 3; ++a) Slots(a, 10, 0);
        PlaceEast(2, 1, 1000);
        ready();
        // Runs after the resets, which would otherwise wipe it out, and before the check that has
        // to see it.
        c.change();
        // The plan names no aircraft: the check counts those that could be chosen, not those
        // already chosen.
        Plan(c.kind, {}, c.stop);
        const PlanCheck p = RouteSetupRules::CheckPlan(*gm);
        EXPECT_EQ(p.aircraftCount, c.aircraft);
        // What the planner lists, the assignment offers.
        EXPECT_EQ(static_cast<int>(RouteAssignRules::BuildCandidates(*gm, 0).size()), c.aircraft);
        EXPECT_EQ(p.rangeOk, c.rangeOk);
        EXPECT_EQ(p.ready, c.isReady);
    }
}

TEST_F(RouteSetupRulesTest, ThePlanCheckShowsDistancesFlightTimesAndThePairServed) {
    PlaceEast(2, 1, 2000);
    // Flies the pair the other way round and still counts: with the next route it makes 2 routes
    // and 7 + 5 = 12 flights. The freight route after them is left out.
    Add(1, {1, 0, 0, 0, 7});
    Add(2, {0, 1, 0, 0, 5});
    Add(3, {0, 1, 1, 0, 9});
    // Add does not touch the pair table, from which the check takes the routes and flights of a
    // pair.
    RouteSimulation::RebuildPairTable(*gm);
    Plan(0, {}, true);
    const PlanCheck p = RouteSetupRules::CheckPlan(*gm);
    EXPECT_EQ(p.distance, (std::array<int32_t, 2>{1000, 2000}));
    EXPECT_EQ(p.flightMinutes[0], 86);  // 1,000 / 979.2 x 60 + 25
    // The longer leg sets the range needed, not the 3,000 km of both together.
    EXPECT_EQ(p.requiredRange, 2000);
    EXPECT_EQ(p.pairRoutes, (std::array<int32_t, 2>{2, 0}));
    EXPECT_EQ(p.pairFlights, (std::array<int32_t, 2>{12, 0}));
}

}  // namespace
