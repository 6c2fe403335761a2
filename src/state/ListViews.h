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

struct AirportListState {
    ListSort sort;
    ListSort savedSort;    // written after every sort, copied back at opening
    int32_t firstRow = 0;  // the rank of the top row
};

struct ListViews {
    RouteListState routes;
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
