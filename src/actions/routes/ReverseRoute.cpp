/*
 * Exchanges the two ends of a route in place, after a check that the table holds it and that its
 * leg number is 0.
 */
#include "actions/routes/ReverseRoute.h"

#include <utility>

#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict ReverseRoute::Check(const GameManager& world) const {
    if (routeIndex < 0 || routeIndex >= world.RouteTableSize(PlayerCompany) ||
        world.routes[PlayerCompany][routeIndex].legIndex != 0)
        return actions::Verdict::Refuse(MessageId::RouteMissing);
    return actions::Verdict::Ok();
}

ReverseRoute::Applied ReverseRoute::Apply(GameManager& world) const {
    Route& r = world.routes[PlayerCompany][routeIndex];
    std::swap(r.airports[0], r.airports[1]);
    // The picks are stored by end, so without this swap each airport would be left with the
    // other's value.
    auto& picks = world.routeDetails[PlayerCompany][routeIndex].pairB;
    std::swap(picks[0], picks[1]);
    return {};
}
