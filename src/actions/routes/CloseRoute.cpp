#include "actions/routes/CloseRoute.h"

#include <vector>

#include <fmt/format.h>

#include "actions/routes/RouteEdits.h"
#include "engine/Debug.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

namespace {

// The news of an aircraft replaced on a route, which names the route by its
// serial: a closed route's would name a route that is gone.
constexpr int32_t NewsAircraftReplaced = 19;

}  // namespace

actions::Verdict CloseRoute::Check(const GameManager& world) const {
    if (route_edits::ServiceLegs(world, routeIndex).count == 0) {
        engine::Debug::LogError(fmt::format("route closing refused: the player has no route {}", routeIndex));
        return actions::Verdict::Refuse(MessageId::RouteMissing);
    }
    return actions::Verdict::Ok();
}

CloseRoute::Applied CloseRoute::Apply(GameManager& world) const {
    const route_edits::Legs legs = route_edits::ServiceLegs(world, routeIndex);
    auto& routes = world.routes[PlayerCompany];
    const int32_t p = legs.first;
    const int32_t n = legs.count;
    const Applied applied{routes[routeIndex].kind, n};

    // The service's news names its first leg. The count beside the list
    // follows it, as wherever news come and go.
    const int32_t serial = routes[p].serial;
    std::erase_if(world.news, [serial](const NewsItem& item) {
        return item.kind == NewsAircraftReplaced && item.args[0] == serial;
    });
    world.newsCount = static_cast<int32_t>(world.news.size());

    for (int32_t leg = p; leg < p + n; ++leg) {
        const Route& r = routes[leg];
        // Every aircraft of either leg is idle afterwards: none keeps the
        // serial of a route that is gone.
        for (const int32_t id : r.aircraftIds) {
            if (id < 1) continue;
            const int32_t k = world.FindFleetIndex(PlayerCompany, id);
            if (k >= 0) world.fleets[PlayerCompany][k].routeSerial = -1;
        }
        for (int32_t k = 0; k < world.FleetSize(PlayerCompany); ++k)
            if (world.fleets[PlayerCompany][k].routeSerial == r.serial) world.fleets[PlayerCompany][k].routeSerial = -1;
        route_edits::MoveEndFlights(world, r, -r.weeklyFlights);
    }

    const int32_t count = world.RouteTableSize(PlayerCompany);
    // A moved route takes its own snapshot along: the changes since last
    // month stay what they were, not reset to none.
    for (int32_t j = p; j < count - n; ++j) {
        world.CopyRoute(PlayerCompany, j, j + n);
        world.routeSnapshots[PlayerCompany][j] = world.routeSnapshots[PlayerCompany][j + n];
    }
    world.routeCount[PlayerCompany] = count - n;
    // The pair table counts every route of the world: without the closed one
    // now, so that the list, the planners and the competitor count agree with
    // what the month turn will find.
    RouteSimulation::RebuildPairTable(world);
    return applied;
}
