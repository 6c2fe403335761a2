// The month turn of a grown world, and the demand step against the literal
// walk over every origin and destination that it replaces.
//   scripts/bench --benchmark_filter='GrownWorld|Demand'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "simulation/DemandTurnStep.h"
#include "simulation/LiteralDemand.h"
#include "simulation/MonthTurn.h"
#include "state/GameManager.h"
#include "support/GrownWorld.h"

namespace {

// The fastest repetition: on a shared machine the least disturbed one.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// A freshly grown world for each benchmark: the month turns change the world
// they run on, the demand step only the passenger counts.
GameManager& WorldFor(const std::string& user) {
    static std::string lastUser;
    static GameManager* gm = nullptr;
    if (gm && user == lastUser) return *gm;
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    engine::PlayerPrefs::UseFile("/tmp/velmora-bench-prefs.json");
    engine::Random::SeedForTests(2026);
    engine::Debug::SetQuiet(true);
    gm = GameManager::CreateSceneObject();
    grown_world::Grow(*gm);
    lastUser = user;
    return *gm;
}

void BM_MonthTurnGrownWorld(benchmark::State& state) {
    GameManager& gm = WorldFor("month turn");
    for (auto _ : state) {
        // Keep the period running so every month takes the same path.
        if (gm.currentMonth + 1 >= gm.endMonth) gm.endMonth = gm.currentMonth + 600;
        MonthTurn::RunMonthEnd(false);
    }
    state.counters["routes"] = grown_world::RouteTotal(gm);
}
BENCHMARK(BM_MonthTurnGrownWorld)->Unit(benchmark::kMillisecond)->Repetitions(9)->ComputeStatistics("min", Fastest);

void BM_DemandFast(benchmark::State& state) {
    state.counters["routes"] = grown_world::RouteTotal(WorldFor("demand"));
    for (auto _ : state) {
        DemandTurnStep::ComputeDemand(0);
        DemandTurnStep::ComputeDemand(1);
    }
}
BENCHMARK(BM_DemandFast)->Unit(benchmark::kMillisecond)->Repetitions(9)->ComputeStatistics("min", Fastest);

void BM_DemandLiteral(benchmark::State& state) {
    state.counters["routes"] = grown_world::RouteTotal(WorldFor("demand"));
    for (auto _ : state) {
        literal_demand::ComputeDemand(0);
        literal_demand::ComputeDemand(1);
    }
}
BENCHMARK(BM_DemandLiteral)->Unit(benchmark::kMillisecond)->Repetitions(9)->ComputeStatistics("min", Fastest);

}  // namespace
