#pragma once

#include <array>
#include <cstdint>

#include "state/GameManager.h"
#include "state/RouteOps.h"

// A game whose player runs a fleet of twelve delivered aircraft of three
// passenger types, made on a started world as the rivals' operations buy and
// fly aircraft: five of the first type (the first of them flying a route from
// home, the last leased), four of the second (two of them worn: 120 and 100
// months of service life left), three of the third. The pictures, the script's
// saved game and the screens' story play on it.
namespace fleet_game {

struct Fleet {
    std::array<int32_t, 3> types{-1, -1, -1};
    int32_t routed = -1;  // fleet index of the aircraft on a route
    int32_t leased = -1;
    bool ok() const { return types[2] >= 0 && routed >= 0 && leased >= 0; }
};

inline bool OnSale(const AircraftType& t, int month) {
    return t.availableFromMonth <= month && month < t.availableUntilMonth;
}

inline Fleet Make(GameManager& gm, int64_t cash) {
    constexpr int Player = GameConstants::PlayerCompany;
    Fleet fleet;
    gm.companyMoney[Player] = 1'000'000'000;
    // Three types of two or three classes on sale now that reach 1,500 km, of
    // three makers' groups, the first leasable.
    int found = 0;
    for (int t = 0; t < static_cast<int>(gm.aircraftTypes.size()) && found < 3; ++t) {
        const AircraftType& type = gm.aircraftTypes[t];
        if (type.cabinClasses < 2 || !OnSale(type, gm.currentMonth) || type.range < 1500 || type.seats < 50) continue;
        if (found == 0 && !type.leasable) continue;
        bool sameGroup = false;
        for (int k = 0; k < found; ++k)
            sameGroup |= gm.aircraftTypes[static_cast<std::size_t>(fleet.types[static_cast<std::size_t>(k)])].groupIndex ==
                         type.groupIndex;
        if (sameGroup) continue;
        fleet.types[static_cast<std::size_t>(found++)] = t;
    }
    if (found < 3) return fleet;
    const int counts[3] = {5, 4, 3};
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < counts[k]; ++n)
            if (!RouteOps::BuyAircraft(gm, Player, fleet.types[static_cast<std::size_t>(k)], 1)) return fleet;
    auto& aircraft = gm.fleets[Player];
    // The last of the first type is leased: it has no book value and pays its rate.
    fleet.leased = 4;
    const AircraftType& first = gm.aircraftTypes[static_cast<std::size_t>(fleet.types[0])];
    aircraft[4].bookValue = 0;
    aircraft[4].leaseRate = static_cast<int32_t>(static_cast<int64_t>(first.price) * 13 / 1000);
    aircraft[7].serviceLifeMonths = 120;
    aircraft[8].serviceLifeMonths = 100;
    // The first flies from home to the nearest airport in play 500 km or more away.
    const int home = gm.companyHomeAirport[Player];
    int destination = -1;
    for (int b = 0; b < GameConstants::AirportsInUse; ++b) {
        if (b == home || gm.airportFlag[b] != 1 || gm.airports[b].state != 1) continue;
        const int d = gm.GetDistance(home, b);
        if (d >= 500 && d <= 1500 && (destination < 0 || d < gm.GetDistance(home, destination))) destination = b;
    }
    if (destination < 0 || !RouteOps::OpenRoute(gm, Player, 0, {home, destination}, 0)) return fleet;
    fleet.routed = 0;
    RouteOps::RecountCompany(gm, Player);
    // A livery of the player's: a white body over a grey belly, a red cheat line, a navy tail and engines.
    const int livery[8][3] = {{245, 245, 248}, {196, 200, 208}, {200, 30, 40}, {20, 40, 110},
                              {20, 40, 110},   {190, 194, 200}, {190, 194, 200}, {30, 36, 48}};
    for (int k = 0; k < 8; ++k)
        for (int c = 0; c < 3; ++c) gm.companyClassTable[Player][static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = livery[k][c];
    // Worth its cash and its aircraft, as a month end would count it.
    gm.companyMoney[Player] = cash;
    int64_t books = 0;
    for (int i = 0; i < gm.fleetCount[Player]; ++i) books += aircraft[static_cast<std::size_t>(i)].bookValue;
    gm.companyValue[Player] = cash + books;
    return fleet;
}

}  // namespace fleet_game
