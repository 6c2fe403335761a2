#pragma once

#include <functional>

namespace engine {

// Drives frames: starts new behaviours, updates, resumes coroutines, then at
// the end of the frame destroys what was destroyed and applies scene loads.
// Tests step it with a manual clock; the app runs it in real time.
class Runtime {
public:
    // One frame of `seconds` real time (scaled by Time::timeScale for game time).
    static void Step(double seconds);
    // Steps `frames` frames of `seconds` each.
    static void StepFrames(int frames, double seconds = 1.0 / 30.0);

    struct Hooks {
        std::function<bool()> pumpEvents;  // false: the window was closed
        std::function<void()> render;
    };
    // Real-time loop at Application::targetFrameRate until Quit or the window
    // closes; then Shutdown.
    static void Run(const Hooks& hooks);
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Sends OnApplicationPause to every behaviour (focus lost or regained, closing).
    static void SendApplicationPause(bool paused);
    // The application ends: every behaviour hears OnApplicationPause(true),
    // then the preferences changed while it ran are written to disk.
    static void Shutdown();

    static bool inFrame() { return inFrame_; }

    // Destroys every object at once and resets time, scenes and the quit flag.
    static void ResetForTests();

private:
    static inline bool quitRequested_ = false;
    static inline bool inFrame_ = false;
};

}  // namespace engine
