// The game the period-end script plays on: a period ending in 1980, played
// headless to its last month (VELMORA_PERIOD_END_SAVE), where the player's
// airline, named, painted and with an emblem, flies thirty routes of its rivals'
// city pairs, so that the closing roll has rows to show and to recycle.
// VELMORA_PERIOD_END_SCRIPT_SAVE names the file to write.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Random.h"
#include "persistence/GameFiles.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"
#include "ui/UiFixture.h"

namespace {

class PeriodEndScriptGameTest : public UiTest {};

TEST_F(PeriodEndScriptGameTest, TheLastMonthOfAPeriodWithThirtyRoutesOfThePlayer) {
    const char* save = std::getenv("VELMORA_PERIOD_END_SAVE");
    const char* out = std::getenv("VELMORA_PERIOD_END_SCRIPT_SAVE");
    if (!save || !*save || !out || !*out) GTEST_SKIP() << "needs the period's saved game and a file to write";
    engine::Random::SeedForTests(5);
    ASSERT_TRUE(GameFiles::LoadFromFile(save).ok()) << save;
    ASSERT_EQ(gm->currentMonth + 1, gm->endMonth) << "one month before the period ends";
    gm->companyNames[0] = "Velmora Air";
    gm->companyLogo[0] = 3;
    // A livery of our own: a white body and belly, a blue stripe, fin and engines, grey wings.
    const int livery[8][3] = {{240, 240, 240}, {225, 225, 230}, {20, 70, 160}, {20, 70, 160},
                              {20, 70, 160},   {170, 175, 185}, {170, 175, 185}, {40, 40, 60}};
    for (int part = 0; part < 8; ++part)
        for (int channel = 0; channel < 3; ++channel) gm->companyClassTable[0][part][channel] = livery[part][channel];
    gm->companyMoney[0] = 1'000'000'000;
    constexpr int Wanted = 30;
    int opened = 0;
    for (int c = 1; c < gm->CompanyLimit() && opened < Wanted; ++c) {
        for (int i = 0; i < gm->routeCount[c] && opened < Wanted; ++i) {
            const Route r = gm->routes[c][i];
            if (r.kind != 0 || r.legIndex != 0 || RouteOps::HasRoute(*gm, 0, r.airports[0], r.airports[1], 0)) continue;
            const int32_t distance = gm->GetDistance(r.airports[0], r.airports[1]);
            for (int t = 0; t < static_cast<int>(gm->aircraftTypes.size()); ++t)
                if (gm->aircraftTypes[t].cabinClasses >= 2 && gm->aircraftTypes[t].range >= distance) {
                    ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 0, t, 1));
                    ASSERT_TRUE(RouteOps::OpenRoute(*gm, 0, 0, r.airports, gm->fleetCount[0] - 1));
                    ++opened;
                    break;
                }
        }
    }
    ASSERT_EQ(opened, Wanted);
    ASSERT_TRUE(GameFiles::SaveToFile(out).ok()) << out;
}

}  // namespace
