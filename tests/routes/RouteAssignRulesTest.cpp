// The aircraft choice of a route: which aircraft are offered, the toggles with
// the premium type's exclusivity, the capacity and fares of a new choice, and
// what applying it writes (both legs of a service as one).
#include <gtest/gtest.h>

#include <vector>

#include "routes/RouteAssignRules.h"
#include "routes/RouteRulesFixture.h"
#include "state/RouteOps.h"

using Rules = RouteAssignRules;

namespace {

class RouteAssignRulesTest : public RouteRulesFixture {
protected:
    // Without a stop the route runs from a to b and the third airport is -1. With c given, b
    // becomes the stop and c the destination, so Plan(1, 2, 3) is 1 to 3 by way of 2. Kind 0 is a
    // passenger route and 1 a freight route.
    void Plan(int a, int b, int c = -1, int kind = 0) {
        gm->routePlan.airports[0] = a;
        gm->routePlan.airports[1] = b;
        gm->routePlan.airports[2] = c;
        gm->routePlan.kind = kind;
    }
    // Writes the slots directly and so goes round the rules of Toggle, which lets a test mix a
    // premium aircraft with another type. The old choice is cleared first, since only the given
    // slots are written. The plan has five slots, so pass five indexes at most.
    void Choose(std::vector<int32_t> fleetIndexes) {
        Rules::ClearChoice(*gm);
        for (size_t k = 0; k < fleetIndexes.size(); ++k) gm->routePlan.fleetIndexes[k] = fleetIndexes[k];
        gm->routePlan.aircraftCount = static_cast<int32_t>(fleetIndexes.size());
    }
    // Returns all five slots, with -1 for an empty one, so a comparison also checks the order and
    // that no gap is left.
    std::vector<int32_t> Chosen() const {
        return {gm->routePlan.fleetIndexes.begin(), gm->routePlan.fleetIndexes.end()};
    }
};

TEST_F(RouteAssignRulesTest, OffersTheRoutesOwnAircraftFirstThenIdleOnesThatFit) {
    // The number beside each aircraft is its fleet index, which is what the candidate lists hold.
    // A route serial of -1 marks an idle aircraft, so 0 counts as a serial like any other.
    AddAircraft(0, -1);                    // 0 idle
    AddAircraft(0, 7);                     // 1 flies route 7
    AddAircraft(0, 3);                     // 2 flies another route
    AddAircraft(0, 0);                     // 3 serial 0 is not idle
    AddAircraft(0).deliveryMonths = 2;     // 4 still being delivered
    AddAircraft(0).serviceLifeMonths = 0;  // 5 no service life left
    AddAircraft(0).range = 2999;           // 6 short of the 3000 km leg
    AddAircraft(1);                        // 7 freighter
    AddAircraft(0).range = 3000;           // 8 just reaches
    SetType(5, 2, 9799);
    // Its own range covers both legs easily, so only the figure set for its type can leave it out
    // of the route with a stop. On the single route it is offered.
    AddAircraft(5).range = 20000;  // 9 its type lacks the range for a stop
    AddAircraft(1, 7);             // 10 a freighter on route 7

    struct Case {
        const char* what;
        int a, b, c, kind;
        std::vector<int32_t> offered;
    };
    // In the first case aircraft 1 leads because it already flies route 7, and the idle 0, 8 and 9
    // follow by index. With a stop, 8 drops out too: its 3000 km fall short of the 4000 km leg.
    const Case cases[] = {
        {"single passenger route", 1, 2, -1, 0, {1, 0, 8, 9}},
        {"single freight route", 1, 2, -1, 1, {10, 7}},
        {"with a stop: the longer leg and the type's range", 1, 2, 3, 0, {1, 0}},
    };
    for (const Case& c : cases) {
        Plan(c.a, c.b, c.c, c.kind);
        EXPECT_EQ(Rules::BuildCandidates(*gm, 7), c.offered) << c.what;
    }
    // The second leg decides when it is the longer one: 4000 km.
    gm->fleets[0][0].range = 3999;
    Plan(1, 2, 3);
    EXPECT_EQ(Rules::BuildCandidates(*gm, 7), (std::vector<int32_t>{1})) << "a leg of 4000 km";
}

TEST_F(RouteAssignRulesTest, CandidatesStopAtFiveOfTheRouteAndFiveHundredInAll) {
    // Indexes 0 to 6 fly the route and 7 to 606 are idle. Five of the first group are taken, then
    // 495 idle ones fill the list to 500: 7 + 494 = 501 is the last. Aircraft 5 and 6 are passed
    // over, as they are neither among the first five nor idle.
    for (int i = 0; i < 7; ++i) AddAircraft(0, 7);
    for (int i = 0; i < 600; ++i) AddAircraft(0);
    Plan(1, 2);
    const std::vector<int32_t> offered = Rules::BuildCandidates(*gm, 7);
    ASSERT_EQ(offered.size(), 500u);
    EXPECT_EQ(std::vector<int32_t>(offered.begin(), offered.begin() + 6), (std::vector<int32_t>{0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(offered.back(), 501);
}

TEST_F(RouteAssignRulesTest, TogglesKeepFiveAtMostAndThePremiumTypeAlone) {
    for (int i = 0; i < 6; ++i) AddAircraft(0);  // 0-5
    // Type 94 plays the premium type in these tests.
    AddAircraft(94);                             // 6
    AddAircraft(94);                             // 7
    // One press on an aircraft and the state expected after it. The message is 0 when nothing was
    // dropped; 102 and 103 tell which side had to give way.
    struct Step {
        int32_t fleetIndex;
        int message;
        std::vector<int32_t> chosen;
        bool premium;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"premium after two others drops them (102), another type after it drops it (103)",
         {{0, 0, {0, -1, -1, -1, -1}, false},
          {1, 0, {0, 1, -1, -1, -1}, false},
          {6, 102, {6, -1, -1, -1, -1}, true},
          {7, 0, {6, 7, -1, -1, -1}, true},
          {2, 103, {2, -1, -1, -1, -1}, false}}},
        {"a first premium choice drops nothing and says nothing",
         {{6, 0, {6, -1, -1, -1, -1}, true}, {6, 0, {-1, -1, -1, -1, -1}, true}, {0, 0, {0, -1, -1, -1, -1}, false}}},
        {"a sixth aircraft is ignored; taking out the second moves the rest forward",
         {{0, 0, {0, -1, -1, -1, -1}, false},
          {1, 0, {0, 1, -1, -1, -1}, false},
          {2, 0, {0, 1, 2, -1, -1}, false},
          {3, 0, {0, 1, 2, 3, -1}, false},
          {4, 0, {0, 1, 2, 3, 4}, false},
          {5, 0, {0, 1, 2, 3, 4}, false},
          {1, 0, {0, 2, 3, 4, -1}, false}}},
    };
    for (const Case& c : cases) {
        Rules::ClearChoice(*gm);
        // The caller owns this flag and hands it to each Toggle, which reads and updates it. It
        // stays true when the last premium aircraft is taken out; the next aircraft of another
        // type sets it to false, without a message because the choice was empty.
        bool premium = false;
        int n = 0;
        for (const Step& s : c.steps) {
            const Rules::ToggleResult r = Rules::Toggle(*gm, s.fleetIndex, premium);
            EXPECT_EQ(r.message, s.message) << c.what << ", step " << n;
            EXPECT_EQ(Chosen(), s.chosen) << c.what << ", step " << n;
            EXPECT_EQ(premium, s.premium) << c.what << ", step " << n;
            // The count in the plan is kept apart from the slots, so it is checked against them
            // after each step, including those that drop or refuse aircraft.
            int used = 0;
            for (int32_t v : gm->routePlan.fleetIndexes) used += v >= 0;
            EXPECT_EQ(gm->routePlan.aircraftCount, used) << c.what << ", step " << n;
            ++n;
        }
    }
}

TEST_F(RouteAssignRulesTest, CapacityIsTheFreeSlotsWithHalfTheStopsAndTheRoutesOwnFlights) {
    struct Case {
        const char* what;
        int32_t freeO, freeStop, freeD;
        bool withStop;
        int32_t own, capacity;
    };
    // The capacity is the smallest of the ends' free slots and half the stop's, plus the route's
    // own flights, and never below 0. With 30, 21 and 25 free and 4 own flights: 21 / 2 = 10, the
    // smallest, and 10 + 4 = 14. A stop is halved because both legs use its slots. For -40
    // everywhere, -40 + 3 is raised to 0.
    const Case cases[] = {
        {"single route: the smaller end", 30, 20, 0, false, 5, 25},
        {"stop with room for both legs", 30, 60, 25, true, 0, 25},
        {"stop the tighter: half its free slots", 30, 21, 25, true, 0, 10},
        {"own flights come back", 30, 21, 25, true, 4, 14},
        {"no free slots at all", 0, 0, 0, false, 3, 3},
        {"cells past their slots never give a negative capacity", -40, -40, -40, true, 3, 0},
    };
    for (const Case& c : cases) {
        // The table is emptied for each case, so that the routes added below land at indexes 0 and
        // 1, which FreeCapacity is asked about.
        gm->routeCount[0] = 0;
        // The arguments are the total and the slots in use, so 100 - freeO in use leaves freeO
        // free. A negative freeO puts more in use than there are.
        SetSlots(1, 100, 100 - c.freeO);
        SetSlots(2, 100, 100 - c.freeStop);
        SetSlots(3, 100, 100 - c.freeD);
        if (c.withStop) {
            AddRoute(1, 2, 1, c.own);
            AddRoute(2, 3, 2, c.own);
        } else {
            // On a single route airport 2 is the destination, so freeStop is the free space at its
            // far end and freeD plays no part.
            AddRoute(1, 2, 0, c.own);
        }
        EXPECT_EQ(Rules::FreeCapacity(*gm, 0), c.capacity) << c.what;
        if (c.withStop) {
            EXPECT_EQ(Rules::FreeCapacity(*gm, 1), c.capacity) << c.what << " (second leg)";
        }
    }
}

TEST_F(RouteAssignRulesTest, FaresComeFromTheRouteThenTheRememberedFareThenTheStandardOne) {
    AddAircraft(0).seats = {100, 10, 0};  // 0: economy and business
    AddAircraft(94).seats = {50, 0, 0};   // 1: premium, economy only
    Route& r = AddRoute(1, 2);
    r.fares = {500, 0, 900};
    const int32_t p = gm->GetStandardFare(1, 2, 0);
    Plan(1, 2);

    // Each class is settled by itself: economy keeps the route's 500, business has no fare yet and
    // gets 2.5 times the standard one, and the route's first-class 900 is dropped because the
    // aircraft has no such seats.
    Choose({0});
    EXPECT_EQ(Rules::ChoiceFares(*gm, 0), (std::array<int32_t, 3>{500, static_cast<int32_t>(p * 2.5f), 0}))
        << "business from the standard fare; no first-class seats, no first-class fare";
    gm->routeSnapshots[0][0].values = {0, 120, 0};
    EXPECT_EQ(Rules::ChoiceFares(*gm, 0), (std::array<int32_t, 3>{500, 120, 0})) << "the remembered business fare";

    r.fares = {};
    gm->routeSnapshots[0][0].values = {};
    // The premium aircraft has economy seats only; the business seats come from the second
    // aircraft, so a class gets a fare as soon as one chosen aircraft offers it. The product is
    // cut to a whole number once, at the end: a standard fare of 101 would give 757, not 3 * 252 =
    // 756.
    Choose({1, 0});
    EXPECT_EQ(Rules::ChoiceFares(*gm, 0), (std::array<int32_t, 3>{3 * p, static_cast<int32_t>(3 * p * 2.5f), 0}))
        << "a premium aircraft first: three times the standard fare";
    Choose({});
    EXPECT_EQ(Rules::ChoiceFares(*gm, 0), (std::array<int32_t, 3>{})) << "no aircraft";
}

TEST_F(RouteAssignRulesTest, ApplyingTheSameChoiceChangesNothingAndAnEmptyOneGroundsTheRoute) {
    AddAircraft(0, 1);
    Route& r = AddRoute(1, 2, 0, 6);
    // Routes hold aircraft ids while the plan holds fleet indexes. The aircraft at index 0 has id
    // 1 here.
    r.aircraftIds[0] = 1;
    r.fares = {400, 0, 0};
    SetSlots(1, 50, 6);
    SetSlots(2, 50, 6);
    bool premium = false;
    // The returned choice is the state on opening. Evaluate compares the plan with it later, which
    // is how an untouched plan is recognised.
    const Rules::Choice open = Rules::LoadPlanFromRoute(*gm, 0, premium);
    const Rules::Assignment same = Rules::Evaluate(*gm, 0, open);
    EXPECT_FALSE(same.idsChanged);
    EXPECT_EQ(same.weeklyFlights, 6);

    // The aircraft is already chosen, so this toggle takes it out and leaves the plan empty.
    Rules::Toggle(*gm, 0, premium);
    const Rules::Assignment none = Rules::Evaluate(*gm, 0, open);
    ASSERT_TRUE(none.idsChanged);
    ASSERT_TRUE(actions::Perform(*gm, Rules::Assign(*gm, 0, none)).ok());
    EXPECT_EQ(r.aircraftIds, (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(r.weeklyFlights, 0);
    EXPECT_EQ(r.fares, (std::array<int32_t, 3>{}));
    // The aircraft must be released as well as the route emptied, or it would not be offered as
    // idle again. The 6 flights also go back to both airports.
    EXPECT_EQ(gm->fleets[0][0].routeSerial, -1);
    EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 0);
    EXPECT_EQ(gm->companyAirports[0][2].weeklyFlights, 0);
}

TEST_F(RouteAssignRulesTest, EitherLegOfAServiceAssignsTheWholeServiceUnderTheFirstLegsSerial) {
    for (int editedLeg : {0, 1}) {
        // Routes and aircraft are appended, so both counts go back to 0 for each pass; otherwise
        // the indexes, ids and serials used below would not match.
        gm->routeCount[0] = 0;
        gm->fleetCount[0] = 0;
        AddAircraft(0, 1);  // 0 flies the service
        AddAircraft(0);     // 1 idle
        AddAircraft(0);     // 2 idle
        Route& first = AddRoute(1, 2, 1, 4);
        Route& second = AddRoute(2, 3, 2, 4);
        first.aircraftIds[0] = 1;
        second.aircraftIds[0] = 1;
        SetSlots(1, 100, 4);
        // Airport 2 is the end of one leg and the start of the other, so its 8 flights are 4 for
        // each leg.
        SetSlots(2, 100, 8);
        SetSlots(3, 100, 4);
        RouteSimulation::RebuildPairTable(*gm);

        bool premium = false;
        const Rules::Choice open = Rules::LoadPlanFromRoute(*gm, editedLeg, premium);
        // Opening the second leg must load the whole service as well, from airport 1 to 3, not
        // just its own two airports.
        EXPECT_EQ(gm->routePlan.airports[0], 1);
        EXPECT_EQ(gm->routePlan.airports[2], 3);
        // Aircraft carry the serial of the first leg, so the edited leg is first turned into the
        // head of its service. With the second leg's own serial, aircraft 0 would count as busy on
        // another route.
        EXPECT_EQ(Rules::BuildCandidates(*gm, gm->routes[0][Rules::ServiceHead(*gm, editedLeg)].serial),
                  (std::vector<int32_t>{0, 1, 2}))
            << "leg " << editedLeg;
        Rules::Toggle(*gm, 0, premium);
        Rules::Toggle(*gm, 1, premium);
        Rules::Toggle(*gm, 2, premium);
        const Rules::Assignment a = Rules::Evaluate(*gm, editedLeg, open);
        const int32_t perAircraft = gm->GetWeeklyFlightsVia(1, 2, 3, 0.8f);
        EXPECT_EQ(a.weeklyFlights, 2 * perAircraft) << "leg " << editedLeg;
        ASSERT_TRUE(actions::Perform(*gm, Rules::Assign(*gm, editedLeg, a)).ok());

        for (const Route* leg : {&first, &second}) {
            // Fleet indexes 1 and 2 were chosen, which are ids 2 and 3. Both legs hold the same
            // list.
            EXPECT_EQ(leg->aircraftIds, (std::array<int32_t, 5>{2, 3, -1, -1, -1})) << "leg " << editedLeg;
            EXPECT_EQ(leg->weeklyFlights, a.weeklyFlights) << "leg " << editedLeg;
        }
        EXPECT_EQ(gm->fleets[0][0].routeSerial, -1);
        EXPECT_EQ(gm->fleets[0][1].routeSerial, first.serial) << "leg " << editedLeg;
        EXPECT_EQ(gm->fleets[0][2].routeSerial, first.serial) << "leg " << editedLeg;
        // The airports move by the difference from the old 4 flights. If the new figure were 10,
        // the change would be 6: both ends go from 4 to 10 and the stop from 8 to 20.
        const int32_t change = a.weeklyFlights - 4;
        EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 4 + change);
        EXPECT_EQ(gm->companyAirports[0][2].weeklyFlights, 8 + 2 * change) << "the stop counts both legs";
        EXPECT_EQ(gm->companyAirports[0][3].weeklyFlights, 4 + change);
        ExpectPairTableRebuilt();
    }
}

TEST_F(RouteAssignRulesTest, ANewRouteTakesTheLargestSerialInUsePlusOne) {
    EXPECT_EQ(Rules::ReserveNewRoute(*gm), 1) << "the first route";
    AddRoute(1, 2).serial = 40;  // taken over from a rival
    AddRoute(2, 3).serial = 12;
    gm->routes[0][2].serial = 7;  // what an older record past the count held
    // The largest serial counts, not the last one added: 40 is in use, so 41 comes next although
    // the newest route has 12.
    EXPECT_EQ(Rules::ReserveNewRoute(*gm), 41);
    // The selection points at the first record past the count, the one the new route will take.
    EXPECT_EQ(gm->selection.route, 2);
    EXPECT_EQ(gm->routes[0][2].serial, 7) << "the free record is written when the route opens";
    gm->routeCount[0] = GameConstants::PlayerRouteCapacity;
    EXPECT_EQ(Rules::ReserveNewRoute(*gm), std::nullopt) << "a full table has no free record";
}

}  // namespace
