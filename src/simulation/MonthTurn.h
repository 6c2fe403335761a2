#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/Component.h"

class GameManager;

// Advances the world by one month: every monthly step in one fixed order,
// synchronously, each group of steps timed and logged, the last group being
// the month advance and the end-of-period decision. Also the autosave rule
// that follows a month turn the player ends. Static operations only; it holds
// no state.
class MonthTurn : public engine::Component {
public:
    // One timed group of the month turn: its log label and what it runs on the
    // world, given the pre-run flag.
    struct Group {
        std::string_view label;
        void (*run)(GameManager& gm, bool preRun);
    };
    static constexpr int GroupCount = 52;

    // Every group, in the order the groups run; a group's log line is its
    // label, a space and the elapsed time.
    static const std::array<Group, GroupCount> Groups;
    // Logged by the month turn that reaches the end month (and every one after it).
    static constexpr std::string_view EndOfPeriodNotice = "Month end: the game period is over";

    // One month turn. preRun is true only for the months the new-game pre-run
    // simulates; the monthly accounts then give the player's companies no
    // profit-and-loss lines.
    static void RunMonthEnd(bool preRun);
    // The same turn on the world given.
    static void RunMonthEnd(GameManager& gm, bool preRun);

    // When play resumes (a new game, a loaded or continued one, but not the
    // return from the airport scene): the period is over once the calendar has
    // reached the end month. The turn that reaches it sets the flag, but a
    // file saved before the flag was kept reads it as false, and such a game
    // would otherwise play on past its end.
    static void SettlePeriodOver(GameManager& gm);

    // After a month turn the player ended: saves into the autosave slot (5)
    // when the month just reached is due by the autosave interval (-1 every
    // month, 0 only on reaching month 1, n on months 1, 1 + n, 1 + 2n, ...),
    // then refreshes the HUD date. The save goes through the writer installed
    // below; without one, a due autosave logs a warning and saves nothing.
    static void Autosave();
    // The save files sit above the month turn: the game installs their writer
    // at boot. The writer saves into the slot given and says whether it did.
    static void SetAutosaveWriter(std::function<bool(int slot)> writer);
    // The autosave rule alone: true when reaching `month` with that interval saves.
    static bool AutosaveDue(int month, int interval);
};
