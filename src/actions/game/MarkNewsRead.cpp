/*
 * Clears only the unread flag; the news list and its count stay.
 */
#include "actions/game/MarkNewsRead.h"

#include "state/GameManager.h"

actions::Verdict MarkNewsRead::Check(const GameManager&) const { return actions::Verdict::Ok(); }

MarkNewsRead::Applied MarkNewsRead::Apply(GameManager& world) const {
    world.newsUnread = false;
    return {};
}
