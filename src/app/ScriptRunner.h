#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct UiScriptCommand;
struct UiScriptFigure;
struct UiScriptGameCommand;
}

namespace velmora::app {

// `velmora --script FILE`: plays a script of input against the real game (see
// engine/UiScript.h for its commands, and app/MenuWalk.h for the walk of the
// HUD's menus), so that any screen can be tried from outside as a player meets it.
class ScriptRunner {
public:
    // Exit statuses: every line ran and held; a line failed; the script does not parse.
    static constexpr int Passed = 0;
    static constexpr int Failed = 1;
    static constexpr int Unparsable = 2;

    // What an `expect` line may compare: company 0's cash, value, routes,
    // aircraft, home airport and passengers carried, the game month, and the
    // rivals still in play; the last month's income, profit and passenger
    // load factor in percent of the seats. Income, passengers and load take
    // two airport names for the player's routes between them (either way
    // round): the month's result the books count as their income, the
    // passengers they flew and their load.
    static const std::vector<engine::UiScriptFigure>& Figures();
    static std::optional<double> Figure(std::string_view name, const std::vector<std::string>& words = {});

    // How the frames are run: the window's events (false once it was closed),
    // the drawing of a frame, the writing of the frame just drawn, and its
    // showing (after any screenshot of it). A frame is drawn and shown when a
    // command looks at its picture, every `drawEvery` frames when that is
    // above 0 (for a person watching), and at the end.
    struct Hooks {
        std::function<bool()> pumpEvents;
        std::function<void()> render;
        std::function<bool(const std::string& file)> screenshot;
        std::function<void()> present;
        int drawEvery = 0;
    };
    // Boots the game and plays the script file frame by frame, at the game's
    // fixed frame rate and as fast as the frames go; the exit status, with the
    // failing line or the parse error on `err`. The game ends as when a player
    // closes its window, at the script's end or when the game quits: the
    // continue slot and the preferences are written.
    static int Run(const std::string& file, const Hooks& hooks, std::ostream& out, std::ostream& err);

    // Run in the game's window of that size in points (status 1 when there is
    // none), drawing also every `drawEvery` frames (0: only the frames Run
    // draws anyway); a script that does not parse is refused before the
    // window opens.
    static int RunInWindow(const std::string& file, int width, int height, int drawEvery, std::ostream& out,
                           std::ostream& err);

private:
    // The script's commands, or nothing with the reason on `err`.
    static std::optional<std::vector<engine::UiScriptCommand>> Load(
        const std::string& file, const std::vector<engine::UiScriptGameCommand>& games, std::ostream& err);
};

}  // namespace velmora::app
