// Taking over a weak rival: who may be taken over, the price against the
// cash, the player's tables, and nothing charged or moved by a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/company/TakeOverCompany.h"
#include "simulation/CompanyOps.h"
#include "simulation/SimFixture.h"
#include "simulation/WorldDigest.h"
#include "state/MessageIds.h"

using namespace GameConstants;
using actions::Verdict;

namespace {

// Sets up a marked rival with two aircraft and one route, then performs TakeOverCompany under
// different conditions. An accepted take-over charges the price, moves fleet and route to the
// player and puts the rival out of play. A refusal must leave the digest unchanged. Prepare serves
// both SetUp and each row of the case table, so it has to undo whatever an earlier case did.
class TakeOverCompanyTest : public SimFixture {
protected:
    static constexpr int Rival = 2;

    void SetUp() override {
        SimFixture::SetUp();
        Prepare();
    }

    // The player with nothing; the rival marked for take-over, with two
    // aircraft worth 1,000,000 in all on one route.
    void Prepare() {
        for (int c : {0, Rival}) {
            // Brings back a company that an earlier case put out of play, be it the rival taken
            // over or the bankrupt player.
            gm->companies[c].active = 1;
            gm->fleetCount[c] = gm->routeCount[c] = 0;
        }
        gm->companies[0].takeoverMark = 0;
        gm->fleets[Rival][AddAircraft(Rival, 1, TypeA, 1)].bookValue = 600'000;
        gm->fleets[Rival][AddAircraft(Rival, 2, TypeA, 1)].bookValue = 400'000;
        AddRoute(Rival, 1, 3, 4, {1, 2});
        // A mark of -1 makes a company a candidate; 0 does not.
        gm->companies[Rival].takeoverMark = -1;
        // Comes last, once aircraft and route are in the tables it indexes.
        Reindex();
    }
};

TEST_F(TakeOverCompanyTest, ChecksWhoTheCashAndTheTablesBeforeAnythingIsCharged) {
    struct Case {
        std::string name;
        int company;
        std::function<void()> set;
        Verdict verdict;
    };
    auto fullFleet = [&] {
        // One place is left, yet the rival brings two aircraft, so the fleet has to fit as a
        // whole.
        gm->fleetCount[0] = PlayerFleetCapacity - 1;
        for (int i = 0; i < gm->fleetCount[0]; ++i) gm->fleets[0][i].id = i + 1;
    };
    auto fullRoutes = [&] {
        for (int j = 0; j < PlayerRouteCapacity; ++j) AddRoute(0, j + 1, 5, 6, {});
    };
    // The price is the fleet's book value plus a tenth: 600,000 + 400,000 gives 1,100,000. Cash
    // equal to it passes and one less is refused.
    const std::vector<Case> cases = {
        {"cash equal to the price", Rival, [&] { gm->companyMoney[0] = 1'100'000; }, Verdict::Ok()},
        {"cash one short", Rival, [&] { gm->companyMoney[0] = 1'099'999; }, Verdict::Refuse(MessageId::NotEnoughMoney)},
        {"not marked", Rival, [&] { gm->companies[Rival].takeoverMark = 0; }, Verdict::Refuse(MessageId::ActionUnavailable)},
        {"out of play", Rival, [&] { gm->companies[Rival].active = 0; }, Verdict::Refuse(MessageId::ActionUnavailable)},
        {"the player itself", 0, [&] { gm->companies[0].takeoverMark = -1; }, Verdict::Refuse(MessageId::ActionUnavailable)},
        {"a bankrupt player", Rival, [&] { gm->companies[0].active = 0; }, Verdict::Refuse(MessageId::ActionUnavailable)},
        {"no such company", CompanyCapacity, [] {}, Verdict::Refuse(MessageId::ActionUnavailable)},
        {"a fleet without room", Rival, fullFleet, Verdict::Refuse(MessageId::FleetFull, "7000")},
        {"a route table without room", Rival, fullRoutes, Verdict::Refuse(MessageId::RouteTableFull, "5000")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Prepare();
        // Ample cash, so that money decides only the rows that set their own amount.
        gm->companyMoney[0] = 5'000'000;
        k.set();
        Reindex();
        // Taken after the case's own changes and the reindexing, so any difference afterwards
        // comes from the action.
        const uint64_t before = WorldDigest(*gm);
        const int64_t cash = gm->companyMoney[0];
        const auto done = actions::Perform(*gm, TakeOverCompany{k.company});
        EXPECT_EQ(done.verdict, k.verdict);
        if (!k.verdict.ok()) {
            EXPECT_EQ(WorldDigest(*gm), before) << "a refusal changes nothing";
            continue;
        }
        EXPECT_EQ(done.applied.price, 1'100'000);
        EXPECT_EQ(gm->companyMoney[0], cash - 1'100'000);
        EXPECT_EQ(gm->fleetCount[0], 2);
        EXPECT_EQ(gm->routeCount[0], 1);
        EXPECT_EQ(gm->companies[Rival].active, 0);
        EXPECT_FALSE(CompanyOps::IsTakeoverCandidate(*gm, Rival)) << "taken over once, never again";
    }
}

TEST_F(TakeOverCompanyTest, AFleetWorthNothingCostsNothingAndAnyCashPays) {
    // A tenth on top of 0 is still 0, so the price check passes with no cash at all.
    for (int i = 0; i < gm->fleetCount[Rival]; ++i) gm->fleets[Rival][i].bookValue = 0;
    gm->companyMoney[0] = 0;
    const auto done = actions::Perform(*gm, TakeOverCompany{Rival});
    ASSERT_TRUE(done.ok());
    EXPECT_EQ(done.applied.price, 0);
    EXPECT_EQ(gm->companyMoney[0], 0);
}

}  // namespace
