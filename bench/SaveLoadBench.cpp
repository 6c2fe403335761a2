// Loading and saving a grown game, as the save list and the autosave do.
//   scripts/bench --benchmark_filter='Load|Save'
//
// The game: `velmora sim --months 240 --rivals N --difficulty 2 --seed 2`,
// twenty years with 24 rivals (about 3.5 MB of save) and with 10 (about 2 MB),
// saved once by the benchmark itself. Every iteration loads that file into the
// world in play through GameFiles::LoadFromFile, the whole load: reading,
// checking, replacing the world and rebuilding its derived tables. The save is
// written into a memory file system (/dev/shm where there is one), so that it
// times the game's work and not the disk's flush.
//
// The counters: the file's size, the page faults an iteration takes (a load
// that makes a new world of its own each time faults in every page of it), and
// the budget.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/SimRunner.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "persistence/GameFiles.h"
#include "simulation/WorldDigest.h"
#include "state/GameManager.h"
#include "support/SimRun.h"

namespace {

constexpr double LoadBudgetMs = 25.0;
constexpr double SaveBudgetMs = 15.0;

struct SavedGame {
    std::string file;
    std::uint64_t digest = 0;
    std::string error;
};

std::string Folder() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
}

// The games played and saved so far; their files go with the process.
struct SavedGames : std::map<int, SavedGame> {
    ~SavedGames() {
        for (const auto& [rivals, game] : *this)
            if (!game.file.empty()) std::remove(game.file.c_str());
    }
};

// The game with that many rivals, played and saved once per process.
const SavedGame& Game(int rivals) {
    static SavedGames games;
    if (auto it = games.find(rivals); it != games.end()) return it->second;
    SavedGame& g = games[rivals];
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    engine::PlayerPrefs::UseFile("/tmp/velmora-bench-prefs.json");
    engine::Debug::SetQuiet(true);
    std::ostringstream out, err;
    if (velmora::app::RunSim(QuietGame(240, 2, rivals, 2), out, err) != 0 || !GameManager::instance()) {
        g.error = "the headless game did not run: " + err.str();
        return g;
    }
    engine::Debug::SetQuiet(true);
    g.file = fmt::format("{}/velmora-bench-load-{}-{}.sav", Folder(), rivals, getpid());
    if (FileResult saved = GameFiles::SaveToFile(g.file); !saved) g.error = "the game was not saved: " + saved.error();
    g.digest = WorldDigest(*GameManager::instance());
    return g;
}

long PageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

void BM_LoadGame(benchmark::State& state) {
    const SavedGame& game = Game(static_cast<int>(state.range(0)));
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    // Once untimed: the load must give back the world that was saved.
    if (!GameFiles::LoadFromFile(game.file) || WorldDigest(*GameManager::instance()) != game.digest) {
        state.SkipWithError("the saved game does not load back to the same world");
        return;
    }
    const long faultsBefore = PageFaults();
    for (auto _ : state) {
        const FileResult loaded = GameFiles::LoadFromFile(game.file);
        benchmark::DoNotOptimize(loaded);
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["page_faults"] = static_cast<double>(PageFaults() - faultsBefore) / iterations;
    state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(game.file)) / (1 << 20);
    state.counters["budget_ms"] = LoadBudgetMs;
}
BENCHMARK(BM_LoadGame)->Arg(24)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SaveGame(benchmark::State& state) {
    const SavedGame& game = Game(static_cast<int>(state.range(0)));
    if (!game.error.empty() || !GameFiles::LoadFromFile(game.file)) {
        state.SkipWithError(game.error.empty() ? "the saved game does not load" : game.error.c_str());
        return;
    }
    const std::string file = fmt::format("{}/velmora-bench-save-{}.sav", Folder(), getpid());
    const long faultsBefore = PageFaults();
    for (auto _ : state) {
        if (FileResult saved = GameFiles::SaveToFile(file); !saved) {
            state.SkipWithError(saved.error().c_str());
            break;
        }
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["page_faults"] = static_cast<double>(PageFaults() - faultsBefore) / iterations;
    std::remove(file.c_str());
    state.counters["budget_ms"] = SaveBudgetMs;
}
BENCHMARK(BM_SaveGame)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
