#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "simulation/NewGameSetup.h"

namespace CLI {
class App;
}
class GameManager;

namespace velmora::app {

enum class SimReport { Year, Month, None };

struct SimOptions {
    int months = 12;
    std::uint32_t seed = 1;
    SimReport report = SimReport::Year;
    bool check = false;
    bool verbose = false;
    // --load: play on from this saved game (it replaces the new game); --save:
    // save the world into this file after the last month.
    std::string loadFile;
    std::string saveFile;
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
// makes a new game, runs the pre-run and then `months` month turns, writes the
// report table and the world digest to `out`, and problems to `err`. Returns
// the exit status: 0 done, 1 the world could not be set up, 2 the options were
// refused or the --load file did not load, 3 an invariant was broken (--check)
// or a round trip did not load or changed the world, 4 the --save file or a
// round trip's save could not be written.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err, const SimMonthHook& afterMonth = {});

}  // namespace velmora::app
