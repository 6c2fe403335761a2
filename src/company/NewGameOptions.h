#pragma once

#include <cstdint>
#include <string>

class GameManager;
struct NewGameChoices;

// What the new-game setup panel offers, as its steppers and the period
// picker hold it. The period is two decade indexes of the picker (0 for the
// 1960s); its months are the index times 120.
struct NewGameOptions {
    // The steppers' ranges.
    static constexpr int MinRivals = 1;
    static constexpr int MaxRivals = 24;
    static constexpr int MaxScenario = 2;
    static constexpr int MaxMoneyStep = 20;
    static constexpr int MaxPreRunYears = 30;
    static constexpr int FirstYear = 1960;
    static constexpr int DecadeMonths = 120;
    // The period picker's first and last decade index.
    static constexpr int LastDecade = 7;

    int rivalCount = 10;
    int scenarioChoice = 0;
    int customStart = 0;  // 0 standard, 1 custom
    int startDecade = 0;
    int endDecade = LastDecade;  // the picker starts on its widest period: 1960 to 2030
    int moneyStep = 0;
    int preRunYears = 0;

    int StartMonth() const { return startDecade * DecadeMonths; }
    int EndMonth() const { return endDecade * DecadeMonths; }
    int StartYear() const { return startDecade * 10 + FirstYear; }
    int EndYear() const { return endDecade * 10 + FirstYear; }

    // The player's cash for a money step: 300,000 and 100,000 a step.
    static int64_t StartingCash(int moneyStep);
    // The most pre-run years the period allows: the pre-run ends before the period does.
    int PreRunLimit() const;

    // The choices the new game starts from: a standard start has no pre-run
    // and no extra money, whatever the custom steppers show.
    NewGameChoices ToChoices() const;

    // Writes the options into the world (the counts, setting, start kind,
    // pre-run, cash, period years and months), or refuses them whole and
    // says why: a start decade that is not before the end decade, a pre-run
    // that reaches the end, or a value outside the steppers' ranges.
    static std::string ApplyNewGameOptions(GameManager& gm, const NewGameOptions& options);
};
