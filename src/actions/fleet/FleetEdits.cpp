/*
 * Holds the arithmetic and tests that the fleet actions have in common: option prices and bonuses,
 * whether an aircraft is idle or due for a refit, sale prices, deposits and the lease limit. Most
 * of it only reads the world; RemoveFromPlayerFleet changes the player's fleet, and
 * FitOptionFigures the aircraft it is given. A book value of 0 marks a leased aircraft throughout.
 */
#include "actions/fleet/FleetEdits.h"

#include <algorithm>
#include <functional>

#include "state/CabinMaths.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"
#include "state/Truncate.h"

using GameConstants::PlayerCompany;

namespace fleet_edits {

namespace {

// Engine option 3 counts as two units because it joins options 1 and 2; a value outside the known
// ones counts as none.
int64_t Units(Options o) {
    const int64_t engine = o.engine == 3 ? 2 : (o.engine == 1 || o.engine == 2 ? 1 : 0);
    return engine + (o.extra == 1 ? 1 : 0);
}

}  // namespace

// For example, 3,000,000,000 becomes 2,147,483,647 instead of wrapping round to a negative figure.
int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

int32_t OptionUnit(int32_t typePrice) { return typePrice / 10; }

// With a unit of 5,000,000, engine 3 and the extra (3 units) over an installed engine 1 (1 unit)
// come to 10,000,000.
int64_t OptionsPrice(int32_t unit, Options chosen, Options installed) {
    return (Units(chosen) - Units(installed)) * unit;
}

// Each tenth is taken from the type's own figure, so bonuses add up and do not compound: a range
// of 5,000 with engine option 3 and the extra becomes 6,000.
void FitOptionFigures(Aircraft& a, const AircraftType& t, Options options) {
    a.range = t.range;
    a.fuelEfficiency = t.fuelEfficiency;
    a.speed = t.speed;
    const int32_t rangeTenth = TruncateToInt(static_cast<float>(t.range) * 0.1f);
    const float fuelTenth = t.fuelEfficiency * 0.1f;
    if (options.engine == 1 || options.engine == 3) {
        a.range += rangeTenth;
        a.fuelEfficiency = a.fuelEfficiency + fuelTenth;
    }
    if (options.engine == 2 || options.engine == 3) a.speed = a.speed + t.speed * 0.1f;
    if (options.extra == 1) {
        a.range += rangeTenth;
        a.fuelEfficiency = a.fuelEfficiency + fuelTenth;
    }
}

// Serials below 1, such as the -1 of a newly ordered aircraft, skip the lookup.
int32_t RouteOf(const GameManager& world, int company, const Aircraft& a) {
    return a.routeSerial >= 1 ? world.FindRouteIndex(company, a.routeSerial) : -1;
}

bool IsIdle(const GameManager& world, int company, const Aircraft& a) {
    return a.deliveryMonths == 0 && RouteOf(world, company, a) < 0;
}

bool HasCabinFigures(const AircraftType& t) { return t.seats > 0 && t.price > 0; }

// A negative filter lets every type through. A threshold of 30 accepts a condition of 300 or less.
// The type must be known to be in the table before the last line reads its cabin classes.
bool DueForRefit(const GameManager& world, const Aircraft& a, int32_t typeFilter, int32_t threshold) {
    if (typeFilter >= 0 && a.typeIndex != typeFilter) return false;
    if (a.deliveryMonths != 0 || a.serviceLifeMonths < 1 || a.bookValue < 1) return false;
    if (a.condition > threshold * 10 || !world.aircraftTypes.Contains(a.typeIndex)) return false;
    return world.aircraftTypes[static_cast<std::size_t>(a.typeIndex)].cabinClasses != 0;
}

// Reads the type without a bounds check and passes its seats and price on to the cabin figures, so
// callers test Contains and HasCabinFigures first.
ServiceScore ScoreOf(const GameManager& world, const Aircraft& a) {
    const AircraftType& t = world.aircraftTypes[static_cast<std::size_t>(a.typeIndex)];
    // Each class's share of the floor as the aircraft is seated now; a type of
    // one class counts all of it economy, one of two classes no first class.
    CabinMaths::Shares share = CabinMaths::SharesOf(t.seats, a.seatPitch, a.seats);
    if (t.cabinClasses == 1) share = {1.0f, 0.0f, 0.0f};
    if (t.cabinClasses == 2) share[2] = 0.0f;
    CabinMaths::Counts levels{};
    CabinMaths::Grid flags{};
    // The aircraft keeps one packed service code per class; this splits each into the level and
    // flags that the cabin cost takes.
    for (int c = 0; c < CabinMaths::Classes; ++c) CabinMaths::UnpackServiceCode(a.classC[c], levels[c], flags[c]);
    const CabinMaths::Cost cabin =
        CabinMaths::CabinCost(CabinMaths::Use::Refit, t.price, t.seats, a.seats, levels, flags);
    const float comfort =
        CabinMaths::Comfort(t.columnTwentyTwo, world.currentMonth, a.seatPitch, share, cabin.spend, t.price);
    return {CabinMaths::RefitCharge(cabin.cost, a.serviceLifeMonths),
            comfort * CabinMaths::RefitAgeFactor(a.serviceLifeMonths)};
}

// Multiplies before dividing, so that little is cut off: 104 gives 62, where dividing first would
// give 60.
int64_t SalePrice(int64_t bookValues) { return bookValues * 3 / 5; }

// Works on its own copy of the list, so sorting it leaves the caller's order alone.
void RemoveFromPlayerFleet(GameManager& world, std::vector<int32_t> fleetIndexes) {
    // From the highest down: a removal moves only the entries above it.
    std::sort(fleetIndexes.begin(), fleetIndexes.end(), std::greater<>());
    for (const int32_t i : fleetIndexes) RouteOps::RemoveAircraft(world, PlayerCompany, i);
    RouteOps::RecountCompany(world, PlayerCompany);
}

// Widened before the multiplication: 15 times a price of 200,000,000 no longer fits 32 bits.
int64_t Deposit(const AircraftType& t) { return static_cast<int64_t>(t.price) * 15 / 100; }

int32_t LeasedCount(const GameManager& world) {
    int32_t leased = 0;
    const int32_t n = world.FleetSize(PlayerCompany);
    for (int32_t i = 0; i < n; ++i)
        if (world.fleets[PlayerCompany][static_cast<std::size_t>(i)].bookValue == 0) ++leased;
    return leased;
}

// Reaching the limit already refuses. With 12 aircraft the limit is about 3.6, so 3 leased pass
// and 4 do not; with an empty fleet it is 0 and no lease passes. The share is measured on the
// fleet as it stands at the call.
actions::Verdict LeaseShare(const GameManager& world, int32_t leasedAfter) {
    const float limit = 0.3f * static_cast<float>(world.fleetCount[PlayerCompany]);
    if (limit <= static_cast<float>(leasedAfter)) return actions::Verdict::Refuse(MessageId::LeaseShareLimit);
    return actions::Verdict::Ok();
}

}  // namespace fleet_edits
