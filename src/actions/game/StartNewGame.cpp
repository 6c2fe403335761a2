/*
 * Hands over to NewGameSetup::Run, so the choices must be in the world beforehand.
 */
#include "actions/game/StartNewGame.h"

#include "simulation/NewGameSetup.h"

actions::Verdict StartNewGame::Check(const GameManager&) const { return actions::Verdict::Ok(); }

StartNewGame::Applied StartNewGame::Apply(GameManager& world) const {
    NewGameSetup::Run(world);
    return {};
}
