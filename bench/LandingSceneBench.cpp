// The landing game: one frame of its flight drawn in a window, with the
// instruments over the airfield and the aircraft in the player's livery.
//   scripts/bench --benchmark_filter=LandingScene   (the frame needs a display: xvfb-run)
//
// The flight is some seconds into its approach, the physics, the flight
// model, the gear, the instruments and the follow camera running in every
// timed frame. Timed in real time (WindowFrames.h); the budget of a frame at
// 30 frames a second is 33.3 ms, and the frame is to take at most half of it.
#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "scenes3d/Scene3DScreens.h"
#include "scenes3d/landing/LandingGameScreen.h"
#include "state/GameManager.h"
#include "WindowFrames.h"

namespace {

#ifdef VELMORA_HAS_SDL
void BM_LandingSceneFrame(benchmark::State& state) {
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    engine::PlayerPrefs::UseFile("/tmp/velmora-bench-prefs.json");
    engine::Debug::SetQuiet(true);
    if (!bench_window::OpenSizedWindow(state)) return;
    engine::Random::SeedForTests(65);
    GameManager::CreateSceneObject();
    Scene3DScreens::Register();
    engine::Instantiate(*engine::Resources::LoadPrefab(LandingGameScreen::PrefabPath));
    for (int i = 0; i < 90; ++i) engine::Runtime::Step(1.0 / 30.0);
    bench_window::WarmUp();
    bench_window::FrameTimes times;
    for (auto _ : state) times.DrawOne();
    times.Report(state);
    state.counters["budget_ms"] = 1000.0 / 30.0;
    engine::Random::ClearTestSeed();
    engine::Runtime::ResetForTests();
    engine::sdl::Window::Close();
}
BENCHMARK(BM_LandingSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
#endif

}  // namespace
