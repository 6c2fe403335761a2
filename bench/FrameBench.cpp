// Whole frames of the game in its window, drawn by the software renderer, as
// a player without a graphics card (and every CI run) sees them:
//   xvfb-run -a -s "-screen 0 1920x1080x24" scripts/bench --benchmark_filter=Frame
//
// The screens, each reached as a player reaches it, by a script played
// against the booted game: the title; the world of a twenty-year game with 24
// rivals (`velmora sim --months 240 --rivals 24 --difficulty 2 --seed 2`,
// played and saved by the benchmark itself, continued from the title), the
// HUD over the globe; and a dialog over that world (the question before the
// month ends). The globe's own share of a frame is the globe's benchmark's
// (GlobeBench.cpp): "hud" and "hud-dialog" are the same two screens with the
// cameras switched off, the canvases alone over the window's clear colour.
// Each in a window of 1280x720 and of 1920x1080, and with the renderer
// drawing on 1 thread and on 4 (LP_NUM_THREADS, set before the window opens;
// the counter renderer_threads counts the threads the window brought).
//
// Each both as the game draws it (only what changed since the frame before:
// on a screen that stands still, nothing but the frame's building) and drawn
// whole every frame (the window's clear colour a shade apart each frame), the
// frame a change of screen or a turning globe costs.
//
// Timed in real time from the frame's step to the swap, vsync off; the
// counters split it into the step, the building and drawing of the frame
// (the draw calls; a software renderer rasterises on its own threads) and the
// swap, which waits for the picture to be finished. The budget is 16 ms: a
// frame that leaves half of a 30-frames-a-second step for the game.
// VELMORA_BENCH_SCREENSHOT_DIR=DIR saves each screen as timed, to be looked at.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "app/GameScenes.h"
#include "app/SimRunner.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/UiScript.h"
#include "persistence/GameFiles.h"
#include "state/GameManager.h"
#include "support/SimRun.h"
#include "WindowFrames.h"

