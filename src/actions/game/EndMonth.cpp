#include "actions/game/EndMonth.h"

#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

actions::Verdict EndMonth::Check(const GameManager&) const { return actions::Verdict::Ok(); }

EndMonth::Applied EndMonth::Apply(GameManager& world) const {
    MonthTurn::RunMonthEnd(world, false);
    // One visit a month, not saved up: an unused one is not carried over.
    world.companies[GameConstants::PlayerCompany].sceneVisits = 1;
    return {};
}
