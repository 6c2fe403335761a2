/*
 * Takes one leased, delivered aircraft without a route out of the player's fleet. Apply repeats
 * none of the tests, so Check has to pass on the same world first.
 */
#include "actions/fleet/ReturnLeasedAircraft.h"

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "engine/Debug.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict ReturnLeasedAircraft::Check(const GameManager& world) const {
    if (fleetIndex < 0 || fleetIndex >= world.FleetSize(PlayerCompany)) {
        engine::Debug::LogError(fmt::format("lease return: the player has no aircraft {}", fleetIndex));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    const Aircraft& a = world.fleets[PlayerCompany][static_cast<std::size_t>(fleetIndex)];
    // A book value of 0 is the mark of a lease; RouteOf answers below 0 when no route is flown.
    if (a.bookValue != 0 || a.deliveryMonths > 0 || fleet_edits::RouteOf(world, PlayerCompany, a) >= 0) {
        engine::Debug::LogError(
            fmt::format("lease return: aircraft {} is owned, on order or flies a route", fleetIndex));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    return actions::Verdict::Ok();
}

ReturnLeasedAircraft::Applied ReturnLeasedAircraft::Apply(GameManager& world) const {
    // Fleet indexes above this one are stale afterwards, as those aircraft have moved down.
    fleet_edits::RemoveFromPlayerFleet(world, {fleetIndex});
    return {};
}
