#include <climits>

#include "simulation/AirportTurnSteps.h"
#include "WorldStepsTest.h"

namespace {

using GameConstants::AirportSlots;

// The player (0), two rivals (1 and 2), every airport of the data unowned at
// level 2 with its level's capacity.
class AirportTurnStepsTest : public WorldStepsTest {
protected:
    void SetUp() override {
        WorldStepsTest::SetUp();
        gm->companyCount = 3;
        gm->firstRivalIndex = 1;
        for (int c = 0; c < 3; ++c) gm->companies[c].active = 1;
        for (AirportState& s : gm->airportStates) {
            s = AirportState{};
            s.level = 2;
            s.capacity = 700;
        }
        gm->currentMonth = 100;
    }

    Route& AddRoute(int c, int kind, int from, int to, std::array<int32_t, 3> passengers, int weekly = 0) {
        Route& r = gm->routes[c][gm->routeCount[c]++];
        r = Route{};
        r.serial = gm->routeCount[c];
        r.kind = kind;
        r.airports = {from, to};
        r.passengers = passengers;
        r.weeklyFlights = weekly;
        return r;
    }

    CompanyAirport& Cell(int c, int a) { return gm->companyAirports[c][a]; }
    AirportState& State(int a) { return gm->airportStates[a]; }
};

// ---- level figures ----

TEST_F(AirportTurnStepsTest, LevelsGiveCapacitySizeTierAndUpgradePrice) {
    const int32_t capacity[] = {200, 400, 700, 1000, 1300, 1700, 2000, 2600};
    const int32_t tier[] = {1, 1, 2, 2, 2, 3, 3, 3};
    const int32_t price[] = {300'000, 400'000, 500'000, 550'000, 600'000, 750'000, 1'200'000};
    for (int level = 0; level <= 7; ++level) {
        EXPECT_EQ(AirportTurnSteps::LevelCapacity(level), capacity[level]) << level;
        EXPECT_EQ(AirportTurnSteps::LevelSizeTier(level), tier[level]) << level;
        if (level <= 6) {
            EXPECT_EQ(AirportTurnSteps::UpgradePrice(level), price[level]) << level;
        }
    }
    EXPECT_EQ(AirportTurnSteps::UpgradePrice(-1), 0);
    EXPECT_EQ(AirportTurnSteps::LevelCapacity(8), 2600);

    // The monthly pass writes them for every airport of this game.
    for (int level = 0; level <= 7; ++level) State(10 + level).level = level;
    AirportTurnSteps::RivalAirportPass(*gm);
    for (int level = 0; level <= 7; ++level) {
        EXPECT_EQ(State(10 + level).capacity, capacity[level]);
        EXPECT_EQ(State(10 + level).sizeTier, tier[level]);
    }
}

TEST_F(AirportTurnStepsTest, UnownedAirportsChargeTheirLevelsPricesAndOwnersStayWithinTheCaps) {
    struct Prices {
        int32_t slot, a, b, c, d, maintenance, e;
        bool operator==(const Prices&) const = default;
    };
    const auto read = [](const AirportState& s) {
        return Prices{s.slotFee, s.facilityAPrice, s.facilityBPrice, s.facilityCPrice, s.facilityDPrice,
                      s.maintenanceBasePrice, s.facilityEPrice};
    };
    const auto write = [](AirportState& s, const Prices& p) {
        s.slotFee = p.slot;
        s.facilityAPrice = p.a;
        s.facilityBPrice = p.b;
        s.facilityCPrice = p.c;
        s.facilityDPrice = p.d;
        s.maintenanceBasePrice = p.maintenance;
        s.facilityEPrice = p.e;
    };
    struct Case {
        int owner, level;
        Prices set, expected;
    };
    const Prices any{50, 500, 500, 900, 1, 1, 500};
    const std::vector<Case> cases = {
        // Unowned: the level's prices, the top level charging level 6's.
        {0, 0, any, {2, 18, 26, 288, 70, 300, 22}},
        {0, 3, any, {5, 45, 65, 360, 76, 322, 45}},
        {0, 7, any, {8, 72, 104, 432, 82, 345, 67}},
        // Owned: facility D and maintenance follow the level; the rest is the
        // owner's, capped at level 6's prices.
        {3, 4, {8, 72, 104, 432, 1, 1, 67}, {8, 72, 104, 432, 78, 330, 67}},
        {3, 4, {9, 73, 105, 433, 1, 1, 70}, {8, 72, 104, 432, 78, 330, 67}},
        {1, 2, {3, 10, 20, 100, 1, 1, 68}, {3, 10, 20, 100, 74, 315, 67}},
        // At a special level, owned or not: the level-3 prices, never the
        // free slots the level's own formula would give.
        {2, -1, any, {5, 45, 65, 360, 68, 292, 45}},
        {0, -1, any, {5, 45, 65, 360, 68, 292, 45}},
        {0, -2, any, {5, 45, 65, 360, 66, 285, 45}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        AirportState& s = State(static_cast<int>(100 + i));
        s.owner = cases[i].owner;
        s.level = cases[i].level;
        write(s, cases[i].set);
    }
    AirportTurnSteps::RivalAirportPass(*gm);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(read(State(static_cast<int>(100 + i))) == cases[i].expected) << "case " << i;
}

// ---- ordered upgrades ----

TEST_F(AirportTurnStepsTest, APlayersOrderAtLevelThreeCompletesAsTheThirdMonthEnds) {
    AirportState& s = State(60);
    s.owner = 1;
    s.level = 3;
    s.capacity = 1000;
    s.figureJ = -7;
    s.upgradeDueMonth = 103;  // ordered in month 100
    s.upgradeCountdown = 3;
    std::vector<Entry> events;
    for (int m = 100; m <= 103; ++m) {
        gm->currentMonth = m;
        for (const Entry& e : EventsOf([](GameManager& world) {
                 AirportTurnSteps::UpdateAirportCountdowns(world);
                 AirportTurnSteps::RivalAirportPass(world);
             }))
            events.push_back(e);
        EXPECT_EQ(s.level, m < 102 ? 3 : 4) << m;
    }
    EXPECT_EQ(s.capacity, 1300);
    EXPECT_EQ(s.sizeTier, 2);
    EXPECT_EQ(s.upgradeParityFlag, -1);  // the remainder keeps the dividend's sign
    EXPECT_EQ(s.lastUpgradeMonth, 102);
    EXPECT_EQ(events, (std::vector<Entry>{{14, {60, 0, 0}, 103}}));
    EXPECT_EQ(News(), (std::vector<Entry>{{18, {60, gm->airports[60].country, 0}, 103}}));
}

TEST_F(AirportTurnStepsTest, AnOrderAtTheTopLevelIsCutBackToTheTopNextMonth) {
    AirportState& s = State(61);
    s.owner = 1;
    s.level = 7;
    s.upgradeDueMonth = 101;
    s.upgradeCountdown = 1;
    AirportTurnSteps::UpdateAirportCountdowns(*gm);
    AirportTurnSteps::RivalAirportPass(*gm);
    EXPECT_EQ(s.level, 8);
    EXPECT_EQ(s.capacity, 2600);
    gm->currentMonth = 101;
    AirportTurnSteps::UpdateAirportCountdowns(*gm);
    EXPECT_EQ(s.level, 7);
    EXPECT_EQ(s.capacity, 2600);
}

TEST_F(AirportTurnStepsTest, AnOrderAtASpecialLevelBringsTheAirportToLevelZero) {
    AirportState& s = State(62);
    s.owner = 1;
    s.level = -2;
    s.upgradeDueMonth = 101;
    s.upgradeCountdown = 1;
    AirportTurnSteps::UpdateAirportCountdowns(*gm);
    EXPECT_EQ(s.level, 0);
    EXPECT_EQ(s.capacity, 200);
}

// ---- growth of busy airports ----

TEST_F(AirportTurnStepsTest, TheBusiestAirportsGrowAtMostThreeUnownedAMonth) {
    for (int a : {20, 21, 22, 23}) State(a).busyMonths = 5;
    State(24).busyMonths = 4;
    AirportState& rivals = State(19);  // a rival's airport: it pays and does not count
    rivals.owner = 3;
    rivals.level = 5;
    rivals.busyMonths = 5;
    AirportState& players = State(26);  // the player's side never grows here
    players.owner = 1;
    players.busyMonths = 9;
    AirportState& top = State(27);  // level 7 cannot grow
    top.level = 7;
    top.busyMonths = 9;
    gm->companyMoney[2] = 100'000;

    std::vector<Entry> events = EventsOf(AirportTurnSteps::RivalAirportPass);
    for (int a : {20, 21, 22}) {
        EXPECT_EQ(State(a).level, 3) << a;
        EXPECT_EQ(State(a).busyMonths, 0) << a;
        EXPECT_EQ(State(a).capacity, 1000) << a;
    }
    EXPECT_EQ(State(23).level, 2);
    EXPECT_EQ(State(23).busyMonths, 5);
    EXPECT_EQ(State(24).level, 2);
    EXPECT_EQ(rivals.level, 6);
    EXPECT_EQ(gm->companyMoney[2], 100'000 - 750'000);
    EXPECT_EQ(players.level, 2);
    EXPECT_EQ(top.level, 7);
    EXPECT_EQ(events, (std::vector<Entry>{{14, {19, 0, 0}, 101},
                                          {14, {20, 0, 0}, 101},
                                          {14, {21, 0, 0}, 101},
                                          {14, {22, 0, 0}, 101}}));
    // Unowned airports forget the month of their growth once it is announced.
    EXPECT_EQ(State(20).lastUpgradeMonth, 0);
    EXPECT_EQ(rivals.lastUpgradeMonth, 100);

    // The fourth grows the next month, and then the one busy for four months.
    gm->currentMonth = 101;
    AirportTurnSteps::RivalAirportPass(*gm);
    EXPECT_EQ(State(23).level, 3);
    EXPECT_EQ(State(24).level, 3);
}

TEST_F(AirportTurnStepsTest, AnAirportBusyForCountlessMonthsGrowsWithoutAnEndlessScan) {
    State(30).busyMonths = INT_MAX - 1;
    State(31).busyMonths = 1'000'000;
    AirportTurnSteps::RivalAirportPass(*gm);
    EXPECT_EQ(State(30).level, 3);
    EXPECT_EQ(State(31).level, 3);
}

TEST_F(AirportTurnStepsTest, SlotsHeldAreCutToCapacityAndKeepTheBusyCountRising) {
    State(40).level = 0;
    State(40).capacity = 200;
    Cell(0, 40).slots = 150;
    Cell(0, 40).scratch = 10;
    Cell(2, 40).slots = 60;
    Cell(1, 40).scratch = 99;  // no slots: not counted
    State(41).capacity = 700;
    Cell(1, 41).slots = 100;
    State(41).busyMonths = 3;
    gm->airportFlag[42] = 0;  // not in this game: held by nobody
    Cell(0, 42).slots = 500;
    State(42).slotsHeld = 77;

    AirportTurnSteps::ResetAirportValues(*gm);
    EXPECT_EQ(State(40).slotsHeld, 200);
    EXPECT_EQ(State(41).slotsHeld, 100);
    EXPECT_EQ(State(42).slotsHeld, 0);

    AirportTurnSteps::CheckAirportCounters(*gm);
    EXPECT_EQ(State(40).busyMonths, 1);
    EXPECT_EQ(State(41).busyMonths, 0);
}

// ---- owner income ----

TEST_F(AirportTurnStepsTest, AnOwnerEarnsFromEverySlotAndFacilityAtItsAirport) {
    AirportState& s = State(70);
    s.owner = 3;  // rival 2
    s.level = 3;
    s.slotFee = 5;
    s.facilityAPrice = 45;
    s.facilityBPrice = 65;
    s.facilityCPrice = 360;
    s.facilityDPrice = 76;
    s.maintenanceBasePrice = 322;
    s.facilityEPrice = 45;
    s.passengersThrough = 10'000;
    s.freightThrough = 1'000;
    s.otherIncome = 999;
    CompanyAirport& own = Cell(2, 70);
    own = CompanyAirport{.slots = 10, .facilityA = 1, .facilityB = 2, .facilityC = 1, .facilityD = 3,
                         .maintenanceBase = 1, .facilityE = 2};
    Cell(0, 70) = CompanyAirport{.slots = 5, .facilityA = 2, .facilityB = 1};
    Cell(1, 70) = CompanyAirport{.slots = 0, .facilityA = 9};  // holds no slot: not counted

    State(71) = State(70);  // the same, owned by nobody
    State(71).owner = 0;
    Cell(0, 71).slots = 5;

    AirportTurnSteps::UpdateAirportFigures(*gm);
    EXPECT_EQ(s.slotIncome, 15 * 5);
    EXPECT_EQ(s.facilityAIncome, 3 * 45);
    EXPECT_EQ(s.facilityBIncome, 3 * 65);
    EXPECT_EQ(s.facilityCIncome, 1 * 360);
    EXPECT_EQ(s.facilityDIncome, 3 * 76);
    EXPECT_EQ(s.maintenanceBaseIncome, 1 * 322);
    EXPECT_EQ(s.facilityEIncome, 2 * 45);
    EXPECT_EQ(s.otherIncome, 170 + 85);
    EXPECT_EQ(State(71).slotIncome, 0);
    EXPECT_EQ(State(71).otherIncome, 0);

    // Only the owner's own slots: it still earns them.
    Cell(0, 70).slots = 0;
    AirportTurnSteps::UpdateAirportFigures(*gm);
    EXPECT_EQ(s.slotIncome, 10 * 5);
}

// ---- company cells ----

TEST_F(AirportTurnStepsTest, SlotsFollowTheWeeklyFlightsWithAtMostFiftySpare) {
    struct Case {
        int weekly, slots, expected;
    };
    const Case cases[] = {{10, 3, 10}, {10, 80, 60}, {10, 60, 60}, {10, 61, 60}, {0, 0, 0}, {5, 20, 20}};
    for (int i = 0; i < 6; ++i) Cell(1, 200 + i) = {.slots = cases[i].slots, .weeklyFlights = cases[i].weekly};
    gm->companies[2].active = 0;
    Cell(2, 200) = {.slots = 3, .weeklyFlights = 10};  // an inactive company keeps its cells
    AirportTurnSteps::CompanyAirportPass(*gm);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(1, 200 + i).slots, cases[i].expected) << i;
    EXPECT_EQ(Cell(2, 200).slots, 3);
}

TEST_F(AirportTurnStepsTest, TrafficIsSummedPerCompanyAndAirportAndFreightStaysApart) {
    AddRoute(1, 0, 80, 81, {1000, 200, 30});
    AddRoute(1, 1, 80, 82, {5000, 7, 7});  // freight: class 0 holds the volume
    AddRoute(2, 0, 81, 82, {10, 0, 0});
    Cell(1, 80).traffic = 12345;  // last month's figures go
    State(83).passengersThrough = 5;

    AirportTurnSteps::AirportCompanyReview(*gm);
    EXPECT_EQ(Cell(1, 80).traffic, 1230);
    EXPECT_EQ(Cell(1, 80).freightTraffic, 5000);
    EXPECT_EQ(Cell(1, 80).routeCount, 2);
    EXPECT_EQ(Cell(1, 82).traffic, 0);
    EXPECT_EQ(Cell(1, 82).freightTraffic, 5000);
    EXPECT_EQ(Cell(2, 82).traffic, 10);
    EXPECT_EQ(State(80).passengersThrough, 1230);
    EXPECT_EQ(State(80).freightThrough, 5000);
    EXPECT_EQ(State(80).routeEnds, 2);
    EXPECT_EQ(State(81).passengersThrough, 1240);
    EXPECT_EQ(State(81).routeEnds, 2);
    EXPECT_EQ(State(82).passengersThrough, 10);
    EXPECT_EQ(State(82).freightThrough, 5000);
    EXPECT_EQ(State(83).passengersThrough, 0);
}

TEST_F(AirportTurnStepsTest, ARivalBuildsFacilityAWhenItsUseIsAbove80) {
    AddRoute(1, 0, 90, 91, {17'000, 0, 0});
    Cell(1, 90) = {.slots = 10, .facilityA = 1};
    Cell(0, 91) = {.slots = 10, .facilityA = 1};  // the player is warned instead
    AddRoute(0, 0, 91, 92, {17'000, 0, 0});
    AirportTurnSteps::AirportCompanyReview(*gm);
    EXPECT_EQ(Cell(1, 90).facilityA, 2);
    EXPECT_EQ(Cell(1, 90).utilisationA, 42.5f);
    EXPECT_EQ(Cell(0, 91).facilityA, 1);
    EXPECT_EQ(Cell(0, 91).utilisationA, 85.0f);
    EXPECT_EQ(News(), (std::vector<Entry>{{7, {91, 91, 0}, 101}}));
}

TEST_F(AirportTurnStepsTest, ThePlayerIsWarnedWhenAFacilityIsUsedAboveItsThreshold) {
    struct Case {
        int levelStep;  // companyIntB[0]
        std::vector<int> kinds;
    };
    // Facility B: (30,000 + 2,000 + 2 x 5,000) / 400 = 105; facility A: 30,000 / (2 x 200) = 75.
    for (const Case& c : {Case{0, {8}}, Case{5, {}}, Case{-2, {7, 8}}}) {
        gm->news.clear();
        gm->routeCount[0] = 0;
        AddRoute(0, 0, 95, 96, {25'000, 4'000, 1'000});
        AddRoute(0, 1, 95, 97, {2'000, 0, 0});
        Cell(0, 95) = {.slots = 20, .facilityA = 2, .facilityB = 1};
        gm->companyIntB[0] = c.levelStep;
        AirportTurnSteps::AirportCompanyReview(*gm);
        EXPECT_EQ(Cell(0, 95).utilisationB, 105.0f);
        std::vector<int> kinds;
        for (const Entry& e : News()) {
            if (e.args[0] != 95) continue;
            kinds.push_back(e.kind);
            EXPECT_EQ(e.args, (std::array<int32_t, 3>{95, 95, 0}));
            EXPECT_EQ(e.month, 101);
        }
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, c.kinds) << "level step " << c.levelStep;
    }
}

TEST_F(AirportTurnStepsTest, WithoutASlotFacilityBGoesAndOutsideTheGameUseIsZero) {
    Cell(0, 100) = {.slots = 0, .facilityA = 1, .utilisationA = 90.0f, .facilityB = 2, .utilisationB = 95.0f};
    gm->airportFlag[101] = 0;
    Cell(0, 101) = {.slots = 5, .facilityA = 1, .utilisationA = 90.0f, .facilityB = 1, .utilisationB = 95.0f};
    State(102).level = -1;
    Cell(1, 102) = {.slots = 5, .facilityA = 1, .utilisationA = 90.0f};

    AirportTurnSteps::AirportCompanyReview(*gm);
    EXPECT_EQ(Cell(0, 100).facilityB, 0);
    EXPECT_EQ(Cell(0, 100).facilityA, 1);
    EXPECT_EQ(Cell(0, 100).utilisationA, 90.0f);  // kept from before, and still warned about
    EXPECT_EQ(Cell(0, 101).utilisationA, 0.0f);
    EXPECT_EQ(Cell(0, 101).utilisationB, 0.0f);
    EXPECT_EQ(Cell(0, 101).facilityB, 1);
    EXPECT_EQ(Cell(1, 102).utilisationA, 0.0f);
    EXPECT_EQ(News(), (std::vector<Entry>{{7, {100, 100, 0}, 101}, {8, {100, 100, 0}, 101}}));
}

TEST_F(AirportTurnStepsTest, RivalsShedTheFacilitiesTheyDoNotUse) {
    gm->companies[2].active = 0;  // inactive rivals are trimmed too
    Cell(2, 110) = {.slots = 40, .weeklyFlights = 12, .facilityA = 2, .facilityB = 3, .utilisationB = 0.0f,
                    .facilityC = 4, .maintenanceBase = 1, .facilityE = 2};
    Cell(1, 111) = {.slots = 40, .weeklyFlights = 12, .facilityA = 3, .utilisationA = 10.0f, .facilityB = 2,
                    .utilisationB = 25.0f, .facilityC = 1};
    Cell(1, 112) = {.facilityA = 1, .utilisationA = 5.0f, .facilityB = 1, .utilisationB = 5.0f};
    Cell(0, 113) = {.slots = 40, .weeklyFlights = 12, .facilityA = 3, .facilityB = 3};  // the player is not trimmed

    AirportTurnSteps::TrimRivalFacilities(*gm);
    const CompanyAirport& idle = Cell(2, 110);
    EXPECT_EQ(idle.slots, 12);
    EXPECT_EQ(idle.facilityA + idle.facilityB + idle.facilityC + idle.maintenanceBase + idle.facilityE, 0);
    EXPECT_EQ(Cell(1, 111).slots, 12);
    EXPECT_EQ(Cell(1, 111).facilityA, 2);
    EXPECT_EQ(Cell(1, 111).facilityB, 2);
    EXPECT_EQ(Cell(1, 111).facilityC, 1);
    EXPECT_EQ(Cell(1, 112).facilityA, 1);
    EXPECT_EQ(Cell(1, 112).facilityB, 1);
    EXPECT_EQ(Cell(0, 113).slots, 40);
    EXPECT_EQ(Cell(0, 113).facilityB, 3);
}

TEST_F(AirportTurnStepsTest, WeeklyFlightsAreRecountedFromTheRoutes) {
    AddRoute(1, 0, 120, 121, {}, 14);
    AddRoute(1, 1, 120, 122, {}, 3);
    Cell(1, 123).weeklyFlights = 9;  // no route there any more
    AirportTurnSteps::RecountRouteEndpoints(*gm);
    EXPECT_EQ(Cell(1, 120).weeklyFlights, 17);
    EXPECT_EQ(Cell(1, 121).weeklyFlights, 14);
    EXPECT_EQ(Cell(1, 122).weeklyFlights, 3);
    EXPECT_EQ(Cell(1, 123).weeklyFlights, 0);
}

}  // namespace
