#include "app/ScriptRunner.h"

#include <algorithm>
#include <ostream>
#include <variant>

#include "app/GameScenes.h"
#include "app/MenuWalk.h"
#include "engine/File.h"
#include "engine/Http.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/UiScript.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/CompanyStatusBar.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

namespace velmora::app {

namespace {
// The game's fixed frame rate, at which the script steps its frames.
constexpr int FramesPerSecond = 30;
}  // namespace

const std::vector<std::string>& ScriptRunner::FigureNames() {
    static const std::vector<std::string> names{"cash",  "value",      "month",         "routes",    "aircraft",
                                                "rivals", "home",      "passengers",    "news-badge", "unread-events"};
    return names;
}

std::optional<double> ScriptRunner::Figure(std::string_view name) {
    const GameManager* gm = GameManager::instance();
    if (!gm) return std::nullopt;
    constexpr int player = GameConstants::PlayerCompany;
    if (name == "cash") return static_cast<double>(gm->companyMoney[player]);
    if (name == "value") return static_cast<double>(gm->companyValue[player]);
    if (name == "month") return gm->currentMonth;
    if (name == "routes") return gm->routeCount[player];
    if (name == "aircraft") return gm->fleetCount[player];
    if (name == "home") return gm->companyHomeAirport[player];
    if (name == "passengers") return gm->companies[player].passengersCarried;
    // The status bar's badge of unread company news: 1 while it is shown.
    if (name == "news-badge") {
        const CompanyStatusBar* bar = CompanyStatusBar::instance();
        return bar && bar->newsBadge && bar->newsBadge->activeInHierarchy() ? 1 : 0;
    }
    if (name == "unread-events") return gm->eventUnread;
    if (name == "rivals") {
        int active = 0;
        for (int c = gm->FirstRival(); c < gm->CompanyLimit(); ++c) active += gm->CompanyActive(c) ? 1 : 0;
        return active;
    }
    return std::nullopt;
}

std::optional<std::vector<engine::UiScriptCommand>> ScriptRunner::Load(
    const std::string& file, const std::vector<engine::UiScriptGameCommand>& games, std::ostream& err) {
    const auto text = engine::File::ReadAllText(file);
    if (!text) {
        err << "velmora: the script " << file << " cannot be read\n";
        return std::nullopt;
    }
    auto parsed = engine::UiScript::Parse(*text, FigureNames(), games);
    if (const auto* error = std::get_if<engine::UiScriptError>(&parsed)) {
        err << "velmora: " << file << ":" << error->line << ": " << error->message << "\n";
        return std::nullopt;
    }
    return std::move(std::get<std::vector<engine::UiScriptCommand>>(parsed));
}

int ScriptRunner::Run(const std::string& file, const Hooks& hooks, std::ostream& out, std::ostream& err) {
    MenuWalk walk;
    auto games = walk.Commands();
    auto commands = Load(file, games, err);
    if (!commands) return Unparsable;
    engine::UiScriptPlayer player(std::move(*commands), Figure, hooks.screenshot, std::move(games));
    GameScenes::Boot();
    bool closed = false;
    bool drawn = false;  // the frame stepped last
    const auto draw = [&] {
        if (hooks.render) hooks.render();
        drawn = true;
    };
    for (long long frame = 1;; ++frame) {
        if (hooks.pumpEvents && !hooks.pumpEvents()) {
            closed = true;
            break;
        }
        player.BeforeFrame();
        if (player.done()) break;
        // The frames run as fast as they go, but a server answers in its own
        // time: while a transfer is under way, a frame waits up to its own
        // length for the network, so that the game's time-outs never run out
        // before a server could have answered.
        if (engine::Http::runningCount() > 0) engine::Http::WaitForActivity(1000 / FramesPerSecond);
        engine::Runtime::Step(1.0 / FramesPerSecond);
        drawn = false;
        if (player.pictureWanted() || (hooks.drawEvery > 0 && frame % hooks.drawEvery == 0)) draw();
        player.AfterFrame();
        if (drawn && hooks.present) hooks.present();
        if (player.done()) break;
    }
    // The window shows where the script ended.
    if (!closed && !drawn) {
        draw();
        if (hooks.present) hooks.present();
    }
    // Leaving the game as a player does when the window closes.
    engine::Runtime::SendApplicationQuit();
    if (closed) {
        err << "velmora: " << file << ": the window was closed at line " << player.line() << "\n";
        return Failed;
    }
    if (player.failed()) {
        err << "velmora: " << file << ": " << player.failure() << "\n";
        return Failed;
    }
    out << "velmora: " << file << ": every line ran and held\n";
    return Passed;
}

#ifdef VELMORA_HAS_SDL
int ScriptRunner::RunInWindow(const std::string& file, int width, int height, int drawEvery, std::ostream& out,
                              std::ostream& err) {
    MenuWalk walk;
    if (!Load(file, walk.Commands(), err)) return Unparsable;
    engine::sdl::WindowOptions window;
    window.width = width;
    window.height = height;
    if (!engine::sdl::Window::Open(window)) {
        err << "velmora: the window could not be opened (see the log above)\n";
        return Failed;
    }
    engine::Runtime::SetKeepResponsive([] { engine::sdl::Window::KeepResponsive(); });
    Hooks hooks;
    hooks.pumpEvents = [] { return engine::sdl::Window::PumpEvents(); };
    hooks.render = [] { engine::Renderer::RenderFrame(); };
    hooks.present = [] { engine::sdl::Window::Present(); };
    hooks.screenshot = [](const std::string& path) { return engine::Renderer::SaveScreenshot(path); };
    hooks.drawEvery = drawEvery;
    const int status = Run(file, hooks, out, err);
    engine::Runtime::SetKeepResponsive(nullptr);
    engine::Runtime::ResetForTests();  // the scene goes before the backends
    engine::sdl::Window::Close();
    return status;
}
#else
int ScriptRunner::RunInWindow(const std::string& file, int, int, int, std::ostream&, std::ostream& err) {
    MenuWalk walk;
    if (!Load(file, walk.Commands(), err)) return Unparsable;
    err << "velmora: this build has no window (built with VELMORA_WITH_SDL=OFF)\n";
    return Failed;
}
#endif

}  // namespace velmora::app
