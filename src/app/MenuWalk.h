#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/UiScript.h"

namespace velmora::app {

// The script commands that walk the HUD's menus from their table (ui/HudMenu.h),
// so that a new entry is walked without a line of script:
//
//   walk-menus                  every item of the menu bar's groups, then every entry
//                               of the status bar's menu, opened as a player does;
//                               "Not available yet" shows exactly for the screens
//                               still to come; a picture of each; each screen closed
//                               again by its own OK, No, Close or × button
//   walk-expect "ENTRY" "TEXT"  the walk's screen of that entry shows TEXT too
//
// A group that opens another panel in its place (the airports of an airline that
// owns none) has that panel walked instead of its items.
class MenuWalk {
public:
    // The two commands; they keep what walk-expect asks in this object, so it
    // must outlive the player that runs them.
    std::vector<engine::UiScriptGameCommand> Commands();

    struct Lines {
        std::string script{};
        std::string failure{};  // why the walk cannot be made now; empty when it can
    };
    // The lines walk-menus stands for in the game as it is now.
    Lines Walk() const;

    // The picture of an entry: its menu's letter (a for the bar's first group,
    // the letter after its last group for the status bar) and its caption,
    // "a-fleet.png".
    static std::string PictureOf(size_t menu, std::string_view caption);
    // What the walk closes a screen with, the first of them shown first.
    static const std::vector<std::string>& CloseCaptions();

private:
    void Entry(std::string& out, const std::vector<std::string>& reach, std::string_view caption,
               std::string_view screen, size_t menu) const;

    std::vector<std::pair<std::string, std::string>> expected_;  // an entry's caption, a text its screen shows
};

}  // namespace velmora::app
