#pragma once

#include <string>

namespace engine::sdl {

// The SDL2 side of the engine: the window with its OpenGL 3.3 renderer, the
// real font through SDL_ttf, and sound through SDL_mixer.
std::string LibraryVersion();

struct WindowOptions {
    std::string title = "Velmora";
    int width = 1280;  // window points; the drawable may have more pixels on a high-DPI screen
    int height = 720;
    bool hidden = false;  // for screenshots
    bool vsync = true;
    // Without a display SDL draws off screen; only a screenshot wants that (or
    // an SDL_VIDEODRIVER chosen by hand), a window nobody sees does not.
    bool allowOffscreen = false;
};

class Window {
public:
    // Opens the window and makes the OpenGL renderer, the font and (when a
    // device opens) the sound the engine's backends. False, with the reason
    // logged, when there is no display (unless allowOffscreen) or no OpenGL 3.3.
    static bool Open(const WindowOptions& options = {});
    static bool isOpen();
    // Feeds the frame's events to the engine; false once the window was closed.
    static bool PumpEvents();
    // Answers the window system (so a long frame does not look hung) and
    // leaves the events queued for the next PumpEvents.
    static void KeepResponsive();
    // Shows the frame drawn since the last call.
    static void Present();
    // Puts the null backends back and closes the window.
    static void Close();
};

// Each returns false (and leaves the null backend) when it cannot start.
bool InstallTextBackend();
bool InstallAudioBackend();

}  // namespace engine::sdl
