#include "actions/routes/RouteEdits.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"

namespace route_edits {

using GameConstants::AirportSlots;
using GameConstants::PlayerCompany;

void MoveEndFlights(GameManager& world, const Route& route, int32_t change) {
    for (const int32_t a : route.airports)
        if (a >= 0 && a < AirportSlots) world.companyAirports[PlayerCompany][a].weeklyFlights += change;
}

int32_t OtherLeg(const GameManager& world, int32_t index) {
    if (index < 0 || index >= world.RouteTableSize(PlayerCompany)) return -1;
    const Route& r = world.routes[PlayerCompany][index];
    const int32_t other = r.legIndex == 1 ? index + 1 : r.legIndex == 2 ? index - 1 : -1;
    if (other < 0 || other >= world.RouteTableSize(PlayerCompany)) return -1;
    return world.routes[PlayerCompany][other].legIndex == 3 - r.legIndex ? other : -1;
}

}  // namespace route_edits
