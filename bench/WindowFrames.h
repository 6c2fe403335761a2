#pragma once

// What the benchmarks that draw in a window share: opening it on a display
// that may still be starting, and timing whole frames split into their parts.
#ifdef VELMORA_HAS_SDL

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/sdl/SdlPlatform.h"

namespace bench_window {

inline double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// An X server started just before (Xvfb on a loaded machine) may not take
// connections yet: SDL then finds no X11 and no window opens. The display is
// asked again for a while before the window is given up.
inline bool OpenWindow(const engine::sdl::WindowOptions& options) {
    for (int attempt = 0;; ++attempt) {
        if (engine::sdl::Window::Open(options)) return true;
        if (attempt == 20) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

// The window of a benchmark that draws: on the display (refused without one),
// sized by VELMORA_GL_SIZE (1280x720 unless set), without vsync. False, with
// the benchmark marked skipped, when no window opens.
inline bool OpenSizedWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return false;
    }
    engine::sdl::WindowOptions window;
    window.vsync = false;
    if (const char* size = std::getenv("VELMORA_GL_SIZE")) std::sscanf(size, "%dx%d", &window.width, &window.height);
    if (!OpenWindow(window)) {
        state.SkipWithError("the window could not be opened");
        return false;
    }
    return true;
}

// A few untimed frames, so that the textures and meshes are uploaded before timing.
inline void WarmUp(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
        engine::Runtime::Step(1.0 / 30.0);
        engine::Renderer::RenderFrame();
        engine::sdl::Window::Present();
    }
}

// Where a frame's wall time goes: the step, the building and draw calls of
// the frame, and the swap, which waits for a software renderer's threads to
// finish the picture before it copies it to the window.
struct FrameTimes {
    double stepping = 0, drawing = 0, presenting = 0;

    void DrawOne() {
        const double start = WallSeconds();
        engine::sdl::Window::PumpEvents();
        engine::Runtime::Step(1.0 / 30.0);
        const double stepped = WallSeconds();
        engine::Renderer::RenderFrame();
        const double drawn = WallSeconds();
        engine::sdl::Window::Present();
        stepping += stepped - start;
        drawing += drawn - stepped;
        presenting += WallSeconds() - drawn;
    }
    // The counters step_ms, draw_ms and present_ms, per frame.
    void Report(benchmark::State& state) const {
        const double perFrame =
            1000.0 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["step_ms"] = stepping * perFrame;
        state.counters["draw_ms"] = drawing * perFrame;
        state.counters["present_ms"] = presenting * perFrame;
    }
};

}  // namespace bench_window

#endif
