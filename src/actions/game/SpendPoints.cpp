/*
 * Takes the points from secondBalance; Apply subtracts untested, so Check comes first. A balance
 * equal to the points passes and ends at 0.
 */
#include "actions/game/SpendPoints.h"

#include "state/GameManager.h"

actions::Verdict SpendPoints::Check(const GameManager& world) const {
    if (world.secondBalance < points) return actions::Verdict::Refuse(MessageId::AskOpenShopForPoints);
    return actions::Verdict::Ok();
}

SpendPoints::Applied SpendPoints::Apply(GameManager& world) const {
    world.secondBalance -= points;
    return {};
}
