// The refusals of the two route openings, the freight route of the set-up and
// the planned route of the service screen, for what no plan of the screens
// holds: an airport that is none, a plan of the wrong shape, a serial past the
// limit. The openings themselves, and the refusals of a plan the screens make,
// are played from the plan in the set-up and service rules tests.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "actions/routes/OpenFreightRoute.h"
#include "actions/routes/OpenRoute.h"
#include "engine/Debug.h"
#include "simulation/WorldDigest.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"

namespace {

using Airports = std::array<int32_t, 3>;

class RouteOpeningTest : public StateTest {};

actions::Verdict OpenFreight(GameManager& gm, int32_t kind, const Airports& airports) {
    return actions::Perform(gm, OpenFreightRoute{kind, airports, {0, 0}, {0, -1, -1, -1, -1}, 5, 100}).verdict;
}

actions::Verdict Open(GameManager& gm, const Airports& airports) {
    OpenRoute open;
    open.airports = airports;
    open.weeklyFlights = 5;
    return actions::Perform(gm, open).verdict;
}

TEST_F(RouteOpeningTest, WhatNoPlanHoldsIsRefusedAndLoggedAndNothingChanges) {
    GameManager& gm = Start();
    gm.routeCount[0] = 1;
    const actions::Verdict missing = actions::Verdict::Refuse(MessageId::RouteMissing);
    const actions::Verdict full =
        actions::Verdict::Refuse(MessageId::RouteTableFull, std::to_string(gm.RouteCapacity(0)));
    constexpr int32_t LastSerial = GameConstants::RouteSerialLimit - 1;
    struct Case {
        const char* what;
        std::function<actions::Verdict()> perform;
        int32_t lastSerial;
        actions::Verdict verdict;
        const char* logged;
    };
    const Case cases[] = {
        {"freight: a passenger plan", [&] { return OpenFreight(gm, 0, {1, 2, -1}); }, 7, missing, "the plan is kind 0"},
        {"freight: a plan with a stop", [&] { return OpenFreight(gm, 1, {1, 2, 3}); }, 7, missing, "over 1 2 3"},
        {"freight: an end that is no airport", [&] { return OpenFreight(gm, 1, {1, GameConstants::AirportSlots, -1}); },
         7, missing, "over 1 487 -1"},
        {"freight: the serial limit reached", [&] { return OpenFreight(gm, 1, {1, 2, -1}); }, LastSerial, full,
         "would get route serial 20000"},
        {"planned: no origin", [&] { return Open(gm, {-1, 2, -1}); }, 7, missing, "has no airport 0"},
        {"planned: a destination that is no airport", [&] { return Open(gm, {1, 2, 600}); }, 7, missing,
         "has no airport 2"},
        {"planned: a stop marked other than by -1", [&] { return Open(gm, {1, 2, -5}); }, 7, missing,
         "has no airport 2"},
        {"planned: the serial limit reached", [&] { return Open(gm, {1, 2, -1}); }, LastSerial, full,
         "serial 20000 would reach the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm.routes[0][0].serial = c.lastSerial;
        const uint64_t before = WorldDigest(gm);
        engine::LogCapture log;
        EXPECT_EQ(c.perform(), c.verdict);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(WorldDigest(gm), before);
    }
}

}  // namespace
