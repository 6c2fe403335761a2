#pragma once

#include <string_view>

class GameManager;

// When the month report greets the player: its month has not been dismissed
// yet, the month brought events the player has not read, and the game period
// is not over (the end-of-period window takes its place then). The HUD's start
// and the end of the month transition both ask this.
class MonthReportRule {
public:
    MonthReportRule() = delete;

    // The message that closes an open month report (storing its month as seen).
    static constexpr std::string_view CloseMessage = "SaveMonth";
    // What the report tells the status bar when it closes.
    static constexpr std::string_view ClosedMessage = "MonthReportClosed";

    static bool IsDue(int dismissedMonth, int currentMonth, int eventUnread, bool periodOver) {
        return dismissedMonth != currentMonth && eventUnread >= 1 && !periodOver;
    }
    // The same for the world state, with the dismissed month from the preferences.
    static bool IsDue(const GameManager& gm);
};
