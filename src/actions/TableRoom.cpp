/*
 * Turns the world's own room tests into verdicts on adding entries to a company's fleet or route
 * table. A refusal carries that table's capacity as text for the message's {0}.
 */
#include "actions/TableRoom.h"

#include <string>

#include "state/GameManager.h"

namespace actions {

Verdict FleetRoom(const GameManager& world, int company, int count) {
    if (world.FleetHasRoom(company, count)) return Verdict::Ok();
    return Verdict::Refuse(MessageId::FleetFull, std::to_string(world.FleetCapacity(company)));
}

Verdict RouteRoom(const GameManager& world, int company, int count) {
    if (world.RouteTableHasRoom(company, count)) return Verdict::Ok();
    return Verdict::Refuse(MessageId::RouteTableFull, std::to_string(world.RouteCapacity(company)));
}

}  // namespace actions
