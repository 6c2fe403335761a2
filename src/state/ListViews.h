#pragma once

#include <array>
#include <cstdint>

#include "state/GameConstants.h"
#include "state/ScreenPoint.h"

// How the lists were left, so that a list opened again looks as it was: its
// sort, its filter, where it was scrolled, the row tapped last.

// The column a list sorts by (0 none yet) and the direction.
struct ListSort {
    int32_t kind = 0;
    bool descending = false;
};

struct RouteListState {
    ListSort sort;  // also known as routeListSort and routeListSortDescending
    // Written after every sort, copied back at opening; also known as
    // routeListScroll and routeListScrollFlag, or routeListSavedSort and
    // routeListSavedSortDescending.
    ListSort savedSort;
    // 0 all routes, 1 pairs served by two or more routes, 2 pairs served by at
    // most one, 3 legs of services with a stop, 4 routes the player tagged.
    // Also known as routeListCount and routeListFilter.
    int32_t filter = 0;
    // Only the routes at the selected airport (opened from the airport view);
    // also known as routeListFiltered, routeListAirportOnly and routeListAtAirport.
    bool airportOnly = false;
    ScreenPoint3 scrollPosition;  // also known as routeListScrollPos
    int32_t rememberedRow = 0;    // highlighted when the list opens again; also known as screenStateB
    // The route information screen steps through the list: the display
    // position of the route it shows and the number of listed routes when it
    // opened. Also known as fleetListState and fleetListPage.
    int32_t shownRow = 0;
    int32_t rowCount = 0;
    // The display position of each listed route, by list entry; also known
    // as fleetSortBuffer.
    std::array<int32_t, GameConstants::PlayerFleetCapacity> positions{};
};

// The fleet screens: the fleet by type, the fleet list and the aircraft
// detail that opens from a row of it and finds its aircraft by list position.
struct FleetListState {
    ListSort sort;  // kinds 0 (fleet order) to 6; also known as fleetListSort and fleetListSortDescending
    // Written after every sort, copied back at opening; also known as
    // fleetListScroll and fleetListScrollDescending.
    ListSort savedSort;
    // Every aircraft of the viewed company's fleet, or the passenger (freight)
    // aircraft of routePlan.kind; else those of selection.typeFilter. Also
    // known as fleetListAllTypes.
    bool allTypes = false;
    // The list position of each aircraft of the viewed fleet, by fleet index;
    // 0 for an aircraft the list does not show. Also known as fleetSortBuffer
    // (the route list keeps its own, routes.positions).
    std::array<int32_t, GameConstants::PlayerFleetCapacity> positions{};
    // The list position of the aircraft the detail screen shows, and the
    // number of aircraft listed; also known as fleetListState and fleetListPage.
    int32_t shownRow = 0;
    int32_t rowCount = 0;
    // The row opened last and where the list was scrolled then; also known as
    // fleetListRow and fleetListScrollPos.
    int32_t rememberedRow = 0;
    ScreenPoint3 scrollPosition;
    // The list was opened from a news entry: it has no way back to the types;
    // also known as fleetListFromNews.
    bool fromNews = false;
    // The fleet by type: the row opened last and where it was scrolled then;
    // also known as fleetTypeListRow and fleetTypeListScroll.
    int32_t typeListRow = 0;
    ScreenPoint3 typeListScroll;
};

struct AirportListState {
    ListSort sort;
    ListSort savedSort;    // written after every sort, copied back at opening
    int32_t firstRow = 0;  // the rank of the top row
};

struct ListViews {
    RouteListState routes;
    FleetListState fleet;
    // The company airport list: also known as airportListSort,
    // airportListSortDescending, airportListSavedSort,
    // airportListSavedDescending and airportListFirstRow.
    AirportListState companyAirports;
    // Its icon set: 0 facilities, 1 businesses; also known as airportListToggle.
    int32_t companyAirportIcons = 0;
    // The owned-airport list: also known as listSortD, listSortDDescending,
    // listScrollD, listScrollDFlag and ownedListFirstRow.
    AirportListState ownedAirports;
};
