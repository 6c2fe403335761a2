/*
 * Switches the tutorial off and marks it done whatever its state, so applying it twice changes
 * nothing more.
 */
#include "actions/game/LeaveTutorial.h"

#include "state/GameManager.h"

actions::Verdict LeaveTutorial::Check(const GameManager&) const { return actions::Verdict::Ok(); }

LeaveTutorial::Applied LeaveTutorial::Apply(GameManager& world) const {
    world.tutorialActive = false;
    world.tutorialDone = 1;
    return {};
}
