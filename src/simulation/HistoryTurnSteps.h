#pragma once

#include "engine/Component.h"

class GameManager;

// Writes and ages the two lists through which the month turn tells the player
// what happened: the news list (company matters) and the event log (world
// matters), and rolls the 60-month economy and fuel-price histories. Every
// entry carries a kind, three arguments whose meaning depends on the kind, and
// a month stamp; the month-end steps stamp theirs currentMonth + 1, the month
// the player is about to play. Static operations only; it holds no state.
class HistoryTurnSteps : public engine::Component {
public:
    // Posts a news item at the front of the list. The same notice (all five
    // values equal) posted again replaces the earlier copy; the list never
    // holds more than 50 items (the oldest go). Marks the news unread.
    static void AddNews(GameManager& gm, int kind, int a, int b, int c, int month);

    // Adds an entry at the front of the 30-entry event log; a full log drops
    // its oldest entry. Raises the unread count by one.
    static void AddEvent(GameManager& gm, int kind, int a, int b, int c, int month);
    // The same operation under its other name.
    static void InsertEntry(GameManager& gm, int kind, int a, int b, int c, int month) {
        AddEvent(gm, kind, a, b, c, month);
    }

    // Month steps: news stamped more than 4 months before the current month
    // goes; event entries stamped more than 24 months before are cut off.
    static void DropOldNews(GameManager& gm);
    static void TrimEventLog(GameManager& gm);

    // Month step: moves both world histories one month back and writes this
    // month's fuel price and economy index at the front.
    static void ShiftWorldHistory(GameManager& gm);
};
