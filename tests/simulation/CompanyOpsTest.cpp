// Company histories, the ranking, the rivals' levels, the take-over marks and
// the take-over merge on the small test world.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "simulation/CompanyOps.h"
#include "simulation/SimFixture.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"
#include "state/RouteOps.h"

using namespace GameConstants;

namespace {

// Shared by the company tests and the take-over tests below. Ranks holds the places by value,
// passengers and freight, in that order.
class CompanyOpsTest : public SimFixture {
protected:
    using Ranks = std::array<int32_t, 3>;

    void SetFigures(int c, int64_t value, int32_t passengers, int32_t freight) {
        // The ranking reads the newest month, entry 0 of each history, so setting that entry is
        // enough and no month has to be played.
        gm->companyValue[c] = value;
        gm->companies[c].passengerHistory[0] = passengers;
        gm->companies[c].freightHistory[0] = freight;
    }

    // Every link of a company's tables: slots name aircraft that name the
    // route back, the id and serial tables find every record, and every
    // aircraft on a route sits in one of its slots.
    void ExpectLinksHold(int c) {
        // Walks the links from both ends, since one direction alone would miss a slot without its
        // aircraft or an aircraft without its slot. An aircraft names one serial, so this suits
        // only tables where it sits on a single route, not a service flown by the same aircraft on
        // both legs. A failed ASSERT leaves this helper but not the calling test.
        for (int j = 0; j < gm->routeCount[c]; ++j) {
            const Route& r = RouteAt(c, j);
            ASSERT_EQ(gm->companyRouteIndex[c][r.serial], j) << "route " << j;
            for (int32_t id : r.aircraftIds) {
                // Empty slots hold -1 and have no aircraft to look up.
                if (id < 1) continue;
                const int i = gm->companyAircraftIndex[c][id];
                ASSERT_GE(i, 0) << "id " << id;
                EXPECT_EQ(Plane(c, i).routeSerial, r.serial) << "id " << id;
            }
        }
        for (int i = 0; i < gm->fleetCount[c]; ++i) {
            const Aircraft& a = Plane(c, i);
            ASSERT_EQ(gm->companyAircraftIndex[c][a.id], i);
            // 0 marks an idle aircraft and -1 one not assigned to a route; neither has a route to
            // check.
            if (a.routeSerial < 1) continue;
            const int j = gm->companyRouteIndex[c][a.routeSerial];
            ASSERT_GE(j, 0) << "aircraft " << a.id << " names serial " << a.routeSerial;
            const auto& ids = RouteAt(c, j).aircraftIds;
            EXPECT_NE(std::find(ids.begin(), ids.end(), a.id), ids.end()) << "aircraft " << a.id;
        }
    }
};

// ---- ranking ----

TEST_F(CompanyOpsTest, RanksGoToTheGreaterValueTiesToTheLowerIndexAndInactiveCompaniesRankLast) {
    struct Case {
        std::string name;
        std::array<int32_t, Companies> active;
        std::array<int64_t, Companies> values;
        std::array<int32_t, Companies> passengers;
        std::array<int32_t, Companies> freight;
        std::array<Ranks, Companies> ranks;
    };
    // In the first case companies 1 and 2 share the value 200 and take places 1 and 2 by index, so
    // company 0 with 100 is third. In the second, two of four companies are inactive and get 5 in
    // all three lists, though their figures are the largest.
    const std::vector<Case> cases = {
        {"rivals tie on value; the player ties a rival on passengers; all freight equal",
         {1, 1, 1, 1},
         {100, 200, 200, 50},
         {5, 5, 1, 9},
         {0, 0, 0, 0},
         {{{3, 2, 1}, {1, 3, 2}, {2, 4, 3}, {4, 1, 4}}}},
        {"inactive companies, the last of the table among them, rank companyCount + 1 whatever their values",
         {1, 0, 1, 0},
         {100, 900, 50, 900},
         {1, 900, 2, 900},
         {7, 900, 7, 900},
         {{{1, 2, 1}, {5, 5, 5}, {2, 1, 2}, {5, 5, 5}}}},
    };
    for (const Case& k : cases) {
        for (int c = 0; c < Companies; ++c) {
            gm->companies[c].active = k.active[c];
            // Recognisable old places, set before each build, prove that the previous ranks are
            // copied before the new ones are written, for inactive companies too.
            gm->companies[c].ranks = {7, 8, 9};
            SetFigures(c, k.values[c], k.passengers[c], k.freight[c]);
        }
        CompanyOps::BuildRankTable(*gm);
        for (int c = 0; c < Companies; ++c) {
            EXPECT_EQ(gm->companies[c].ranks, k.ranks[c]) << k.name << ", company " << c;
            EXPECT_EQ(gm->companies[c].previousRanks, (Ranks{7, 8, 9})) << k.name << ", company " << c;
        }
    }
}

TEST_F(CompanyOpsTest, ALoneActiveCompanyRanksFirstEverywhere) {
    gm->companyCount = 1;
    // A value below zero must not cost the only company its first place.
    SetFigures(0, -5, 0, 0);
    CompanyOps::BuildRankTable(*gm);
    EXPECT_EQ(gm->companies[0].ranks, (Ranks{1, 1, 1}));
}

// ---- histories ----

TEST_F(CompanyOpsTest, HistoriesMoveOneMonthBackForActiveCompaniesAndKeepTheWholeCash) {
    Company& player = gm->companies[0];
    player.valueHistory[0] = 7;
    // Entries 58 and 59 are the oldest of the sixty months. After the shift 58 has moved to the
    // last place and 59 has dropped out, which shows the move does not overwrite entries it still
    // has to copy.
    player.valueHistory[58] = 58;
    player.valueHistory[59] = 59;
    player.passengerHistory[0] = 11;
    player.freightHistory[0] = 12;
    // Only two months of cash are kept: the new balance goes in front, 13 moves back and 14 is
    // lost.
    player.monthEndCash = {13, 14};
    player.passengersCarried = 21;
    player.freightCarried = 22;
    gm->companyValue[0] = 20;
    gm->companyMoney[0] = 5'000'000'000LL;  // past the int range
    // The new value 99 must not reach the history of an inactive company.
    Company& inactive = gm->companies[1];
    inactive.active = 0;
    inactive.valueHistory[0] = 3;
    inactive.monthEndCash = {4, 5};
    gm->companyValue[1] = 99;

    CompanyOps::ShiftCompanyHistory(*gm);
    EXPECT_EQ(player.valueHistory[0], 20);
    EXPECT_EQ(player.valueHistory[1], 7);
    EXPECT_EQ(player.valueHistory[59], 58);
    EXPECT_EQ(player.passengerHistory[0], 21);
    EXPECT_EQ(player.passengerHistory[1], 11);
    EXPECT_EQ(player.freightHistory[0], 22);
    EXPECT_EQ(player.freightHistory[1], 12);
    EXPECT_EQ(player.monthEndCash, (std::array<int64_t, 2>{5'000'000'000LL, 13}));
    EXPECT_EQ(inactive.valueHistory[0], 3);
    EXPECT_EQ(inactive.monthEndCash, (std::array<int64_t, 2>{4, 5}));
}

// ---- rival levels ----

TEST_F(CompanyOpsTest, RivalsClimbOneLevelAMonthTowardTheirValuesLevelAndNeverFall) {
    auto set = [&](int c, int64_t value, int level, int active = 1) {
        gm->companyValue[c] = value;
        gm->companies[c].level = level;
        gm->companies[c].active = active;
    };
    set(0, 4'500'000, 1);     // the player's level is raised elsewhere
    set(1, 4'500'000, 1);     // climbs to 5
    set(2, 600'000, 5);       // stays
    set(3, 1'000'000, 2, 0);  // inactive rivals climb too
    // One row a month, one column a company. Company 1 gains a level a month from 1 to 5 and then
    // stops; company 3 goes from 2 to 3, the level its 1,000,000 is worth, and stays there.
    const std::vector<std::array<int, 4>> levels = {
        {1, 2, 5, 3}, {1, 3, 5, 3}, {1, 4, 5, 3}, {1, 5, 5, 3}, {1, 5, 5, 3}};
    for (std::size_t month = 0; month < levels.size(); ++month) {
        CompanyOps::UpdateRivalLevels(*gm);
        for (int c = 0; c < Companies; ++c) EXPECT_EQ(gm->companies[c].level, levels[month][c]) << month << " " << c;
    }
    set(2, 499'999, 1);
    CompanyOps::UpdateRivalLevels(*gm);
    EXPECT_EQ(gm->companies[2].level, 1);
}

// ---- take-over marks ----

TEST_F(CompanyOpsTest, RivalsUnderAFifthOfTheLeaderAreMarkedOnceAndStayMarked) {
    // The leader is a rival; the player is worth less than a fifth of it too.
    SetFigures(0, 100, 0, 0);
    SetFigures(1, 1000, 0, 0);
    SetFigures(2, 200, 0, 0);  // exactly a fifth: not below it
    SetFigures(3, 199, 0, 0);
    // The rank table is rebuilt before each marking, so that the marks are judged on the figures
    // just set.
    CompanyOps::BuildRankTable(*gm);
    CompanyOps::MarkTakeoverCandidates(*gm);
    EXPECT_EQ(gm->companies[0].takeoverMark, 0);
    EXPECT_EQ(gm->companies[1].takeoverMark, 0);
    EXPECT_EQ(gm->companies[2].takeoverMark, 0);
    EXPECT_EQ(gm->companies[3].takeoverMark, -1);
    ASSERT_EQ(gm->eventCount, 1);
    EXPECT_EQ(gm->eventLog[0].kind, 22);
    // The first argument is the index of the marked company. The single event also shows that the
    // player and company 2 were not announced.
    EXPECT_EQ(gm->eventLog[0].args, (std::array<int32_t, 3>{3, 0, 0}));
    EXPECT_EQ(gm->eventLog[0].month, gm->currentMonth + 1);

    // Grown past a fifth since: still marked, never announced again.
    SetFigures(3, 900, 0, 0);
    CompanyOps::BuildRankTable(*gm);
    CompanyOps::MarkTakeoverCandidates(*gm);
    EXPECT_EQ(gm->companies[3].takeoverMark, -1);
    EXPECT_EQ(gm->eventCount, 1);

    // An inactive rival is never marked.
    gm->companies[2].active = 0;
    SetFigures(2, 1, 0, 0);
    CompanyOps::BuildRankTable(*gm);
    CompanyOps::MarkTakeoverCandidates(*gm);
    EXPECT_EQ(gm->companies[2].takeoverMark, 0);
}

// ---- take-over merge ----

class TakeoverTest : public CompanyOpsTest {
protected:
    static constexpr int Rival = 2;

    // The player: aircraft 1-4; route 1 (airports 0-1) flies 1-3 with two
    // slots empty, route 2 (4-5) flies 4.
    void SetUpPlayer() {
        for (int id = 1; id <= 3; ++id) AddAircraft(0, id, TypeA, 1);
        AddAircraft(0, 4, TypeA, 2);
        AddRoute(0, 1, 0, 1, {1, 2, 3});
        AddRoute(0, 2, 4, 5, {4});
        gm->companyMoney[0] = 1'000'000;
    }

    // The rival: aircraft 10-20, routes from serial 5:
    //   5  airports 1-0 passengers, flies 10, 11, 12: the player's route 1
    //   6  airports 0-1 freight, flies 13: another kind, kept
    //   7+8 two legs 3-4 and 4-5, fly 14 and 15: the second leg is the player's route 2
    //   9  airports 6-7, flies 16
    //   10+11 two legs 6-8 and 8-9, fly 17 and 18
    // 19 is new (-1) and 20 idle (0).
    void SetUpRival() {
        const std::vector<std::pair<int, int>> planes = {{10, 5}, {11, 5},  {12, 5},  {13, 6},  {14, 7}, {15, 8},
                                                         {16, 9}, {17, 10}, {18, 11}, {19, -1}, {20, 0}};
        // Book values are cleared first, so the price rests on the two set below, those of
        // aircraft 10 at index 0 and aircraft 20 at index 10.
        for (auto [id, serial] : planes) gm->fleets[Rival][AddAircraft(Rival, id, TypeA, serial)].bookValue = 0;
        Plane(Rival, 0).bookValue = 100'000;
        Plane(Rival, 10).bookValue = 50'000;
        AddRoute(Rival, 5, 1, 0, {10, 11, 12});
        RouteAt(Rival, AddRoute(Rival, 6, 0, 1, {13})).kind = 1;
        AddRoute(Rival, 7, 3, 4, {14}, 1);
        AddRoute(Rival, 8, 4, 5, {15}, 2);
        AddRoute(Rival, 9, 6, 7, {16});
        AddRoute(Rival, 10, 6, 8, {17}, 1);
        AddRoute(Rival, 11, 8, 9, {18}, 2);
        gm->companies[Rival].takeoverMark = -1;
    }
};

TEST_F(TakeoverTest, TheRivalsFleetAndRoutesContinueThePlayersNumberingWithEveryLinkKept) {
    SetUpPlayer();
    SetUpRival();
    // Airports 7 and 8 are the rival's, 9 another rival's.
    gm->airportStates[7].owner = Rival + 1;
    gm->airportStates[8].owner = Rival + 1;
    gm->airportStates[9].owner = 2;
    // Cells: at 3 both have slots; at 4 the rival has facilities but no slots.
    CompanyAirport& own3 = gm->companyAirports[0][3];
    own3 = CompanyAirport{.slots = 10, .facilityA = 1, .facilityB = 2, .facilityC = 1, .facilityD = 2};
    gm->companyAirports[Rival][3] =
        CompanyAirport{.slots = 5, .facilityA = 3, .facilityB = 1, .facilityC = 1, .facilityD = 2, .businessA = 1};
    gm->companyAirports[Rival][4] = CompanyAirport{.slots = 0, .facilityA = 3, .facilityD = 1};
    Reindex();

    // Taken before the exchange and required to be above zero, or the flight sums below would hold
    // even if no aircraft's flights were added.
    const int32_t perAircraft = gm->GetWeeklyFlights(0, 1, Mach);
    ASSERT_GT(perAircraft, 0);
    // Book values of 100,000 and 50,000 plus a tenth: 150,000 becomes 165,000.
    EXPECT_EQ(CompanyOps::TakeoverPrice(*gm, Rival), 165'000);
    ASSERT_EQ(CompanyOps::Exchange(*gm, 0, Rival), 0);

    // Ids 10-20 became 5-15, in the rival's order.
    ASSERT_EQ(gm->fleetCount[0], 15);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Plane(0, 4 + i).id, 5 + i);
    // Serials continue from 3: the kept routes 6, 9, 10, 11 became 4, 7, 8, 9.
    ASSERT_EQ(gm->routeCount[0], 6);
    // The rival's serials all move by the same amount: its lowest, 5, becomes 3, one past the
    // player's highest. Routes 5, 7 and 8 are not appended, so 3, 5 and 6 stay unused. A service
    // is dropped whole when one of its legs matches a player's route, which is why 7 goes with 8.
    const std::vector<std::array<int32_t, 4>> routes = {
        // serial, from, to, leg
        {1, 0, 1, 0}, {2, 4, 5, 0}, {4, 0, 1, 0}, {7, 6, 7, 0}, {8, 6, 8, 1}, {9, 8, 9, 2}};
    for (int j = 0; j < 6; ++j) {
        const Route& r = RouteAt(0, j);
        EXPECT_EQ((std::array<int32_t, 4>{r.serial, r.airports[0], r.airports[1], r.legIndex}), routes[j]) << j;
    }
    EXPECT_EQ(RouteAt(0, 2).kind, 1);
    // Two of the three aircraft of the same route joined the player's; the
    // third, the dropped two-leg service's and the new one are idle; the idle
    // one stays idle.
    EXPECT_EQ(RouteAt(0, 0).aircraftIds, (Slots{1, 2, 3, 5, 6}));
    const std::vector<std::pair<int, int>> serials = {{5, 1},  {6, 1},  {7, -1}, {8, 4},   {9, -1}, {10, -1},
                                                      {11, 7}, {12, 8}, {13, 9}, {14, -1}, {15, 0}};
    for (auto [id, serial] : serials) EXPECT_EQ(Plane(0, gm->companyAircraftIndex[0][id]).routeSerial, serial) << id;
    EXPECT_EQ(RouteAt(0, 4).aircraftIds[0], 12);
    EXPECT_EQ(RouteAt(0, 5).aircraftIds[0], 13);
    ExpectLinksHold(0);

    // Weekly flights: the joined aircraft's on the player's route and at both
    // ends, the kept routes' own at theirs.
    EXPECT_EQ(RouteAt(0, 0).weeklyFlights, 10 + 2 * perAircraft);
    // The fixture does not count the player's own route at its airports. What shows here is the
    // joined aircraft's flights plus 10 from the kept freight route.
    EXPECT_EQ(gm->companyAirports[0][0].weeklyFlights, 2 * perAircraft + 10);
    EXPECT_EQ(gm->companyAirports[0][1].weeklyFlights, 2 * perAircraft + 10);
    // Two kept routes touch airport 6 and two legs meet at airport 8, so both get 10 twice.
    // Airport 5 was served only by the dropped service and gets nothing from the rival.
    EXPECT_EQ(gm->companyAirports[0][6].weeklyFlights, 20);
    EXPECT_EQ(gm->companyAirports[0][8].weeklyFlights, 20);
    EXPECT_EQ(gm->companyAirports[0][5].weeklyFlights, 0);

    // Airports and cells.
    EXPECT_EQ(gm->airportStates[7].owner, 1);
    EXPECT_EQ(gm->airportStates[8].owner, 1);
    EXPECT_EQ(gm->airportStates[9].owner, 2);
    // Slots add up, 10 + 5. Facilities add up to a limit: A gives 1 + 3 = 4 and B gives 2 + 1 = 3,
    // but C stays at 1 and D stops at 3 where the plain sums are 2 and 4.
    EXPECT_EQ(own3.slots, 15);
    EXPECT_EQ(own3.facilityA, 4);
    EXPECT_EQ(own3.facilityB, 3);
    EXPECT_EQ(own3.facilityC, 1);
    EXPECT_EQ(own3.facilityD, 3);
    EXPECT_EQ(own3.businessA, 1);
    // The rival held no slots at airport 4, so its facilities there are not carried over.
    EXPECT_EQ(gm->companyAirports[0][4].facilityA, 0);
    EXPECT_EQ(gm->companyAirports[0][4].facilityD, 0);

    // The price, and the rival out of play, ranked last.
    EXPECT_EQ(gm->companyMoney[0], 1'000'000 - 165'000);
    const Company& rival = gm->companies[Rival];
    EXPECT_EQ(rival.active, 0);
    EXPECT_EQ(rival.takeoverMark, 0);
    EXPECT_EQ(gm->fleetCount[Rival], 0);
    EXPECT_EQ(gm->routeCount[Rival], 0);
    // The exchange renews the ranking itself; the test does not call BuildRankTable.
    EXPECT_EQ(rival.ranks, (Ranks{Companies + 1, Companies + 1, Companies + 1}));
}

TEST_F(TakeoverTest, APlayerWithNothingGetsTheFleetFromIdOneAndTheRoutesFromSerialOne) {
    SetUpRival();
    Reindex();
    // With no player routes to match, nothing is joined or dropped, so all seven routes and their
    // crews of aircraft arrive. Ids move from 10-20 to 1-11 and serials from 5-11 to 1-7.
    ASSERT_EQ(CompanyOps::Exchange(*gm, 0, Rival), 0);
    ASSERT_EQ(gm->fleetCount[0], 11);
    ASSERT_EQ(gm->routeCount[0], 7);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Plane(0, i).id, 1 + i);
    for (int j = 0; j < 7; ++j) EXPECT_EQ(RouteAt(0, j).serial, 1 + j);
    EXPECT_EQ(RouteAt(0, 0).aircraftIds, (Slots{1, 2, 3, -1, -1}));
    EXPECT_EQ(RouteAt(0, 2).legIndex, 1);
    EXPECT_EQ(RouteAt(0, 3).legIndex, 2);
    EXPECT_EQ(Plane(0, 10).routeSerial, 0);
    ExpectLinksHold(0);
}

TEST_F(TakeoverTest, ThePriceOfALargeFleetIsSummedPastTheIntRange) {
    // Each book value fits in 32 bits but the sum of three does not: 6,000,000,000 plus a tenth is
    // 6,600,000,000, which leaves 3,400,000,000 of the cash.
    for (int id = 1; id <= 3; ++id) gm->fleets[Rival][AddAircraft(Rival, id, TypeA, -1)].bookValue = 2'000'000'000;
    gm->companyMoney[0] = 10'000'000'000LL;
    Reindex();
    EXPECT_EQ(CompanyOps::TakeoverPrice(*gm, Rival), 6'600'000'000LL);
    ASSERT_EQ(CompanyOps::Exchange(*gm, 0, Rival), 0);
    EXPECT_EQ(gm->companyMoney[0], 3'400'000'000LL);
}

// Covers the four limits a merge can hit, each exceeded by as little as possible, then a player
// out of play, then a full table that needs no new route. A refusal must come before the first
// write, as the digests compare the world before and after.
TEST_F(TakeoverTest, AMergeThatWouldNotFitIsRefusedAndChangesNothing) {
    struct Case {
        std::string name;
        std::function<void()> build;
        int32_t message;
        int32_t limit;
    };
    // Writes the records directly, since thousands are needed and only id and serial matter here.
    // The numbering starts at firstId, so a single aircraft can sit right at the id limit.
    auto fleetOf = [&](int c, int count, int firstId) {
        gm->fleetCount[c] = count;
        for (int i = 0; i < count; ++i) {
            gm->fleets[c][i] = Aircraft{};
            gm->fleets[c][i].id = firstId + i;
            gm->fleets[c][i].routeSerial = -1;
        }
    };
    auto routesOf = [&](int c, int count, int firstSerial, int from) {
        for (int j = 0; j < count; ++j) AddRoute(c, firstSerial + j, from, from + 1, {});
    };
    // Capacity less 1 plus 2 aircraft is one too many. For ids and serials the player holds limit
    // less 1, so the next number would equal the limit, which is already refused. The rival's
    // routes start at airport 2 and not 0, so they cannot join the player's and need places of
    // their own.
    const std::vector<Case> cases = {
        {"fleet", [&] { fleetOf(0, PlayerFleetCapacity - 1, 1), fleetOf(Rival, 2, 1); }, MessageId::FleetFull, 7000},
        {"aircraft ids", [&] { fleetOf(0, 1, AircraftIdLimit - 1), fleetOf(Rival, 1, 1); }, MessageId::FleetFull, 40000},
        {"route table", [&] { routesOf(0, PlayerRouteCapacity, 1, 0), routesOf(Rival, 1, 1, 2); },
         MessageId::RouteTableFull, 5000},
        {"route serials", [&] { routesOf(0, 1, RouteSerialLimit - 1, 0), routesOf(Rival, 1, 1, 2); },
         MessageId::RouteTableFull, 20000},
    };
    for (const Case& k : cases) {
        // The builders run one after another on the same world, so both companies are emptied
        // before each case.
        for (int c : {0, Rival}) gm->fleetCount[c] = gm->routeCount[c] = 0;
        gm->companies[Rival].active = 1;
        k.build();
        Reindex();
        // Taken after Reindex, so changes to the index tables are not mistaken for changes made by
        // the refused merge.
        const uint64_t before = WorldDigest(*gm);
        gm->dialogArgument = "untouched";
        // CheckExchange reports the message with its limit, while Exchange returns the message
        // alone; both must agree on the reason.
        EXPECT_EQ(CompanyOps::CheckExchange(*gm, 0, Rival), (CompanyOps::Refusal{k.message, k.limit})) << k.name;
        EXPECT_EQ(CompanyOps::Exchange(*gm, 0, Rival), k.message) << k.name;
        EXPECT_EQ(gm->dialogArgument, "untouched") << k.name << ": the refusal is the caller's to show";
        EXPECT_EQ(WorldDigest(*gm), before) << k.name;
        EXPECT_EQ(gm->companies[Rival].active, 1) << k.name;
    }

    // A bankrupt player takes nothing over.
    for (int c : {0, Rival}) gm->fleetCount[c] = gm->routeCount[c] = 0;
    AddRoute(Rival, 1, 1, 0, {});
    gm->companies[0].active = 0;
    const uint64_t before = WorldDigest(*gm);
    // -1 stands apart from 0 for success and from the message ids for a lack of room.
    EXPECT_EQ(CompanyOps::Exchange(*gm, 0, Rival), -1);
    EXPECT_EQ(WorldDigest(*gm), before);
    gm->companies[0].active = 1;

    EXPECT_EQ(CompanyOps::CheckExchange(*gm, 0, Rival), std::nullopt) << "a rival with nothing fits";

    // A full route table still takes a rival whose routes all join its own.
    for (int c : {0, Rival}) gm->fleetCount[c] = gm->routeCount[c] = 0;
    // Every player route links airports 0 and 1, so the rival's 1-0 route matches one of them,
    // direction aside, and takes no new place in the full table.
    routesOf(0, PlayerRouteCapacity, 1, 0);
    AddRoute(Rival, 1, 1, 0, {});
    Reindex();
    EXPECT_EQ(CompanyOps::Exchange(*gm, 0, Rival), 0);
    EXPECT_EQ(gm->routeCount[0], PlayerRouteCapacity);
}

TEST_F(TakeoverTest, IdsAndSerialsStayUniqueWhateverOrderEitherTableIsIn) {
    // The player's last aircraft and route are not its largest; the rival's
    // first are not its smallest.
    AddAircraft(0, 7, TypeA, 5);
    AddAircraft(0, 3, TypeA, 2);
    AddRoute(0, 5, 0, 1, {7});
    AddRoute(0, 2, 2, 3, {3});
    AddAircraft(Rival, 9, TypeA, 8);
    AddAircraft(Rival, 4, TypeA, 3);
    AddAircraft(Rival, 6, TypeA, -1);
    AddRoute(Rival, 8, 4, 5, {9});
    AddRoute(Rival, 3, 6, 7, {4});
    gm->companyMoney[0] = 10'000'000;
    Reindex();
    ASSERT_EQ(CompanyOps::CheckExchange(*gm, 0, Rival), std::nullopt);
    ASSERT_EQ(CompanyOps::Exchange(*gm, 0, Rival), 0);

    // insert reports false for a number already in the set, so a duplicate fails at the record
    // that repeats it.
    std::set<int32_t> ids, serials;
    for (int i = 0; i < gm->fleetCount[0]; ++i) EXPECT_TRUE(ids.insert(Plane(0, i).id).second) << Plane(0, i).id;
    for (int j = 0; j < gm->routeCount[0]; ++j) EXPECT_TRUE(serials.insert(RouteAt(0, j).serial).second);
    // The whole block moves by 7 + 1 - 4 = 4, which turns 4, 6 and 9 into 8, 10 and 13 and keeps
    // the gaps. Serials move by 5 + 1 - 3 = 3, so 3 and 8 become 6 and 11.
    EXPECT_EQ(ids, (std::set<int32_t>{3, 7, 8, 10, 13})) << "the rival's 4, 6, 9 come after the player's 7";
    EXPECT_EQ(serials, (std::set<int32_t>{2, 5, 6, 11})) << "the rival's 3 and 8 come after the player's 5";
    ExpectLinksHold(0);
}

TEST_F(TakeoverTest, ARouteTakenOverBringsLastMonthsFiguresWithIt) {
    SetUpPlayer();
    SetUpRival();
    Reindex();
    // The rival's route 9 (airports 6-7) is appended; its table position holds last month's figures.
    const int theirs = 4;
    ASSERT_EQ(RouteAt(Rival, theirs).serial, 9);
    gm->routeSnapshots[Rival][theirs] = RouteSnapshot{12, {300, 700, 1400}};
    // Place 3 is where the route lands: the player's two routes and the rival's freight route come
    // before it. The old figures must be replaced, or the route would show another one's past
    // month.
    gm->routeSnapshots[0][3] = RouteSnapshot{99, {1, 1, 1}};  // whatever held the place before
    ASSERT_EQ(CompanyOps::Exchange(*gm, 0, Rival), 0);
    // Confirms that the rival's 9 became 7 and stands at this place, so the figures checked next
    // belong to the right route.
    ASSERT_EQ(RouteAt(0, 3).serial, 7);
    EXPECT_EQ(gm->routeSnapshots[0][3].count, 12);
    EXPECT_EQ(gm->routeSnapshots[0][3].values, (std::array<int32_t, 3>{300, 700, 1400}));
}

}  // namespace
