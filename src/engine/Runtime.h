#pragma once

#include <functional>

namespace engine {

// Drives frames: starts new behaviours, updates, resumes coroutines, then at
// the end of the frame destroys what was destroyed and applies scene loads.
// Tests step it with a manual clock; the app runs it in real time, one frame
// per step of the fixed logic rate (FixedStep), drawing after the steps.
class Runtime {
public:
    // One frame of `seconds` real time (scaled by Time::timeScale for game time).
    static void Step(double seconds);
    // Steps `frames` frames of `seconds` each.
    static void StepFrames(int frames, double seconds = 1.0 / 30.0);

    struct Hooks {
        std::function<bool()> pumpEvents;  // false: the window was closed
        std::function<void()> render;
        // Lets the window system know the game is alive without taking its
        // events, for work that holds up a frame (see KeepResponsive).
        std::function<void()> keepResponsive;
    };
    // Real-time loop: frames at Application::targetFrameRate, whatever the
    // display's refresh, until the application quits (Quit, or the window
    // closed, and no behaviour cancelled it in OnApplicationQuit); then Shutdown.
    static void Run(const Hooks& hooks);
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Sends OnApplicationPause to every behaviour (focus lost or regained, closing).
    static void SendApplicationPause(bool paused);
    // The application ends: every behaviour hears OnApplicationPause(true),
    // then the preferences changed while it ran are written to disk.
    static void Shutdown();
    // The preferences, written when a frame changed them.
    static void SaveChangedPreferences();

    // Sends OnApplicationQuit to every behaviour; false when one of them
    // cancelled the quit (the request is then forgotten).
    static bool SendApplicationQuit();
    // Called from OnApplicationQuit: the application keeps running.
    static void CancelQuit() { quitCancelled_ = true; }

    // Work that holds up a frame for long (a month turn) calls this before and
    // after, so the window system does not take the game for hung. The
    // window's events stay queued for the next frame. Nothing headless.
    static void KeepResponsive();
    static void SetKeepResponsive(std::function<void()> hook);

    static bool inFrame() { return inFrame_; }

    // Destroys every object at once and resets time, scenes and the quit flag.
    static void ResetForTests();

private:
    static inline bool quitRequested_ = false;
    static inline bool quitCancelled_ = false;
    static inline bool inFrame_ = false;
};

}  // namespace engine
