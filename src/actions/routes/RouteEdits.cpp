/*
 * Answers what the route actions ask of the player's table, fleet, slots and cash, and moves the
 * flight counts at a route's ends. Indexes are tested against the current sizes before use, so a
 * bad one gives a refusal, -1, an empty range, null or 0 instead of a read outside the table.
 */
#include "actions/routes/RouteEdits.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"

namespace route_edits {

using GameConstants::AirportSlots;
using GameConstants::PlayerCompany;

actions::Verdict RouteHeld(const GameManager& world, int32_t index, std::string_view operation) {
    if (index >= 0 && index < world.RouteTableSize(PlayerCompany)) return actions::Verdict::Ok();
    engine::Debug::LogError(fmt::format("{}: the player has no route {}", operation, index));
    return actions::Verdict::Refuse(MessageId::RouteMissing);
}

void MoveEndFlights(GameManager& world, const Route& route, int32_t change) {
    for (const int32_t a : route.airports)
        if (a >= 0 && a < AirportSlots) world.companyAirports[PlayerCompany][a].weeklyFlights += change;
}

int32_t OtherLeg(const GameManager& world, int32_t index) {
    if (index < 0 || index >= world.RouteTableSize(PlayerCompany)) return -1;
    const Route& r = world.routes[PlayerCompany][index];
    // Leg 1 has its partner in the next entry and leg 2 in the one before; 3 - legIndex turns 1
    // into 2 and 2 into 1, so a neighbour with another number is not taken for the partner.
    const int32_t other = r.legIndex == 1 ? index + 1 : r.legIndex == 2 ? index - 1 : -1;
    if (other < 0 || other >= world.RouteTableSize(PlayerCompany)) return -1;
    return world.routes[PlayerCompany][other].legIndex == 3 - r.legIndex ? other : -1;
}

Legs ServiceLegs(const GameManager& world, int32_t index) {
    if (index < 0 || index >= world.RouteTableSize(PlayerCompany)) return {index, 0};
    const int32_t other = OtherLeg(world, index);
    if (other < 0) return {index, 1};
    return {std::min(index, other), 2};
}

Aircraft* FleetAircraft(GameManager& world, int32_t fleetIndex) {
    if (fleetIndex < 0 || fleetIndex >= world.FleetSize(PlayerCompany)) return nullptr;
    return &world.fleets[PlayerCompany][fleetIndex];
}

int32_t FreeSlots(const GameManager& world, int32_t airport) {
    if (airport < 0 || airport >= AirportSlots) return 0;
    const CompanyAirport& cell = world.companyAirports[PlayerCompany][airport];
    // Falls below 0 when more flights are counted than slots held: 10 slots and 12 flights give
    // -2.
    return cell.slots - cell.weeklyFlights;
}

actions::Verdict CashCovers(const GameManager& world, int64_t amount) {
    if (world.companyMoney[PlayerCompany] < amount) return actions::Verdict::Refuse(MessageId::NotEnoughMoney);
    return actions::Verdict::Ok();
}

}  // namespace route_edits
