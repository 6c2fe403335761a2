// What the new airline is given: its emblem and livery colours, held to
// what exists, and its home airport, an open airport in play.
#include <gtest/gtest.h>

#include "actions/company/SetEmblem.h"
#include "actions/company/SetHomeAirport.h"
#include "actions/company/SetLiveryColour.h"
#include "engine/Debug.h"
#include "simulation/WorldDigest.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

namespace {

// Performs the three setup actions on a freshly started game and checks the player's entries,
// index 0 of each company table. A value outside its range is refused with this one verdict and
// leaves the world's digest as it was, while an accepted value is written to the table. The home
// airport test also asks SetHomeAirport::Allowed, which must agree with what Perform does.
const actions::Verdict Refused = actions::Verdict::Refuse(MessageId::ActionUnavailable);

class AirlineSetupActionsTest : public StateTest {};

TEST_F(AirlineSetupActionsTest, AnEmblemOrColourThatDoesNotExistIsRefusedLoggedAndChangesNothing) {
    GameManager& gm = Start();
    const uint64_t before = WorldDigest(gm);
    engine::LogCapture log;
    for (const int32_t emblem : {-2, SetEmblem::EmblemCount})
        EXPECT_EQ(actions::Perform(gm, SetEmblem{emblem}).verdict, Refused);
    // A colour part runs from 0 to 255; one value is too high in the first place, the other too
    // low in the last.
    for (const std::array<int32_t, 3> colour : {std::array{256, 0, 0}, std::array{0, 0, -1}})
        EXPECT_EQ(actions::Perform(gm, SetLiveryColour{SetLiveryColour::AllParts, colour}).verdict, Refused);
    EXPECT_EQ(log.problems().size(), 4u);
    EXPECT_EQ(WorldDigest(gm), before);

    // NoLogo is a valid choice, as are the first and the last emblem.
    for (const int32_t emblem : {GameConstants::NoLogo, 0, SetEmblem::EmblemCount - 1}) {
        ASSERT_TRUE(actions::Perform(gm, SetEmblem{emblem}).ok());
        EXPECT_EQ(gm.companyLogo[0], emblem);
    }
}

TEST_F(AirlineSetupActionsTest, AColourPaintsTheChosenPartsOnly) {
    GameManager& gm = Start();
    // A background unlike the new colour in every component, so a part painted by mistake shows
    // up.
    gm.companyClassTable[0].fill({1, 2, 3});
    SetLiveryColour paint{{}, {0, 128, 255}};
    paint.parts[2] = paint.parts[7] = true;
    ASSERT_TRUE(actions::Perform(gm, paint).ok());
    for (size_t k = 0; k < paint.parts.size(); ++k)
        EXPECT_EQ(gm.companyClassTable[0][k], paint.parts[k] ? paint.colour : (std::array<int32_t, 3>{1, 2, 3})) << k;
}

TEST_F(AirlineSetupActionsTest, AHomeIsAnOpenAirportInPlayOfACountryOfARegion) {
    GameManager& gm = Start();
    constexpr int A = 12;
    struct Case {
        const char* what;
        int32_t state, flag, country, region;
        bool allowed;
    };
    // Each refused row differs from the first in a single field, so that field alone decides the
    // refusal.
    const Case cases[] = {
        {"open and in play", 1, 1, 4, 2, true},
        {"not open yet", 0, 1, 4, 2, false},
        {"out of play", 1, 0, 4, 2, false},
        {"no country", 1, 1, -1, 2, false},
        {"a country of no region", 1, 1, 4, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm.airports[A].state = c.state;
        gm.airportFlag[A] = c.flag;
        gm.airports[A].country = c.country;
        gm.countryRegion[4] = c.region;
        // Set back on every pass: a refusal must leave 3, and the 12 written by the accepted row
        // must not carry over.
        gm.companyHomeAirport[0] = 3;
        EXPECT_EQ(SetHomeAirport::Allowed(gm, A), c.allowed);
        EXPECT_EQ(actions::Perform(gm, SetHomeAirport{A}).ok(), c.allowed);
        EXPECT_EQ(gm.companyHomeAirport[0], c.allowed ? A : 3);
    }
    for (const int a : {-1, GameConstants::AirportSlots})
        EXPECT_EQ(actions::Perform(gm, SetHomeAirport{a}).verdict, Refused);
}

}  // namespace
