#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "simulation/NewGameSetup.h"

namespace CLI {
class App;
}
class GameManager;

namespace velmora::app {

enum class SimReport { Year, Month, None };

// The exit statuses of a headless run.
namespace SimStatus {
inline constexpr int Done = 0;         // every month asked for was played
inline constexpr int SetupFailed = 1;  // the world could not be set up
inline constexpr int Refused = 2;      // an option or the --load file was refused
inline constexpr int Broken = 3;       // an invariant broke (--check), or a round trip changed the world
inline constexpr int SaveFailed = 4;   // the --save file or a round trip's save could not be written
inline constexpr int PeriodOver = 5;   // the game period is over: the run stopped at its end month
}  // namespace SimStatus

struct SimOptions {
    int months = 12;
    std::uint32_t seed = 1;
    // --seed was given: a loaded game then draws from it instead of going on
    // from where the saved game's draws stood.
    bool seedGiven = false;
    SimReport report = SimReport::Year;
    bool check = false;
    bool verbose = false;
    // Play on after the end month of the period, as a test of the rules far
    // from the start may want; the game itself stops there.
    bool pastEnd = false;
    // --load: play on from this saved game (it replaces the new game); --save:
    // save the world into this file after the last month. Given, an empty
    // name is refused like a missing file.
    std::optional<std::string> loadFile;
    std::optional<std::string> saveFile;
    // Every this many month turns (0: never), save the game and load it back
    // through the save files; the world must come back with the same digest
    // and play on as if it had never been saved.
    int roundTripEvery = 0;
    NewGameChoices game;  // the new game every run starts through NewGameSetup
};

// The `sim` subcommand's options, written into `options` when parsed.
void AddSimOptions(CLI::App& sim, SimOptions& options);

// Called after every month turn (and after every pre-run month) with the
// number of month turns played so far; tests use it to break a world on purpose.
using SimMonthHook = std::function<void(GameManager&, int turn)>;

// The headless game: starts the world state with the engine's null backends,
// makes a new game, runs the pre-run and then `months` month turns (fewer
// when the period ends first, unless pastEnd), writes the report table, a line
// when the period is over and when the player's company goes bankrupt, and the
// world digest to `out`, and problems to `err`. Returns a SimStatus.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err, const SimMonthHook& afterMonth = {});

}  // namespace velmora::app
