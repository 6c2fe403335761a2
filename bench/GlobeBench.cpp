// The globe: one frame drawn in a window, and building the arcs.
//   scripts/bench --benchmark_filter=Globe      (the frame needs a display: xvfb-run)
//
// The frame: the grown world of the tests (the player with 2,600 routes),
// whose arcs fill the line budget of 4,000 with 2,000 route and 2,000 network
// arcs, the 487 markers and 80 labels standing on airports in view, zoomed
// out as the game starts (argument 0), or up close over London with the
// labels the camera places and the coastlines (argument 1). Timed in real time from the frame's step to the
// swap, vsync off; the budget of a frame at 30 frames a second is 33.3 ms.
// VELMORA_GL_SIZE=1920x1080 sizes the window (1280x720 by default), and
// VELMORA_BENCH_SCREENSHOT=FILE saves the frame as timed, to be looked at.
//
// The camera: a frame's step while the globe turns zoomed in, the camera
// finding the airports on the screen and moving the labels to them.
//
// The arcs: a real world after twenty years with 24 rivals (`velmora sim
// --months 240 --rivals 24 --difficulty 2 --seed 2`), the rival with the most
// routes viewed and the network shown: what the month's end costs when the
// month-transition window redraws the globe.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include "app/SimRunner.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/WorldText.h"
#include "map/AirportLabel.h"
#include "map/GlobePlaces.h"
#include "map/GlobeMap.h"
#include "map/GlobePrefabs.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "support/GrownWorld.h"
#include "WindowFrames.h"

namespace {

void FreshProcess() {
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    engine::PlayerPrefs::UseFile("/tmp/velmora-bench-prefs.json");
    engine::Debug::SetQuiet(true);
}

GlobeMap* MakeGlobe() {
    GlobePrefabs::Register();
    engine::GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
    engine::Runtime::Step(1.0 / 30.0);
    return root->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
}

// CPU time of all the process's threads.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Count(benchmark::State& state, const GlobeMap& map) {
    state.counters["route_arcs"] = static_cast<double>(map.routeLines.size());
    state.counters["network_arcs"] = static_cast<double>(map.networkLines.size());
}

// The frame's world: the grown world's pair table for the network, and 2,000
// passenger routes of the player's between airports in view and beyond.
GlobeMap* FrameWorld(int& labelsPlaced) {
    GameManager* gm = GameManager::CreateSceneObject();
    grown_world::Grow(*gm);
    for (auto& flag : gm->airportFlag) flag = 1;
    for (int r = 0; r < 2000; ++r) {
        Route& route = gm->routes[0][static_cast<size_t>(r)];
        route.kind = 0;
        route.airports = {r % 486, (r * 7 + 13) % 486 == r % 486 ? (r + 1) % 486 : (r * 7 + 13) % 486};
    }
    gm->routeCount[0] = 2000;
    gm->selection.viewedCompany = 0;
    gm->qualityLevel = 0;
    gm->highQuality = true;
    GlobeMap* map = MakeGlobe();
    // 80 labels on airports in view, as when zoomed in.
    engine::Camera* camera = engine::Camera::main();
    labelsPlaced = 0;
    for (int a = 0; a < GlobeMap::MarkerCount && labelsPlaced < GlobeMap::LabelCount; ++a) {
        const engine::Vector3 s = camera->WorldToScreenPoint(*map->MarkerPosition(a));
        if (s.z > 2.5f || s.x < 0 || s.y < 0 || s.x > static_cast<float>(camera->pixelWidth()) ||
            s.y > static_cast<float>(camera->pixelHeight()))
            continue;
        engine::GameObject& label = *map->labels[static_cast<size_t>(labelsPlaced++)];
        label.transform().SetPosition(*map->MarkerPosition(a));
        label.transform().SetRotation(map->markers[static_cast<size_t>(a)]->transform().rotation());
        label.transform().RotateSelf(engine::Vector3::up(), 180);
        label.transform().SetLocalScale(engine::Vector3{0.00005f, 0.00005f, 0.00008f} * 60);
        label.GetComponent<AirportLabel>()->nameText->SetText(gm->airports[static_cast<size_t>(a)].name);
        label.GetComponent<AirportLabel>()->extraTexts[0]->SetText("12/20");
    }
    map->labelParent->GetComponent<engine::CanvasGroup>()->SetAlpha(1);
    return map;
}

// The same frame's draw list alone, headless: the work that is not OpenGL's.
void BM_GlobeFrameBuild(benchmark::State& state) {
    FreshProcess();
    int labels = 0;
    GlobeMap* map = FrameWorld(labels);
    std::size_t vertices = 0, triangles = 0;
    for (auto _ : state) {
        engine::Runtime::Step(1.0 / 30.0);
        const engine::DrawList& list = engine::Renderer::BuildFrame();
        vertices = list.vertices.size();
        triangles = list.indices.size() / 3;
        benchmark::DoNotOptimize(vertices);
    }
    Count(state, *map);
    state.counters["labels"] = labels;
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(triangles);
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_GlobeFrameBuild)->Unit(benchmark::kMillisecond);

