#pragma once

#include <cstdint>

// What the player has picked, for the screens that come after: whose company
// the screens show, the airport, route, aircraft and aircraft type at hand.
// Not saved; a new game starts with nothing picked.
struct Selections {
    // What acquiring an airport through the game server costs, in money and
    // in points of the second balance.
    static constexpr int32_t DefaultAirportPrice = 3'000'000;
    static constexpr int32_t DefaultAirportPriceSecond = 30;

    int32_t viewedCompany = 0;    // whose fleet, routes and figures the screens show; 0 the player
    int32_t lastViewedRival = 0;  // the rival chosen last; the HUD toggles viewedCompany between 0 and it
    int32_t tappedAirport = -1;   // the airport tapped last on the globe, -1 for none
    int32_t airport = 0;          // the airport whose screens are open; also known as selectedAirport
    // The companion value of that airport, compared with a route's picks at
    // its ends; also known as selectedAirportFlag and selectedAirportPick.
    int32_t airportPick = 0;
    // The airport screen opened: 0 slots, 1 to 3 facilities, 4 to 6 the
    // switched services.
    int32_t airportDialogKind = 0;
    int32_t airportPrice = DefaultAirportPrice;
    int32_t airportPriceSecond = DefaultAirportPriceSecond;
    int32_t route = 0;         // index of the route shown or edited; also known as selectedRoute
    int32_t aircraft = 0;      // fleet index of the aircraft shown; also known as selectedAircraft
    int32_t aircraftType = 0;  // the type being ordered or refitted; also known as selectedAircraftType
    int32_t typeFilter = 0;    // the type whose aircraft a bulk refit takes; also known as selectedTypeFilter
};
