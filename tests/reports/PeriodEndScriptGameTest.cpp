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
#include "support/RivalPairs.h"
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
    ASSERT_EQ(rival_pairs::OpenForPlayer(*gm, 30), 30);
    ASSERT_TRUE(GameFiles::SaveToFile(out).ok()) << out;
}

}  // namespace
