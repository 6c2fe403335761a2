/*
 * Resets only the unread mark; the logged events themselves are not touched.
 */
#include "actions/game/MarkEventsRead.h"

#include "state/GameManager.h"

actions::Verdict MarkEventsRead::Check(const GameManager&) const { return actions::Verdict::Ok(); }

MarkEventsRead::Applied MarkEventsRead::Apply(GameManager& world) const {
    world.eventUnread = 0;
    return {};
}
