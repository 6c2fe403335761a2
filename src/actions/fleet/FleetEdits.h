#pragma once

#include <cstdint>
#include <vector>

#include "actions/Action.h"

class GameManager;
struct Aircraft;
struct AircraftType;

// What the fleet actions share with each other and with the rules of the
// fleet screens, which show the same figures before the player commits.
namespace fleet_edits {

// Book values, prices and account lines are 32-bit: a sum beyond holds at the limit.
int32_t Saturate(int64_t value);

// The performance options of an aircraft: engine option 1 (range and fuel
// efficiency a tenth better), 2 (speed a tenth better) or 3 (both), and the
// extra option (a further tenth of range and fuel efficiency).
struct Options {
    int32_t engine = 0;  // 0 to 3
    int32_t extra = 0;   // 0 or 1
};

// One unit of options is a tenth of the type's price; options 1, 2 and the
// extra cost one unit each, option 3 two.
int32_t OptionUnit(int32_t typePrice);
// The price of `chosen`, less what `installed` already has.
int64_t OptionsPrice(int32_t unit, Options chosen, Options installed);
// The aircraft's range, fuel efficiency and speed: the type's, plus the bonuses of the options.
void FitOptionFigures(Aircraft& aircraft, const AircraftType& type, Options options);

// ---- where an aircraft stands ----
// The index of the company's route the aircraft flies, or -1: a serial of 0,
// or one that names no route of the company, is no route.
int32_t RouteOf(const GameManager& world, int company, const Aircraft& aircraft);
// Delivered and flying no route.
bool IsIdle(const GameManager& world, int company, const Aircraft& aircraft);
// A type whose seats and price the cabin figures divide by: both above 0.
bool HasCabinFigures(const AircraftType& type);

// ---- the refit of worn cabins ----
// An aircraft of the player due a refit at the threshold (5 to 60 %): of
// `typeFilter` (-1 any type), of a passenger type, delivered, with service
// life left, owned, its condition (tenths of a percent) at most ten times the
// threshold.
bool DueForRefit(const GameManager& world, const Aircraft& aircraft, int32_t typeFilter, int32_t threshold);
// What refitting an aircraft with the cabin it has would cost (the cabin's
// refit cost for its age: 40 % with more than 180 months left) and the
// condition it would reach (the cabin's comfort this month, cut for its age).
// Its type must have cabin figures.
struct ServiceScore {
    int32_t cost = 0;
    float rating = 0.0f;
};
ServiceScore ScoreOf(const GameManager& world, const Aircraft& aircraft);

// ---- leaving the fleet ----
// What an owned aircraft fetches: 60 % of its book value, cut to whole money;
// a sum of book values in 64 bits, so that a whole fleet sold at once counts.
int64_t SalePrice(int64_t bookValues);
// Takes these entries out of the player's fleet (any order, each once),
// moving the later ones down, and rebuilds the id lookup once.
void RemoveFromPlayerFleet(GameManager& world, std::vector<int32_t> fleetIndexes);

// A lease's deposit per aircraft: trunc(15 % of the type's price).
int64_t Deposit(const AircraftType& type);
// Aircraft of the player's fleet with book value 0: leased, delivered or not.
int32_t LeasedCount(const GameManager& world);
// Leased aircraft stay below 30 % of the player's fleet: refused
// (MessageId::LeaseShareLimit) when `leasedAfter` of them would reach it.
actions::Verdict LeaseShare(const GameManager& world, int32_t leasedAfter);

}  // namespace fleet_edits
