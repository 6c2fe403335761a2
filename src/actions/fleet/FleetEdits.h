#pragma once

#include <cstdint>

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

// A lease's deposit per aircraft: trunc(15 % of the type's price).
int64_t Deposit(const AircraftType& type);
// Aircraft of the player's fleet with book value 0: leased, delivered or not.
int32_t LeasedCount(const GameManager& world);
// Leased aircraft stay below 30 % of the player's fleet: refused
// (MessageId::LeaseShareLimit) when `leasedAfter` of them would reach it.
actions::Verdict LeaseShare(const GameManager& world, int32_t leasedAfter);

}  // namespace fleet_edits
