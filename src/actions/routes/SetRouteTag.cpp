/*
 * Stores a tag in the detail record of a route the table holds.
 */
#include "actions/routes/SetRouteTag.h"

#include <algorithm>

#include "actions/routes/RouteEdits.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict SetRouteTag::Check(const GameManager& world) const {
    return route_edits::RouteHeld(world, routeIndex, "route tag");
}

SetRouteTag::Applied SetRouteTag::Apply(GameManager& world) const {
    // A tag of 9 is kept as 5, and -1 as 0.
    world.routeDetails[PlayerCompany][routeIndex].userTag = std::clamp(tag, 0, 5);
    return {};
}
