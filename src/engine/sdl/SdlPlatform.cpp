/*
 * Runs the program's one SDL window: it creates it with an OpenGL context, connects the engine's
 * backends to it and turns SDL events into engine input. Window::Open has to succeed first; after
 * that PumpEvents feeds Input, Screen and Runtime, and Present shows what was drawn. Close takes
 * everything down again and also clears up after an Open that failed part-way. The functions share
 * one WindowState, in which a null window means closed.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>

#include "engine/Audio.h"
#include "engine/Clipboard.h"
#include "engine/Debug.h"
#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlBackends.h"

namespace engine::sdl {

namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The last focus reported to Runtime, compared with new events so that only changes are passed
    // on.
    bool focused = true;
};

WindowState& W() {
    static WindowState s;
    return s;
}

// Takes the size in pixels, which on a high-density display is larger than the window size in
// points.
void UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(W().window, &w, &h);
    Screen::SetSize(w, h);
}

// Window points to drawable pixels, origin at the lower left.
Vector2 ToPixels(int x, int y) {
    // With a window of 800x600 points and a drawable of 1600x1200 pixels both scales are 2, so the
    // point (100, 50) becomes (200, 1100). Sizes of 0 are replaced by 1 to avoid dividing by zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(W().window, &ww, &wh);
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(ww > 0 ? ww : 1);
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(wh > 0 ? wh : 1);
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

// Goes by the key's meaning in the current layout, not by its place on the keyboard. Keys that
// give None are dropped by PumpEvents; typed characters arrive separately as text.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_v:
            return KeyCode::V;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_PLUS:
        case SDLK_EQUALS:  // + on the same key, shifted
        case SDLK_KP_PLUS:
            return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        default:
            return KeyCode::None;
    }
}

// The engine's order differs from SDL's, which puts the middle button before the right one. Other
// buttons give -1 and are ignored.
int MapButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// A null driver, meaning video is not running, counts as not off screen.
bool OffScreen(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A variable that is set but empty counts as not chosen.
bool DriverChosenByHand() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen && *chosen;
}

}  // namespace

// Asks the library that is loaded at run time, which can differ from the headers compiled against.
std::string LibraryVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    return fmt::format("SDL {}.{}.{}", v.major, v.minor, v.patch);
}

// Does nothing and returns true if a window is already open, whatever the options say. A failure
// undoes the steps taken so far, so Open can be tried again. A missing font or sound device is not
// a failure.
bool Window::Open(const WindowOptions& o) {
    if (W().window) return true;
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // A composition of any length comes whole (SDL_TEXTEDITING_EXT), not cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(fmt::format("window: no video: {}", SDL_GetError()));
        return false;
    }
    // SDL may settle on a driver that shows nothing. That is refused unless the caller allows it
    // or the environment names a driver, since the program would otherwise run with no visible
    // window.
    if (!o.allowOffscreen && !DriverChosenByHand() && OffScreen(SDL_GetCurrentVideoDriver())) {
        Debug::LogError(
            "window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "`velmora sim` plays without one, and --screenshot draws off screen");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // These attributes apply to windows and contexts created afterwards, so they have to come
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into a picture of its own, with its own depth, and copies it onto the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    W().window =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!W().window) {
        Debug::LogError(fmt::format("window: cannot be created: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    W().context = SDL_GL_CreateContext(W().window);
    // From here on there is a window to destroy, so failures go through Close, which copes with
    // parts that were not made.
    if (!W().context) {
        Debug::LogError(fmt::format("window: no OpenGL 3.3 core context: {}", SDL_GetError()));
        Close();
        return false;
    }
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    // Needs the new context, which SDL_GL_CreateContext has also made current.
    auto renderer = MakeGlRenderBackend();
    if (!renderer) {
        Close();
        return false;
    }
    Renderer::SetBackend(std::move(renderer));
    // ToPixels scales by the Screen size, so it is set before the first events are read.
    UpdateScreenSize();
    SDL_StartTextInput();
    Clipboard::SetBackend(
        [] {
            std::string text;
            // SDL hands over a copy that the caller must free; null gives an empty text.
            if (char* t = SDL_GetClipboardText()) {
                text = t;
                SDL_free(t);
            }
            return text;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    if (!InstallTextBackend()) Debug::LogWarning("window: the font could not be loaded; texts are not drawn");
    InstallAudioBackend();  // without a device the game plays silently; it logs which
    return true;
}

bool Window::isOpen() { return W().window != nullptr; }

// Empties the event queue and returns false once a quit was asked for or if no window is open. A
// quit neither ends the loop nor closes the window: the remaining events are still handled, and
// closing is left to the caller.
bool Window::PumpEvents() {
    if (!W().window) return false;
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateScreenSize();
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    Renderer::backend().ShowAgain();  // uncovered: what it showed is gone
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && W().focused) {
                    // Two losses in a row send a single pause, because the second finds the flag
                    // already cleared.
                    W().focused = false;
                    Runtime::SendApplicationPause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !W().focused) {
                    W().focused = true;
                    Runtime::SendApplicationPause(false);
                } else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                    Input::SetMousePresent(false);
                else if (e.window.event == SDL_WINDOWEVENT_ENTER)
                    Input::SetMousePresent(true);
                break;
            case SDL_MOUSEMOTION:
                Input::QueuePointerMove(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const int b = MapButton(e.button.button); b >= 0) {
                    // The position goes in ahead of the button, so the press counts where it
                    // happened even if no motion event came before it.
                    Input::QueuePointerMove(ToPixels(e.button.x, e.button.y));
                    Input::QueuePointerButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports its values with the opposite sign; this turns them back.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::QueueWheel({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) {
                    // A held key's repeats come as fresh presses, so a held Backspace keeps
                    // deleting, while the key stays held for what turns as long as it is down.
                    if (e.type == SDL_KEYDOWN && e.key.repeat)
                        Input::QueueKeyRepeat(k);
                    else
                        Input::QueueKey(k, e.type == SDL_KEYDOWN);
                }
                break;
            case SDL_MULTIGESTURE: {
                // In the touch device's own square (0..1, y down): a spread across
                // the whole pad is one across the window's width.
                const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
                // On 1600x1200 pixels a centre of (0.25, 0.25) becomes (400, 900), and a spread of
                // 0.1 becomes 160. The angle changes sign because y points up here, and goes from
                // radians to degrees.
                Input::QueuePinch({e.mgesture.x * w, (1 - e.mgesture.y) * h}, e.mgesture.dDist * w,
                                  -e.mgesture.dTheta * math::kRad2Deg);
                break;
            }
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                Input::QueueComposition(e.edit.text, e.edit.start);
                break;
            case SDL_TEXTEDITING_EXT:
                // A composition longer than the plain event holds; SDL owns the text until we return.
                Input::QueueComposition(e.editExt.text ? e.editExt.text : "", e.editExt.start);
                // The text of this event belongs to whoever receives it, so it is freed here,
                // after it was queued. The plain event above carries its text inside itself and
                // needs no freeing.
                SDL_free(e.editExt.text);
                break;
            default:
                break;
        }
    }
    return open;
}

// Collects the system's events without handling them, so the window keeps answering during long
// work; they wait in SDL's queue for the next PumpEvents.
void Window::KeepResponsive() {
    if (W().window) SDL_PumpEvents();
}

// A skipped swap does not wait for the display either, so vsync paces only the frames that
// changed.
void Window::Present() {
    // A frame that changed nothing leaves the window showing the last one.
    if (W().window && Renderer::backend().PictureChanged()) SDL_GL_SwapWindow(W().window);
}

// The backends go first, while the context still exists for whatever they free in it, and the
// context goes before its window. Each step also has to work when its part was never made, as
// after a failed Open.
void Window::Close() {
    Clipboard::SetBackend(nullptr, nullptr);
    Renderer::SetBackend(nullptr);
    Fonts::SetBackend(nullptr);
    Audio::SetBackend(nullptr);
    ShutdownAudio();
    ShutdownText();
    if (W().context) SDL_GL_DeleteContext(W().context);
    if (W().window) SDL_DestroyWindow(W().window);
    // Back to a null window and a focused state, so a later Open starts afresh.
    W() = WindowState{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Screen::ResetForTests();
}

}  // namespace engine::sdl
