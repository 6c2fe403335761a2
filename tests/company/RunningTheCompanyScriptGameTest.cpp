// The game the company script plays on (tests/scripts/running-the-company.script;
// VELMORA_COMPANY_SCRIPT_SAVE names the file to write, as the continue slot):
// an airline of London from 1970 with its first route, slots in New York too,
// three fuel tanks at home and money to spend, one month played so that the
// next month's accounts have a month to compare with.
#include <gtest/gtest.h>

#include <cstdlib>

#include "actions/game/EndMonth.h"
#include "engine/Random.h"
#include "persistence/GameFiles.h"
#include "simulation/NewGameSetup.h"
#include "support/FirstMove.h"
#include "ui/UiFixture.h"

namespace {

class RunningTheCompanyScriptGameTest : public UiTest {};

TEST_F(RunningTheCompanyScriptGameTest, AnAirlineOfLondonWithSlotsInNewYorkAndFuelTanksAtHome) {
    const char* out = std::getenv("VELMORA_COMPANY_SCRIPT_SAVE");
    if (!out || !*out) GTEST_SKIP() << "needs a file to write";
    engine::Random::SeedForTests(5);
    auto coded = [&](std::string_view code) {
        int a = 0;
        while (a < GameConstants::AirportsInUse && gm->airportStates[a].textB != code) ++a;
        return a;
    };
    const int home = coded("LHR"), newYork = coded("JFK");
    NewGameChoices choices;
    choices.startYear = 1970;
    ASSERT_TRUE(gm->NewGameReset());
    NewGameSetup::PutEveryAirportInPlay(*gm);
    NewGameSetup::ApplyChoices(*gm, choices);
    gm->companyHomeAirport[0] = home;
    NewGameSetup::Run(*gm);
    gm->companyNames[0] = "Velmora Air";
    gm->tutorialActive = false;
    ASSERT_GE(first_move::MakeMove(*gm, first_move::Delivery::AtOnceForPoints).destination, 0);
    gm->companyAirports[0][newYork].slots = 4;
    gm->companyAirports[0][home].facilityD = 3;
    ASSERT_TRUE(actions::Perform(*gm, EndMonth{}).ok());
    gm->companyMoney[0] += 2'000'000;
    gm->eventUnread = 0;
    ASSERT_TRUE(GameFiles::SaveToFile(out).ok()) << out;
}

}  // namespace