#ifdef VELMORA_HAS_SDL
namespace {

constexpr double BudgetMs = 16.0;

int ThreadCount() {
    int n = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
}

std::string DataFolder() { return fmt::format("/tmp/velmora-bench-frames-{}", getpid()); }

void FreshProcess() {
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    engine::Application::SetPersistentDataPath(DataFolder());
    std::filesystem::remove(DataFolder() + "/prefs.json");
    engine::PlayerPrefs::UseFile(DataFolder() + "/prefs.json");
    engine::Debug::SetQuiet(true);
}

// The twenty-year game in the continue slot of the benchmark's data folder,
// played once per process; empty, or the reason it could not be.
const std::string& SaveTheGrownGame() {
    static const std::string error = [] {
        FreshProcess();
        std::ostringstream out, err;
        if (velmora::app::RunSim(QuietGame(240, 2, 24, 2), out, err) != 0 || !GameManager::instance())
            return "the headless game did not run: " + err.str();
        if (FileResult saved = GameFiles::SaveToFile(DataFolder() + "/savedgame_6.dat"); !saved)
            return "the game was not saved: " + saved.error();
        engine::Runtime::ResetForTests();
        return std::string();
    }();
    return error;
}

enum class Scene { Title, World, Dialog, Hud, HudDialog };

bool WithCameras(Scene scene) { return scene != Scene::Hud && scene != Scene::HudDialog; }

// The way from the boot to the screen, as a player goes (Escape closes the
// information screen of a first launch).
const char* Way(Scene scene) {
    switch (scene) {
        case Scene::Title:
            return "wait-seconds 3\nkey Escape\nwait-seconds 2\n";
        case Scene::World:
        case Scene::Hud:
            return "wait-seconds 3\nkey Escape\nclick \"Continue\"\nwait-seconds 3\n"
                   "dismiss \"Close\" \"Click to close\"\nwait-seconds 2\n";
        case Scene::Dialog:
        case Scene::HudDialog:
            return "wait-seconds 3\nkey Escape\nclick \"Continue\"\nwait-seconds 3\n"
                   "dismiss \"Close\" \"Click to close\"\nclick \"Next month\"\nwait-seconds 2\n"
                   "expect-text \"Yes\"\n";
    }
    return "";
}

const char* Name(Scene scene) {
    switch (scene) {
        case Scene::Title:
            return "title";
        case Scene::World:
            return "world";
        case Scene::Dialog:
            return "dialog";
        case Scene::Hud:
            return "hud";
        case Scene::HudDialog:
            return "hud-dialog";
    }
    return "";
}

// Args: the scene, the window's width (1280 or 1920), the renderer's threads,
// and 1 to draw every frame whole.
void BM_Frame(benchmark::State& state) {
    const auto scene = static_cast<Scene>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    const bool whole = state.range(3) != 0;
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    if (scene != Scene::Title && !SaveTheGrownGame().empty()) {
        state.SkipWithError(SaveTheGrownGame().c_str());
        return;
    }
    FreshProcess();
    const int threadsBefore = ThreadCount();
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    engine::sdl::WindowOptions window;
    window.width = width;
    window.height = width == 1920 ? 1080 : 720;
    window.vsync = false;
    if (!bench_window::OpenWindow(window)) {
        state.SkipWithError("the window could not be opened");
        return;
    }
    auto parsed = engine::UiScript::Parse(Way(scene), {});
    auto* commands = std::get_if<std::vector<engine::UiScriptCommand>>(&parsed);
    if (!commands) {
        state.SkipWithError("the way to the screen does not parse");
        engine::sdl::Window::Close();
        return;
    }
    engine::UiScriptPlayer player(*commands, {}, {});
    velmora::app::GameScenes::Boot();
    for (int frames = 0; !player.done() && frames < 3000; ++frames) {
        engine::sdl::Window::PumpEvents();
        player.BeforeFrame();
        if (player.done()) break;
        engine::Runtime::Step(1.0 / 30.0);
        player.AfterFrame();
    }
    if (!player.done() || player.failed()) {
        state.SkipWithError(("the screen was not reached: " + player.failure()).c_str());
        engine::Runtime::ResetForTests();
        engine::sdl::Window::Close();
        return;
    }
    if (!WithCameras(scene))
        for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(false);
    bench_window::FrameTimes warmUp, times;
    for (int i = 0; i < 5; ++i) warmUp.DrawOne();  // uploads the textures and meshes before timing
    const engine::Color clear = engine::Renderer::lastFrame().clearColor;
    engine::Color shade = clear;
    shade.b = clear.b > 0.5f ? clear.b - 1.0f / 255 : clear.b + 1.0f / 255;
    long long frame = 0;
    for (auto _ : state) {
        if (whole) engine::Renderer::SetClearColor(++frame % 2 == 0 ? clear : shade);
        times.DrawOne();
    }
    engine::Renderer::SetClearColor(clear);
    if (const char* dir = std::getenv("VELMORA_BENCH_SCREENSHOT_DIR"); dir && !whole) {
        engine::Runtime::Step(1.0 / 30.0);
        engine::Renderer::RenderFrame();
        const std::string file = fmt::format("{}/frame-{}-{}-{}.png", dir, Name(scene), width, threads);
        if (!engine::Renderer::SaveScreenshot(file)) state.SkipWithError("the frame could not be saved");
    }
    times.Report(state);
    state.counters["renderer_threads"] = ThreadCount() - threadsBefore;
    state.counters["budget_ms"] = BudgetMs;
    state.SetLabel(fmt::format("{} {}x{} LP_NUM_THREADS={}{}", Name(scene), window.width, window.height, threads,
                               whole ? " whole" : ""));
    engine::Runtime::ResetForTests();
    engine::sdl::Window::Close();
    unsetenv("LP_NUM_THREADS");
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{static_cast<int>(Scene::Title), static_cast<int>(Scene::World), static_cast<int>(Scene::Dialog),
                    static_cast<int>(Scene::Hud), static_cast<int>(Scene::HudDialog)},
                   {1280, 1920},
                   {1, 4},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
#endif
