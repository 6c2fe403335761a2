/*
 * Turns the setup panel's raw stepper and decade values into checked choices and hands them to the
 * ChooseNewGameOptions action, which writes them to the world.
 */
#include "company/NewGameOptions.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/game/ChooseNewGameOptions.h"
#include "state/GameManager.h"

// The LL suffix makes the product 64 bits wide. Step 20 gives 2,300,000.
int64_t NewGameOptions::StartingCash(int moneyStep) { return 300000 + 100000LL * moneyStep; }

int NewGameOptions::PreRunLimit() const {
    // Decades 2 to 4 allow 19 years; 0 to 7 would give 69 and is cut to 30. Equal decades give -1,
    // raised to 0.
    return std::clamp((endDecade - startDecade) * 10 - 1, 0, MaxPreRunYears);
}

NewGameChoices NewGameOptions::ToChoices() const {
    NewGameChoices c;
    c.rivals = rivalCount;
    c.difficulty = scenarioChoice;
    c.startYear = StartYear();
    c.endYear = EndYear();
    c.customStart = customStart == 1;
    c.money = StartingCash(c.customStart ? moneyStep : 0);
    c.preRunYears = c.customStart ? preRunYears : 0;
    return c;
}

std::string NewGameOptions::ApplyNewGameOptions(GameManager& gm, const NewGameOptions& o) {
    // An empty result means success. The decades are checked before the pre-run, whose limit
    // depends on them; custom values count only for a custom start.
    if (o.rivalCount < MinRivals || o.rivalCount > MaxRivals)
        return fmt::format("the number of rivals must lie from {} to {}", MinRivals, MaxRivals);
    if (o.startDecade < 0 || o.endDecade > LastDecade || o.startDecade >= o.endDecade)
        return "the start decade must lie before the end decade";
    if (o.customStart != 0 && o.customStart != 1) return "the start is standard or custom";
    if (o.customStart == 1 && (o.moneyStep < 0 || o.moneyStep > MaxMoneyStep))
        return fmt::format("the money step must lie from 0 to {}", MaxMoneyStep);
    if (o.customStart == 1 && (o.preRunYears < 0 || o.preRunYears > o.PreRunLimit()))
        return fmt::format("the pre-run must lie from 0 to {} years", o.PreRunLimit());
    const auto done = actions::Perform(gm, ChooseNewGameOptions{o.ToChoices()});
    return done.ok() ? std::string() : done.verdict.argument();
}
