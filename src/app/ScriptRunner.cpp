#include "app/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <ostream>
#include <thread>
#include <variant>

#include <fmt/format.h>

#include "app/GameScenes.h"
#include "app/MenuWalk.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/Http.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "engine/UiScript.h"
#include "persistence/WorkerJob.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MonthResult.h"
#include "state/NumberFormat.h"
#include "ui/CompanyStatusBar.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

namespace velmora::app {

namespace {
// The game's fixed frame rate, at which the script steps its frames.
constexpr int FramesPerSecond = 30;
}  // namespace

const std::vector<engine::UiScriptFigure>& ScriptRunner::Figures() {
    static const std::vector<engine::UiScriptFigure> figures{
        {"cash"},       {"value"},         {"month"},      {"routes"},      {"aircraft"}, {"rivals"},
        {"home"},       {"passengers", 2}, {"news-badge"}, {"unread-events"}, {"income", 2}, {"profit"},
        {"load", 2}};
    return figures;
}

namespace {

// The player's passenger routes last month: all of them, or those between two
// airports named (either way round); nothing when no route joins them.
struct Traffic {
    int64_t passengers = 0;
    int64_t seats = 0;
    int64_t result = 0;
    int routes = 0;
};

std::optional<Traffic> PlayerTraffic(const GameManager& gm, const std::vector<std::string>& pair) {
    constexpr int player = GameConstants::PlayerCompany;
    const auto named = [&](int airport, const std::string& name) {
        return airport >= 0 && static_cast<size_t>(airport) < gm.airports.size() &&
               gm.airports[static_cast<size_t>(airport)].name == name;
    };
    Traffic t;
    for (int r = 0; r < gm.RouteTableSize(player); ++r) {
        const Route& route = gm.routes[player][r];
        if (pair.size() == 2 && !(named(route.airports[0], pair[0]) && named(route.airports[1], pair[1])) &&
            !(named(route.airports[0], pair[1]) && named(route.airports[1], pair[0])))
            continue;
        ++t.routes;
        t.result += gm.routeDetails[player][r].resultHistory[0];
        if (route.kind != 0) continue;
        for (int k = 0; k < GameConstants::SeatClassCount; ++k) {
            t.passengers += route.passengers[k];
            t.seats += route.seatsOffered[k];
        }
    }
    if (!pair.empty() && t.routes == 0) return std::nullopt;
    return t;
}

// `month-ends N`: N month ends played as a player plays them: Next month, its
// question answered, then the month window's pages, the month report (when
// the month brought news) and the date card closed. A career of years reads
// as its story instead of as pages of the same lines.
constexpr int MostMonthEnds = 240;

engine::UiScriptGameCommand MonthEnds() {
    engine::UiScriptGameCommand command;
    command.name = "month-ends";
    command.check = [](const engine::UiScriptGameCommand::Words& words) {
        int months = 0;
        const bool whole = words.size() == 1 && !words[0].empty() &&
                           std::all_of(words[0].begin(), words[0].end(), [](char c) { return c >= '0' && c <= '9'; });
        if (whole && words[0].size() <= 3) months = std::stoi(words[0]);
        if (months < 1 || months > MostMonthEnds)
            return fmt::format("month-ends takes a number of months from 1 to {}", MostMonthEnds);
        return std::string();
    };
    command.expand = [](const engine::UiScriptGameCommand::Words& words)
        -> std::variant<std::vector<engine::UiScriptCommand>, std::string> {
        constexpr std::string_view one =
            "click \"Next month\"\nclick \"Yes\"\nwait-seconds 5\ndismiss \"Next\" \"Close\" \"Click to close\"\n";
        std::string lines;
        for (int m = std::stoi(words[0]); m > 0; --m) lines += one;
        auto parsed = engine::UiScript::Parse(lines, {});
        if (const auto* error = std::get_if<engine::UiScriptError>(&parsed)) return error->message;
        return std::move(std::get<std::vector<engine::UiScriptCommand>>(parsed));
    };
    return command;
}

// `expect-shown cash StatusBar/OwnPanel/Cash`: the text at the path shows the
// figure the game holds, whatever the money's format; a screen and the world
// agree without the script knowing either amount.
engine::UiScriptGameCommand ExpectShown() {
    engine::UiScriptGameCommand command;
    command.name = "expect-shown";
    command.check = [](const engine::UiScriptGameCommand::Words& words) {
        const auto& figures = ScriptRunner::Figures();
        if (words.size() != 2 || std::none_of(figures.begin(), figures.end(), [&](const engine::UiScriptFigure& f) {
                return f.name == words[0];
            }))
            return std::string("expect-shown takes a figure of the company and a path");
        return std::string();
    };
    command.expand = [](const engine::UiScriptGameCommand::Words& words)
        -> std::variant<std::vector<engine::UiScriptCommand>, std::string> {
        const engine::GameObject* object = engine::UiHarness::Find(words[1]);
        const engine::Text* label = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        if (!label) return fmt::format("no text at \"{}\"", words[1]);
        const auto shown = engine::UiScript::ShownNumber(label->text());
        const auto held = ScriptRunner::Figure(words[0]);
        // A money figure is shown in its unit ("$3.9M" for 3,918): it matches as the money format shows it.
        constexpr std::string_view money[] = {"cash", "value", "income", "profit"};
        const bool isMoney = std::find(std::begin(money), std::end(money), words[0]) != std::end(money);
        const auto expected =
            held && isMoney ? engine::UiScript::ShownNumber(NumberFormat::FormatMoney(static_cast<int64_t>(*held))) : held;
        if (!shown || !expected || *shown != *expected)
            return fmt::format("\"{}\" is shown, the {} is {}", label->text(), words[0], held ? *held : 0.0);
        return std::vector<engine::UiScriptCommand>{};
    };
    return command;
}

// The commands the game adds to the script player's own.
std::vector<engine::UiScriptGameCommand> GameCommands(MenuWalk& walk) {
    auto games = walk.Commands();
    games.push_back(MonthEnds());
    games.push_back(ExpectShown());
    return games;
}

}  // namespace

std::optional<double> ScriptRunner::Figure(std::string_view name, const std::vector<std::string>& words) {
    const GameManager* gm = GameManager::instance();
    if (!gm) return std::nullopt;
    constexpr int player = GameConstants::PlayerCompany;
    const Company& company = gm->companies[player];
    if (!words.empty() || name == "load") {
        const auto traffic = PlayerTraffic(*gm, words);
        if (!traffic) return std::nullopt;
        if (name == "passengers") return static_cast<double>(traffic->passengers);
        if (name == "income") return static_cast<double>(traffic->result);
        if (name == "load")
            return traffic->seats > 0 ? 100.0 * static_cast<double>(traffic->passengers) / static_cast<double>(traffic->seats)
                                      : 0.0;
        return std::nullopt;
    }
    if (name == "income") return static_cast<double>(MonthResult::Of(company).income);
    if (name == "profit") return static_cast<double>(MonthResult::Of(company).result);
    if (name == "cash") return static_cast<double>(gm->companyMoney[player]);
    if (name == "value") return static_cast<double>(gm->companyValue[player]);
    if (name == "month") return gm->currentMonth;
    if (name == "routes") return gm->routeCount[player];
    if (name == "aircraft") return gm->fleetCount[player];
    if (name == "home") return gm->companyHomeAirport[player];
    if (name == "passengers") return company.passengersCarried;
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
    auto parsed = engine::UiScript::Parse(*text, Figures(), games);
    if (const auto* error = std::get_if<engine::UiScriptError>(&parsed)) {
        err << "velmora: " << file << ":" << error->line << ": " << error->message << "\n";
        return std::nullopt;
    }
    return std::move(std::get<std::vector<engine::UiScriptCommand>>(parsed));
}

int ScriptRunner::Run(const std::string& file, const Hooks& hooks, std::ostream& out, std::ostream& err) {
    MenuWalk walk;
    auto games = GameCommands(walk);
    auto commands = Load(file, games, err);
    if (!commands) return Unparsable;
    engine::UiScriptPlayer player(std::move(*commands), Figure, hooks.screenshot, std::move(games));
    // A script plays unattended: a page the game opens is logged, not shown in a browser.
    engine::Application::SetUrlLauncher([](const std::string& url) {
        engine::Debug::Log("script: the browser is given " + url);
        return true;
    });
    GameScenes::Boot();
    bool closed = false;
    bool drawn = false;  // the frame stepped last
    const auto draw = [&] {
        if (hooks.render) hooks.render();
        drawn = true;
    };
    bool quit = false;  // the game quit as it does when its window closes
    for (long long frame = 1;; ++frame) {
        if (hooks.pumpEvents && !hooks.pumpEvents()) {
            closed = true;
            break;
        }
        // A quit asked for by the script or by the game's own quit question.
        if (engine::Runtime::quitRequested() && engine::Runtime::SendApplicationQuit()) {
            quit = true;
            player.GameQuit();
            break;
        }
        player.BeforeFrame();
        if (player.done()) break;
        // The frames run as fast as they go, but a server answers in its own
        // time: while a transfer is under way, a frame waits up to its own
        // length for the network, so that the game's time-outs never run out
        // before a server could have answered. Work on a worker (a picture
        // being decoded) takes its own time too: a frame waits as long for it.
        if (engine::Http::runningCount() > 0)
            engine::Http::WaitForActivity(1000 / FramesPerSecond);
        else if (WorkerJobs::running.load() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / FramesPerSecond));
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
    if (!quit) engine::Runtime::SendApplicationQuit();
    engine::Runtime::Shutdown();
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
    if (!Load(file, GameCommands(walk), err)) return Unparsable;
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
    if (!Load(file, GameCommands(walk), err)) return Unparsable;
    err << "velmora: this build has no window (built with VELMORA_WITH_SDL=OFF)\n";
    return Failed;
}
#endif

}  // namespace velmora::app
