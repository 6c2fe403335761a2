/*
 * Runs the month turn with its flag true, where EndMonth passes false, and only while PreRunDue
 * says a month is left.
 */
#include "actions/game/PlayPreRunMonth.h"

#include "simulation/MonthTurn.h"
#include "simulation/NewGameSetup.h"

actions::Verdict PlayPreRunMonth::Check(const GameManager& world) const {
    return NewGameSetup::PreRunDue(world) ? actions::Verdict::Ok() : actions::Verdict::Refuse(MessageId::ActionUnavailable);
}

PlayPreRunMonth::Applied PlayPreRunMonth::Apply(GameManager& world) const {
    MonthTurn::RunMonthEnd(world, true);
    return {};
}
