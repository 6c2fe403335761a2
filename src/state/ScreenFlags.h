#pragma once

#include <array>
#include <cstdint>

#include "state/GameConstants.h"

// The flags the HUD, the map and the screens leave for each other: what is
// open over the map, where a screen was opened from, what a chart shows.
struct ScreenFlags {
    // The HUD's quality and zoom buttons, the company picker's display switch,
    // the globe's airport view and its labels are held; also known as hudFlagA.
    bool hudLocked = false;
    // Set when the route planner is closed; the HUD's airport lists and the
    // globe's picks clear it. Also known as hudFlagB.
    bool routePlanClosed = false;
    bool globeMode = false;
    // The HUD's optional panel is shown: a milestone's reward waits; also
    // known as hudToggle.
    bool optionalPanelShown = false;
    bool mapInputLock = false;  // the globe ignores taps (the month transition)
    // A dialog is open over the 3D airport view, which then ignores touches;
    // also known as airportPanelOpen and orbitInputLock.
    bool airportDialogOpen = false;
    // The map shows the airport view of the selected airport; also known as
    // mapFocusRoute and airportViewActive.
    bool airportViewOpen = false;
    bool mapFocusAirport = false;  // cleared with airportViewOpen by the status-bar menu
    // The route information screen was opened from the aircraft detail screen
    // or from a route picked on the globe; the route list clears both. The
    // second is also known as routeInfoFromMap.
    bool routeInfoFromAircraft = false;
    bool routeInfoFromGlobe = false;
    int32_t helpTopic = 0;  // the topic the help notice opens on; also known as panelKind
    // The topic whose help page the help page screen opens; -1 its contents page.
    int32_t helpPageTopic = -1;
    // A screen plays its own music (the ranking): the scene's music waits
    // until it closes. Also known as screenMusicActive.
    bool ownMusicPlaying = false;
    int32_t chartSeries = 0;  // the history the chart panel shows
    // Up to four series of 60 points, [series][point], point 0 the oldest.
    std::array<std::array<int64_t, GameConstants::HistoryMonths>, GameConstants::ChartSeriesCount> chartBuffer{};
    // The seat classes the route chart shows (1 each): those the aircraft of
    // the route on the information screen offer; also known as smallTableA.
    std::array<int32_t, GameConstants::SeatClassCount> routeChartClasses{};
    // A charge the HUD asked the game server for was accepted; also known as screenStateC.
    bool chargeAccepted = false;
    // The airport acquired last through the game server; also known as screenStateE.
    int32_t acquiredAirport = 0;
    // A screen plays music of its own: the world's music is left alone when
    // the game comes back to the front.
    bool screenMusicActive = false;
    // The 3D airport scene opens as the title's showroom (its way back leads to the title).
    bool airportShowroom = false;
};
