#pragma once

#include <cstdint>
#include <string>

class GameManager;

// The choices of the new-game screens.
struct NewGameChoices {
    int rivals = 10;
    int difficulty = 0;  // 0, 1 or 2
    int startYear = 1960;
    int endYear = 2030;  // the game ends in January of this year
    // A custom start takes the player's money and the pre-run years from here;
    // a standard start gives 300000 and has no pre-run.
    bool customStart = false;
    int64_t money = 300000;
    int preRunYears = 0;
};

// Turns a freshly reset world into a playable first month, then plays the
// pre-run of a custom start: whole month turns in which the player's company
// takes no part in the accounts, until the chosen years have passed.
class NewGameSetup {
public:
    NewGameSetup() = delete;

    // The choices checked against what the setup screens allow; empty when
    // they are fine, else the reason.
    static std::string Validate(const NewGameChoices& choices);

    // What the setup screens leave in the world: the counts (the player is
    // company 0, the rivals follow), difficulty, start, current and end
    // months, the pre-run years and the player's money (the standard 300000
    // unless a custom start gives more). The airports in play stay as the
    // airport filter left them.
    static void ApplyChoices(GameManager& gm, const NewGameChoices& choices);
    // Every airport of the world in play, as a game without the airport filter has it.
    static void PutEveryAirportInPlay(GameManager& gm);

    // Starting money and factors, the rivals' homes, names, logos, freight
    // choice and liveries, every company's home presence, the world's growth
    // since 1960, the economy and fuel start values, the first ranking and the
    // airports' start prices. Random draws come from the engine's shared
    // generator, in that order.
    static void Run(GameManager& gm);

    // The new-game reset, every airport in play, the choices and Run. False when the world data
    // could not be read again.
    static bool Start(GameManager& gm, const NewGameChoices& choices);

    // True while the pre-run still has months to play.
    static bool PreRunDue(const GameManager& gm);
    // Plays one pre-run month turn when one is due; false once the pre-run is over.
    static bool PreRunMonth(GameManager& gm);
};
