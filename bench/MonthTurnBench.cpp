// The month turn of a grown world, and the demand step against the literal
// walk over every origin and destination that it replaces.
//   scripts/bench --benchmark_filter='MonthTurn|Demand'
//
// Two worlds. The real one: a standard start with 24 rivals played 240 months
// through the month turn, exactly as `velmora sim` plays it. The stress one:
// the synthetic grown world of the tests, with several times the routes that
// rivals really build. Each world is saved once, and every timed month turn
// starts from that save, reloaded and reseeded outside the timed region, so
// that every iteration and repetition times the same month of the same world.
//
// The reloaded world is the one measured. Each world is checked once: every
// reload must give the digest of the saved world and play the month to the
// same digest, else its benchmarks report the error.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/SimRunner.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "persistence/GameFiles.h"
#include "simulation/DemandTurnStep.h"
#include "simulation/LiteralDemand.h"
#include "simulation/MonthTurn.h"
#include "simulation/WorldDigest.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "support/GrownWorld.h"
#include "support/SimRun.h"

namespace {

// The real world: `velmora sim --months 240 --rivals 24 --difficulty 2
// --seed 2`. Most rivals stay in business at every setting, but difficulty 2
// grows the largest networks (seed 2: about 7,600 rival routes in 1980,
// against 8,300 at difficulty 1 and 5,600 at 0), and seed 2 grows one of the
// largest worlds of the seeds tried, with 22 of its rivals still flying; the
// counters say how many.
constexpr int RealMonths = 240;
constexpr int RealRivals = 24;
constexpr int RealDifficulty = 2;
constexpr std::uint32_t RealSeed = 2;
// The stress world's seed of the shared generator before it grows.
constexpr std::uint32_t StressSeed = 2026;
// Every timed month turn draws from this seed.
constexpr std::uint32_t MonthSeed = 77;
// The month turn's speed is settled: a month of the real world takes about
// 4 ms on one core, one of the stress world about 12 ms. These budgets leave
// room for a noisy machine; `scripts/bench --summary` fails when a median
// goes over its budget.
constexpr double RealBudgetMs = 8.0;
constexpr double StressBudgetMs = 25.0;

// The fastest repetition: on a shared machine the least disturbed one.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

enum class Kind { Real, Stress };

struct Snapshot {
    std::string file;          // the saved world
    std::uint64_t digest = 0;  // of the world as saved
    std::string error;         // why the world cannot be benchmarked; empty when it can
    int month = 0;
    int routes = 0;
    int activeRoutes = 0;  // those of the companies still in business: the ones a month turn works
    int activeRivals = 0;
};

void FreshProcessState() {
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    engine::PlayerPrefs::UseFile("/tmp/velmora-bench-prefs.json");
    engine::Debug::SetQuiet(true);
}

GameManager* World() { return GameManager::instance(); }

// Grows the world of the kind in a fresh process state; false with the reason.
bool Grow(Kind kind, std::string& error) {
    FreshProcessState();
    if (kind == Kind::Stress) {
        engine::Random::SeedForTests(StressSeed);
        GameManager* gm = GameManager::CreateSceneObject();
        if (!gm) {
            error = "the world state could not be created";
            return false;
        }
        grown_world::Grow(*gm);
        // A game's world events come from the data asset, and so do those of a
        // reload: the grown world's own would not survive its save.
        for (WorldEvent& e : gm->worldEvents) e = WorldEvent{};
        if (!gm->ReadWorldEventsAsset()) {
            error = "the world events could not be read";
            return false;
        }
        return true;
    }
    const velmora::app::SimOptions options = QuietGame(RealMonths, RealSeed, RealRivals, RealDifficulty);
    std::ostringstream out, err;
    if (velmora::app::RunSim(options, out, err) != 0 || !World()) {
        error = "the headless game did not run: " + err.str();
        return false;
    }
    engine::Debug::SetQuiet(true);
    return true;
}

FileResult Restore(const Snapshot& s) { return GameFiles::LoadFromFile(s.file); }

void PlayTheMonth() {
    engine::Random::SeedForTests(MonthSeed);
    MonthTurn::RunMonthEnd(false);
}

Snapshot Take(Kind kind) {
    Snapshot s;
    if (!Grow(kind, s.error)) return s;
    GameManager& gm = *World();
    // Keep the period running, so that the month takes the path of every other.
    if (gm.endMonth <= gm.currentMonth + 1) gm.endMonth = gm.currentMonth + 600;
    s.file = fmt::format("/tmp/velmora-bench-{}-{}.sav", kind == Kind::Real ? "real" : "stress", getpid());
    if (FileResult saved = GameFiles::SaveToFile(s.file); !saved) {
        s.error = "the world was not saved: " + saved.error();
        return s;
    }
    s.digest = WorldDigest(gm);
    s.month = gm.currentMonth;
    s.routes = grown_world::RouteTotal(gm);
    for (int c = 0; c < gm.companyCount; ++c) {
        if (!gm.CompanyActive(c)) continue;
        s.activeRoutes += gm.routeCount[c];
        if (c >= gm.firstRivalIndex) ++s.activeRivals;
    }
    // The reloaded world is the one benchmarked: it must be the saved one,
    // and play the month alike every time it is reloaded.
    std::uint64_t played = 0;
    for (int time = 0; time < 3 && s.error.empty(); ++time) {
        if (FileResult loaded = Restore(s); !loaded) {
            s.error = "the saved world did not load: " + loaded.error();
        } else if (WorldDigest(*World()) != s.digest) {
            s.error = "the reloaded world differs from the saved one";
        } else {
            PlayTheMonth();
            const std::uint64_t now = WorldDigest(*World());
            if (time > 0 && now != played) s.error = "the reloaded world plays the month differently each time";
            played = now;
        }
    }
    return s;
}

// The snapshot of the kind, taken on first use, with the live world reloaded
// from it.
const Snapshot& Use(Kind kind) {
    static std::map<Kind, Snapshot> taken;
    if (taken.empty()) {
        std::atexit([] {
            for (const auto& entry : taken) std::remove(entry.second.file.c_str());
        });
    }
    auto it = taken.find(kind);
    if (it == taken.end()) it = taken.emplace(kind, Take(kind)).first;
    Snapshot& s = it->second;
    if (s.error.empty()) {
        if (FileResult loaded = Restore(s); !loaded) s.error = "the saved world did not load: " + loaded.error();
    }
    return s;
}

void Label(benchmark::State& state, const Snapshot& s) {
    state.counters["month"] = s.month;
    state.counters["routes"] = s.routes;
    state.counters["active_routes"] = s.activeRoutes;
    state.counters["active_rivals"] = s.activeRivals;
}

// One month turn of the world, from the same saved state every iteration.
void MonthTurnOf(benchmark::State& state, Kind kind) {
    const Snapshot& s = Use(kind);
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    state.counters["budget_ms"] = kind == Kind::Real ? RealBudgetMs : StressBudgetMs;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Restore(s)) {
            state.SkipWithError("the saved world did not load again");
            break;
        }
        engine::Random::SeedForTests(MonthSeed);
        state.ResumeTiming();
        MonthTurn::RunMonthEnd(false);
    }
    Label(state, s);
}

