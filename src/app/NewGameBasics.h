#pragma once

#include <cstdint>
#include <string>

class GameManager;

namespace velmora::app {

// The choices of a new game as the setup screens would leave them.
struct NewGameOptions {
    int rivals = 10;
    int difficulty = 0;
    int startYear = 1960;
    int endYear = 2030;
    // A custom start takes the player's money and the pre-run years from here;
    // a standard start gives 300000 and no pre-run.
    bool customStart = false;
    int64_t money = 300000;
    int preRunYears = 0;
};

// The choices checked against what the setup screens allow; empty when they
// are fine, else the reason.
std::string ValidateNewGameOptions(const NewGameOptions& options);

// Turns the world into a playable first month for the headless runner: the
// new-game reset, the setup screens' choices, every airport in play, the
// starting money and company factors, the rivals' home airports, the home
// presence of every company, the world's growth since 1960, the economy and
// fuel start values, the first levels and the airports' start values. Random
// draws come from the engine's shared generator, in that order. The rivals'
// names, logos and liveries are left blank. False when the world data could not
// be read again.
bool NewGameBasics(GameManager& gm, const NewGameOptions& options);

}  // namespace velmora::app
