#pragma once

#include "actions/Action.h"

class GameManager;

namespace actions {

// The checks of an add to a company's fleet or route table: OK while the
// table takes `count` more entries, else the message of the full table with
// its capacity as the argument.
Verdict FleetRoom(const GameManager& world, int company, int count = 1);
Verdict RouteRoom(const GameManager& world, int company, int count = 1);

}  // namespace actions
