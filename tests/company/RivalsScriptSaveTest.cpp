// The game the rivals script plays on: fifteen years of `velmora sim --save`
// (the gl test names the save in VELMORA_RIVALS_SAVE), January 1975, with a
// rival the month turn marked as weak and the cash to take it over. Written
// into each file VELMORA_RIVALS_SCRIPT_SAVE names (',' between them), as the
// continue slot of the script's data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "persistence/GameFiles.h"
#include "simulation/CompanyOps.h"
#include "ui/GlShot.h"

namespace {

#ifdef VELMORA_HAS_SDL

class RivalsScriptSaveTest : public GlShotTest {};

TEST_F(RivalsScriptSaveTest, AGameOf1975WithAWeakRivalForTheScript) {
    const char* save = std::getenv("VELMORA_RIVALS_SAVE");
    const char* out = std::getenv("VELMORA_RIVALS_SCRIPT_SAVE");
    if (!save || !*save || !out || !*out) GTEST_SKIP() << "needs the saved game of the gl test and files to write";
    ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(1280, 720, save));
    ASSERT_EQ(gm->currentMonth, 180) << "January 1975";
    // The marked rival the script takes over (tests/scripts/rivals.script names it).
    int weak = -1;
    for (int c = gm->FirstRival(); c < gm->CompanyLimit(); ++c) {
        if (!CompanyOps::IsTakeoverCandidate(*gm, c)) continue;
        std::printf("candidate %d %s: %d aircraft, %d routes, price %lld, home %s\n", c, gm->companyNames[c].c_str(),
                    gm->fleetCount[c], gm->routeCount[c], static_cast<long long>(CompanyOps::TakeoverPrice(*gm, c)),
                    gm->airports[gm->companyHomeAirport[c]].name.c_str());
        if (weak < 0) weak = c;
    }
    ASSERT_GE(weak, 1) << "the month turn marked a rival as weak";
    // The player has played none of these years: it is in play, named as a
    // player names it, with the price and some to spare.
    gm->companies[0].active = 1;
    gm->companyNames[0] = "Velmora Air";
    gm->companyLogo[0] = 1;
    gm->companyMoney[0] = CompanyOps::TakeoverPrice(*gm, weak) + 2'000'000;
    std::stringstream files(out);
    for (std::string file; std::getline(files, file, ',');) {
        if (!file.empty()) {
            ASSERT_TRUE(GameFiles::SaveToFile(file).ok()) << file;
        }
    }
}

#endif

}  // namespace
