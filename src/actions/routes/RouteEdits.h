#pragma once

#include <cstdint>
#include <string_view>

#include "actions/Action.h"

class GameManager;
struct Aircraft;
struct Route;

// What the route actions share when they change the player's route table.
namespace route_edits {

// The type that never shares a route: its routes ask three times the standard fare.
inline constexpr int32_t PremiumType = 94;
// The paid service option: bit 0 of a leg's option mask, and its price per leg.
inline constexpr int32_t PaidOptionBit = 1;
inline constexpr int32_t PaidOptionPrice = 300;

inline bool HasPaidOption(int32_t optionMask) { return (optionMask & PaidOptionBit) != 0; }

// OK when the player's route table holds `index`; else the refusal
// MessageId::RouteMissing, logged as `operation`'s.
actions::Verdict RouteHeld(const GameManager& world, int32_t index, std::string_view operation);

// Moves the player's weekly flights at both ends of the route by `change`.
void MoveEndFlights(GameManager& world, const Route& route, int32_t change);

// The index of the other leg of the player's two-leg route at `index`, when
// the table holds it where it belongs (next to it, with the other leg number);
// -1 for a single route or a leg without its partner.
int32_t OtherLeg(const GameManager& world, int32_t index);

// The entries of the player's table that a route stands for: a leg brings its
// partner along, first leg first. No entries for an index the table does not hold.
struct Legs {
    int32_t first = 0;
    int32_t count = 0;  // 1, or 2 for a two-leg service
};
Legs ServiceLegs(const GameManager& world, int32_t index);

// The player's aircraft at a fleet index; null for an index the fleet does not hold.
Aircraft* FleetAircraft(GameManager& world, int32_t fleetIndex);

// The player's slots at an airport less the weekly flights he flies there; 0
// for no airport.
int32_t FreeSlots(const GameManager& world, int32_t airport);

// OK while the player's cash covers `amount`, else MessageId::NotEnoughMoney.
actions::Verdict CashCovers(const GameManager& world, int64_t amount);

}  // namespace route_edits