// Both calls of the month's demand step (passengers, freight) on the world as
// its month turn leaves it. The step writes only the passenger counts, from
// figures it does not change, so every iteration does the same work.
template <void (*Step)(GameManager&, int)>
void DemandOf(benchmark::State& state, Kind kind) {
    const Snapshot& s = Use(kind);
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    PlayTheMonth();
    GameManager& gm = *World();
    for (auto _ : state) {
        Step(gm, 0);
        Step(gm, 1);
    }
    Label(state, s);
}

void BM_MonthTurnRealWorld(benchmark::State& state) { MonthTurnOf(state, Kind::Real); }
void BM_MonthTurnStressWorld(benchmark::State& state) { MonthTurnOf(state, Kind::Stress); }
void BM_DemandFastRealWorld(benchmark::State& state) { DemandOf<DemandTurnStep::ComputeDemand>(state, Kind::Real); }
void BM_DemandLiteralRealWorld(benchmark::State& state) { DemandOf<literal_demand::ComputeDemand>(state, Kind::Real); }
void BM_DemandFastStressWorld(benchmark::State& state) { DemandOf<DemandTurnStep::ComputeDemand>(state, Kind::Stress); }
void BM_DemandLiteralStressWorld(benchmark::State& state) {
    DemandOf<literal_demand::ComputeDemand>(state, Kind::Stress);
}

#define VELMORA_BENCH_REPEATED(fn, unit) BENCHMARK(fn)->Unit(unit)->Repetitions(9)->ComputeStatistics("min", Fastest)

VELMORA_BENCH_REPEATED(BM_MonthTurnRealWorld, benchmark::kMillisecond);
VELMORA_BENCH_REPEATED(BM_DemandFastRealWorld, benchmark::kMicrosecond);
VELMORA_BENCH_REPEATED(BM_DemandLiteralRealWorld, benchmark::kMicrosecond);
// The stress case: far more routes than a real game grows.
VELMORA_BENCH_REPEATED(BM_MonthTurnStressWorld, benchmark::kMillisecond);
VELMORA_BENCH_REPEATED(BM_DemandFastStressWorld, benchmark::kMillisecond);
VELMORA_BENCH_REPEATED(BM_DemandLiteralStressWorld, benchmark::kMillisecond);

}  // namespace
