#pragma once

#include <cstdint>

class GameManager;
struct Route;

// What the route actions share when they change the player's route table.
namespace route_edits {

// Moves the player's weekly flights at both ends of the route by `change`.
void MoveEndFlights(GameManager& world, const Route& route, int32_t change);

// The index of the other leg of the player's two-leg route at `index`, when
// the table holds it where it belongs (next to it, with the other leg number);
// -1 for a single route or a leg without its partner.
int32_t OtherLeg(const GameManager& world, int32_t index);

}  // namespace route_edits
