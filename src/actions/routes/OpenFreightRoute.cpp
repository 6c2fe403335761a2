#include "actions/routes/OpenFreightRoute.h"

#include <string>

#include <fmt/format.h>

#include "actions/TableRoom.h"
#include "actions/routes/RouteEdits.h"
#include "engine/Debug.h"
#include "simulation/RouteSimulation.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"

using GameConstants::PlayerCompany;

namespace {

constexpr const char* Operation = "freight route opening";

bool ValidAirport(int32_t a) { return a >= 0 && a < GameConstants::AirportSlots; }

// An airport's pick value as a route keeps it: -1 unusable or 0 to 9; any
// other value of the plan (a pick where the company has no slot) is kept as 0,
// since a save holding it could not be read back.
int32_t SavedPick(int32_t pick) { return pick >= -1 && pick <= 9 ? pick : 0; }

}  // namespace

actions::Verdict OpenFreightRoute::Check(const GameManager& world) const {
    if (kind != 1 || airports[2] >= 0 || !ValidAirport(airports[0]) || !ValidAirport(airports[1])) {
        engine::Debug::LogError(fmt::format("{} refused: the plan is kind {} over {} {} {}", Operation, kind,
                                            airports[0], airports[1], airports[2]));
        return actions::Verdict::Refuse(MessageId::RouteMissing);
    }
    if (weeklyFlights < 1) {
        engine::Debug::LogError(fmt::format("{} refused: {} weekly flights", Operation, weeklyFlights));
        return actions::Verdict::Refuse(MessageId::NoWeeklyFlights);
    }
    if (const actions::Verdict room = actions::RouteRoom(world, PlayerCompany); !room.ok()) return room;
    // A serial past the limit is refused as a full table.
    if (!RouteOps::RouteEntriesFit(world, PlayerCompany, 1, Operation))
        return actions::Verdict::Refuse(MessageId::RouteTableFull, std::to_string(world.RouteCapacity(PlayerCompany)));
    return actions::Verdict::Ok();
}

OpenFreightRoute::Applied OpenFreightRoute::Apply(GameManager& world) const {
    Route* r = RouteOps::AppendRouteEntry(world, PlayerCompany, Operation);
    if (!r) return {-1};  // the check rules it out; the append changed nothing
    const int32_t index = world.routeCount[PlayerCompany] - 1;
    r->kind = kind;
    r->airports = {airports[0], airports[1]};
    // The entry just counted, whose detail the append cleared with it.
    world.routeDetails[PlayerCompany][index].pairB = {SavedPick(airportPicks[0]), SavedPick(airportPicks[1])};
    r->aircraftIds.fill(-1);
    size_t slot = 0;
    for (const int32_t fleetIndex : fleetIndexes)
        if (Aircraft* plane = route_edits::FleetAircraft(world, fleetIndex)) {
            r->aircraftIds[slot++] = plane->id;
            plane->routeSerial = r->serial;
        }
    r->weeklyFlights = weeklyFlights;
    r->fares = {fare, 0, 0};
    r->openMonth = world.currentMonth;
    route_edits::MoveEndFlights(world, *r, weeklyFlights);
    RouteSimulation::RebuildPairTable(world);
    return {index};
}
