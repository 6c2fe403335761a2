// The airports of a new game: the ones in play, and the figures the game
// server has for them now.
#include <gtest/gtest.h>

#include "actions/airports/SetAirportsInPlay.h"
#include "actions/airports/UpdateAirportFigures.h"
#include "engine/Debug.h"
#include "persistence/ServerReplies.h"
#include "simulation/WorldDigest.h"
#include "state/StateTest.h"
#include "support/LoopbackServer.h"

namespace {

using GameConstants::AirportsInUse;
using GameConstants::AirportSlots;

class NewGameAirportsTest : public StateTest {};

TEST_F(NewGameAirportsTest, TheAirportsInPlayAreCountedAndTheSpareSlotNeverPlays) {
    GameManager& gm = Start();
    SetAirportsInPlay all;
    all.flags.fill(1);
    EXPECT_EQ(actions::Perform(gm, all).applied.inPlay, AirportsInUse);
    EXPECT_EQ(gm.gameSetupC, AirportsInUse);
    EXPECT_EQ(gm.airportFlag[AirportSlots - 1], 0) << "the slot no airport uses";

    SetAirportsInPlay three;
    three.flags[0] = three.flags[5] = three.flags[AirportsInUse - 1] = 1;
    EXPECT_EQ(actions::Perform(gm, three).applied.inPlay, 3);
    EXPECT_EQ(gm.airportFlag[5], 1);
    EXPECT_EQ(gm.airportFlag[6], 0);

    const uint64_t before = WorldDigest(gm);
    SetAirportsInPlay odd = all;
    odd.flags[9] = 2;
    engine::LogCapture log;
    EXPECT_EQ(actions::Perform(gm, odd).verdict, actions::Verdict::Refuse(MessageId::ActionUnavailable));
    EXPECT_TRUE(log.Contains("airport 9 flagged 2"));
    EXPECT_EQ(WorldDigest(gm), before);
    EXPECT_EQ(gm.gameSetupC, 3);
}

TEST_F(NewGameAirportsTest, TheServersFiguresReplaceTheAirportsOwnAndKeepEverythingElse) {
    GameManager& gm = Start();
    const auto rows = ServerReplies::ParseAirportStates(LoopbackServer::AirportStateReply());
    ASSERT_TRUE(rows);
    gm.airports[3].name = "kept";
    ASSERT_TRUE(actions::Perform(gm, UpdateAirportFigures{*rows}).ok());
    EXPECT_EQ(gm.airports[3].state, 1);
    EXPECT_EQ(gm.airports[3].demandAScaled, 201.0f);
    EXPECT_EQ(gm.airports[3].onlineValue, 3);
    EXPECT_EQ(gm.airports[3].name, "kept");

    // A shorter list changes only the airports it has.
    UpdateAirportFigures one{{AirportStateRow{0, 1.0f, 2.0f, 9}}};
    ASSERT_TRUE(actions::Perform(gm, one).ok());
    EXPECT_EQ(gm.airports[0].onlineValue, 9);
    EXPECT_EQ(gm.airports[3].onlineValue, 3);
}

}  // namespace
