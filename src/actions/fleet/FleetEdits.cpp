#include "actions/fleet/FleetEdits.h"

#include <algorithm>

#include "state/GameManager.h"
#include "state/Truncate.h"

using GameConstants::PlayerCompany;

namespace fleet_edits {

namespace {

int64_t Units(Options o) {
    const int64_t engine = o.engine == 3 ? 2 : (o.engine == 1 || o.engine == 2 ? 1 : 0);
    return engine + (o.extra == 1 ? 1 : 0);
}

}  // namespace

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

int32_t OptionUnit(int32_t typePrice) { return typePrice / 10; }

int64_t OptionsPrice(int32_t unit, Options chosen, Options installed) {
    return (Units(chosen) - Units(installed)) * unit;
}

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

int64_t Deposit(const AircraftType& t) { return static_cast<int64_t>(t.price) * 15 / 100; }

int32_t LeasedCount(const GameManager& world) {
    int32_t leased = 0;
    const int32_t n = world.FleetSize(PlayerCompany);
    for (int32_t i = 0; i < n; ++i)
        if (world.fleets[PlayerCompany][static_cast<std::size_t>(i)].bookValue == 0) ++leased;
    return leased;
}

actions::Verdict LeaseShare(const GameManager& world, int32_t leasedAfter) {
    const float limit = 0.3f * static_cast<float>(world.fleetCount[PlayerCompany]);
    if (limit <= static_cast<float>(leasedAfter)) return actions::Verdict::Refuse(MessageId::LeaseShareLimit);
    return actions::Verdict::Ok();
}

}  // namespace fleet_edits