// Headless: the turning globe's logic, without the draw list.
void BM_GlobeCameraTurning(benchmark::State& state) {
    FreshProcess();
    int labels = 0;
    GlobeMap* map = FrameWorld(labels);
    auto* camera = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera);
    engine::Camera::main()->SetFieldOfView(20);
    engine::Runtime::Step(1.0 / 30.0);
    int frame = 0;
    for (auto _ : state) {
        // Back and forth over the same stretch, so the view stays where labels show.
        camera->panVelocity = {(frame++ / 30) % 2 == 0 ? 12.0f : -12.0f, 0};
        engine::Runtime::Step(1.0 / 30.0);
    }
    Count(state, *map);
    state.counters["labelled"] = static_cast<double>(camera->visibleAirports.size());
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_GlobeCameraTurning)->Unit(benchmark::kMillisecond);

#ifdef VELMORA_HAS_SDL
void BM_GlobeFrame(benchmark::State& state) {
    FreshProcess();
    if (!bench_window::OpenSizedWindow(state)) return;
    int placed = 0;
    GlobeMap* map = FrameWorld(placed);
    if (state.range(0) == 1) {
        // Up close over London, as the airport search leaves it: the camera
        // places the labels, the coastlines and borders are drawn.
        const std::optional<engine::Vector3> london = map->MarkerPosition(NearestAirport(*GameManager::instance(), -0.008f, 0.898f));
        map->cameraPivot->transform().SetRotation(engine::Quaternion::LookRotation(-*london));
        if (auto* control = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera)) {
            const engine::Vector3 e = control->transform().eulerAngles();
            control->WrapAngles(e.x, e.y);
        }
        engine::Camera::main()->SetFieldOfView(5);
        for (int i = 0; i < 3; ++i) engine::Runtime::Step(1.0 / 30.0);
        placed = static_cast<int>(GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera)->labelledAirports.size());
    }
    bench_window::WarmUp();
    const double cpuBefore = ProcessCpuSeconds();
    bench_window::FrameTimes times;
    for (auto _ : state) times.DrawOne();
    const double cpuAfter = ProcessCpuSeconds();  // the screenshot's frame below is not one of the timed ones
    if (const char* file = std::getenv("VELMORA_BENCH_SCREENSHOT")) {
        engine::Runtime::Step(1.0 / 30.0);
        engine::Renderer::RenderFrame();
        if (!engine::Renderer::SaveScreenshot(file)) state.SkipWithError("the frame could not be saved");
    }
    // The renderer's own threads (llvmpipe rasterises on several) with the
    // game's: what a frame costs the machine, apart from how long it waits.
    const double perFrame = 1000.0 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["process_cpu_ms"] = (cpuAfter - cpuBefore) * perFrame;
    times.Report(state);
    Count(state, *map);
    state.counters["labels"] = placed;
    state.counters["budget_ms"] = 1000.0 / 30.0;
    engine::Runtime::ResetForTests();
    engine::sdl::Window::Close();
}
// Argument 0: the whole globe as the game starts; 1: up close over London.
BENCHMARK(BM_GlobeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
#endif

void BM_GlobeArcsRealWorld(benchmark::State& state) {
    FreshProcess();
    velmora::app::SimOptions options;
    options.months = 240;
    options.seed = 2;
    options.report = velmora::app::SimReport::None;
    options.game.rivals = 24;
    options.game.difficulty = 2;
    std::ostringstream out, err;
    if (velmora::app::RunSim(options, out, err) != 0 || !GameManager::instance()) {
        state.SkipWithError("the headless game did not run");
        return;
    }
    engine::Debug::SetQuiet(true);
    GameManager& gm = *GameManager::instance();
    for (int c = 1; c < gm.CompanyLimit(); ++c)
        if (gm.CompanyActive(c) &&
            gm.routeCount[static_cast<size_t>(c)] > gm.routeCount[static_cast<size_t>(gm.selection.viewedCompany)])
            gm.selection.viewedCompany = c;
    gm.qualityLevel = 0;
    gm.highQuality = true;
    GlobeMap* map = MakeGlobe();
    for (auto _ : state) {
        map->RefreshRoutes();
        engine::Runtime::Step(1.0 / 30.0);  // the old arcs go at the frame's end
    }
    Count(state, *map);
    engine::Runtime::ResetForTests();
}
BENCHMARK(BM_GlobeArcsRealWorld)->Unit(benchmark::kMillisecond);

}  // namespace
