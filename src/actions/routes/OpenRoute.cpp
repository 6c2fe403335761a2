/*
 * Turns a plan of one or two legs into entries at the end of the player's route table. The check
 * goes through airports, table room, serials and cash without changing the world; the apply relies
 * on it and tests none of them again. Each leg fills the first entry past the count, which then
 * moves up by one, so the legs end up adjacent. Money, the pair table and the recount follow once
 * all legs stand.
 */
#include "actions/routes/OpenRoute.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "actions/TableRoom.h"
#include "actions/routes/RouteEdits.h"
#include "engine/Debug.h"
#include "simulation/RouteSimulation.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"

using GameConstants::PlayerCompany;

int64_t OpenRoute::OptionCharge() const {
    int64_t charge = 0;
    // Only legs the plan flies are charged: at 300 a leg, two with the option cost 600, and a mask
    // left in the second leg of a route without a stop costs nothing.
    for (int l = 0; l < LegCount(); ++l)
        if (route_edits::HasPaidOption(legs[l].serviceOptions)) charge += route_edits::PaidOptionPrice;
    return charge;
}

actions::Verdict OpenRoute::Check(const GameManager& world) const {
    const int n = LegCount();
    for (int i = 0; i <= n; ++i)
        if (!world.airports.Contains(airports[i])) {
            engine::Debug::LogError(fmt::format("route commit refused: the plan has no airport {}", i));
            return actions::Verdict::Refuse(MessageId::RouteMissing);
        }
    if (const actions::Verdict room = actions::RouteRoom(world, PlayerCompany, n); !room.ok()) return room;
    const int64_t firstSerial = RouteOps::NextRouteSerial(world, PlayerCompany);
    // The last leg's serial must stay below the limit: with first serial 500 and two legs, 501 is
    // compared.
    if (firstSerial + n - 1 >= GameConstants::RouteSerialLimit) {
        engine::Debug::LogError(fmt::format("route commit refused: serial {} would reach the limit {}",
                                            firstSerial + n - 1, GameConstants::RouteSerialLimit));
        return actions::Verdict::Refuse(MessageId::RouteTableFull, std::to_string(world.RouteCapacity(PlayerCompany)));
    }
    // Cash is asked only when something is charged, so a player in debt can still open a route
    // without the option.
    if (const int64_t charge = OptionCharge(); charge > 0) return route_edits::CashCovers(world, charge);
    return actions::Verdict::Ok();
}

OpenRoute::Applied OpenRoute::Apply(GameManager& world) const {
    const int n = LegCount();
    // Taken once before the loop, since the entries added there can change what the next serial
    // is.
    const int64_t firstSerial = RouteOps::NextRouteSerial(world, PlayerCompany);
    const Applied applied{world.routeCount[PlayerCompany]};
    const int32_t weekly = std::max(weeklyFlights, 0);
    for (int l = 0; l < n; ++l) {
        const int32_t index = world.routeCount[PlayerCompany];
        Route& r = world.routes[PlayerCompany][index];
        // Entries past the count are not saved: nothing of an old record may stay.
        r = Route{};
        RouteDetail& detail = world.routeDetails[PlayerCompany][index];
        detail = RouteDetail{};
        r.serial = static_cast<int32_t>(firstSerial + l);
        world.routeSnapshots[PlayerCompany][index] = RouteSnapshot{};
        r.kind = kind;
        const int32_t a = airports[l];
        const int32_t b = airports[l + 1];
        r.airports = {a, b};
        detail.pairB = {airportPicks[l], airportPicks[l + 1]};
        const Leg& leg = legs[l];
        r.serviceSpend = leg.serviceSpend;
        r.serviceLevel = leg.serviceLevel;
        for (size_t k = 0; k < fleetIndexes.size(); ++k) {
            Aircraft* x = route_edits::FleetAircraft(world, fleetIndexes[k]);
            r.aircraftIds[k] = x ? x->id : -1;
            // The aircraft fly the service under its first leg's serial.
            if (x && l == 0) x->routeSerial = r.serial;
        }
        r.weeklyFlights = weekly;
        r.fares = leg.fares;
        r.serviceOption = leg.serviceOptions;
        r.money = leg.cateringSlots;
        r.openMonth = world.currentMonth;
        r.legIndex = n == 1 ? 0 : l + 1;
        world.routeCount[PlayerCompany] = index + 1;
        // With 7 weekly flights over a stop, each end gains 7 and the stop 14, once from each leg.
        world.companyAirports[PlayerCompany][a].weeklyFlights += weekly;
        world.companyAirports[PlayerCompany][b].weeklyFlights += weekly;
    }
    world.companyMoney[PlayerCompany] -= OptionCharge();
    RouteSimulation::RebuildPairTable(world);
    RouteOps::RecountAll(world);
    return applied;
}
