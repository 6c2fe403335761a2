// The 3D airport: one frame of its busiest layout drawn in a window, and the
// same frame's draw list alone.
//   scripts/bench --benchmark_filter=AirportScene   (the frame needs a display: xvfb-run)
//
// The busiest layout: an airport of level 7 on the tropical coast (its sea
// of tiles sharing one reflection), three runways with their six taxiing
// aircraft, six parked aircraft, and every prop the player can own there (three
// fuel tanks, the cargo terminal, the hangar, the three businesses), seen
// from the camera as the airport view opens. The aircraft are spread over
// their cycle by their start phases and keep moving while the frames are timed.
// Timed in real time (WindowFrames.h); the budget of a frame at 30 frames a
// second is 33.3 ms, and the frame is to take at most half of it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "scenes3d/AirportStage.h"
#include "scenes3d/Scene3DScreens.h"
#include "simulation/RouteTurnSteps.h"
#include "state/GameManager.h"
#include "WindowFrames.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

namespace {

constexpr int kAirport = 100;
constexpr int kCoast = 3;  // the tropical scenery, with the sea

void FreshProcess() {
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    engine::PlayerPrefs::UseFile("/tmp/velmora-bench-prefs.json");
    engine::Debug::SetQuiet(true);
}

// The stage of the busiest airport, started, a few seconds into its traffic.
void BusiestAirport() {
    engine::Random::SeedForTests(64);
    GameManager* gm = GameManager::CreateSceneObject();
    gm->companyCount = 6;
    RouteTurnSteps::ListAvailableTypes(*gm);
    gm->selection.airport = kAirport;
    gm->screens.airportViewOpen = true;
    AirportState& s = gm->airportStates[kAirport];
    s.level = 7;
    s.assetValueFour = kCoast;
    CompanyAirport& held = gm->companyAirports[0][kAirport];
    held.facilityD = 3;
    held.facilityE = 1;
    held.maintenanceBase = 1;
    held.businessA = held.businessB = held.businessC = 1;
    Scene3DScreens::Register();
    engine::Instantiate(*engine::Resources::LoadPrefab(AirportStage::PrefabPath));
    for (int i = 0; i < 90; ++i) engine::Runtime::Step(1.0 / 30.0);
}

void BM_AirportSceneFrameBuild(benchmark::State& state) {
    FreshProcess();
    BusiestAirport();
    std::size_t draws = 0, triangles = 0, passes = 0, calls = 0;
    for (auto _ : state) {
        engine::Runtime::Step(1.0 / 30.0);
        const engine::DrawList& list = engine::Renderer::BuildFrame();
        draws = triangles = calls = 0;
        for (const engine::CameraPass& pass : list.passes)
            for (const auto* part : {&pass.opaque, &pass.transparent})
                for (const engine::MeshDraw& d : *part) {
                    ++calls;
                    draws += d.instances.size();
                    triangles += d.instances.size() * d.indexCount / 3;
                }
        passes = list.passes.size();
        benchmark::DoNotOptimize(draws);
    }
    state.counters["mesh_draws"] = static_cast<double>(draws);  // instances; a call draws those of one mesh part and material
    state.counters["draw_calls"] = static_cast<double>(calls);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["camera_passes"] = static_cast<double>(passes);
    engine::Random::ClearTestSeed();
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_AirportSceneFrameBuild)->Unit(benchmark::kMillisecond);

#ifdef VELMORA_HAS_SDL
void BM_AirportSceneFrame(benchmark::State& state) {
    FreshProcess();
    if (!bench_window::OpenSizedWindow(state)) return;
    BusiestAirport();
    bench_window::WarmUp();
    bench_window::FrameTimes times;
    for (auto _ : state) times.DrawOne();
    if (const char* file = std::getenv("VELMORA_BENCH_SCREENSHOT")) {
        engine::Runtime::Step(1.0 / 30.0);
        engine::Renderer::RenderFrame();
        if (!engine::Renderer::SaveScreenshot(file)) state.SkipWithError("the frame could not be saved");
    }
    times.Report(state);
    state.counters["budget_ms"] = 1000.0 / 30.0;
    engine::Random::ClearTestSeed();
    engine::Runtime::ResetForTests();
    engine::sdl::Window::Close();
}
BENCHMARK(BM_AirportSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
#endif

}  // namespace
