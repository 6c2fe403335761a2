/*
 * Turns the chosen options and catering slots of a leg into the compact form the plan and the
 * route record keep. Settle is the centre: it computes the option and catering values, packs the
 * choices into a mask and a base-50 number, and adds up spend and level. StoreLegSettings writes
 * the result into the plan, from which PlannedRoute later builds the new route, while
 * ServiceDiffers and ServiceChange serve a route that already exists.
 */
#include "routes/RouteServiceRules.h"

#include <algorithm>

#include "actions/routes/RouteEdits.h"
#include "state/GameManager.h"
#include "state/Truncate.h"

using namespace GameConstants;

namespace {

constexpr float FullCateringDistance = 15000.0f;
constexpr float FullCateringTotal = 50.0f;
// Powers of 50, from the fifth down to 1. The largest packed value is 50^6 - 1 = 15,624,999,999,
// which needs 64 bits.
constexpr std::array<int64_t, RouteServiceRules::SlotCount> DigitWeights{312'500'000, 6'250'000, 125'000, 2'500, 50, 1};

int32_t ItemCostOf(int32_t item) {
    // An item outside the catalogue costs 0, yet the catering count still sees its slot as filled.
    return item >= 0 && item < RouteServiceRules::ItemCount ? RouteServiceRules::ItemCost[item] : 0;
}

}  // namespace

RouteServiceRules::OptionValues RouteServiceRules::ComputeOptionValues(const Options& chosen, float legDistance) {
    OptionValues v;
    float points = 0;
    for (int k = 0; k < OptionCount; ++k) {
        if (!chosen[k]) continue;
        // An option used by 80 percent at a unit cost of 2 adds 1.6 per passenger.
        v.cost += static_cast<float>(UsePercent[k]) / 100.0f * static_cast<float>(UnitCost[k]);
        points += static_cast<float>(LevelPoints[k]);
    }
    // From 9000 km on the scale is 1. At 4000 km it is 0.5, so 10 points give a level of 20.
    const float scale = std::min((legDistance + 1000.0f) / 10000.0f, 1.0f);
    v.level = std::min(points / scale, MaxPartLevel);
    return v;
}

RouteServiceRules::CateringValues RouteServiceRules::ComputeCateringValues(const Slots& slots, float legDistance) {
    CateringValues v;
    for (int p = 0; p < SlotCount; p += 2) {
        const int32_t x = slots[p];
        const int32_t y = slots[p + 1];
        const float cx = static_cast<float>(ItemCostOf(x));
        const float cy = static_cast<float>(ItemCostOf(y));
        // A pair of two empty slots falls through to the average and adds 0. A cheap second item
        // lowers the total: 18 alone counts 18, 18 with 4 only 11.
        if (x != 0 && y == 0)
            v.total += cx;
        else if (x == 0 && y != 0)
            v.total += cy;
        else
            v.total += (cx + cy) * 0.5f;
        v.count += (x != 0 ? 1 : 0) + (y != 0 ? 1 : 0);
    }
    // With nothing chosen the level stays 0, which also keeps a leg of length 0 from dividing 0 by
    // 0. At 7500 km the full total is 25, so a total of 12.5 gives a level of 20.
    if (v.total != 0) {
        const float full = legDistance / FullCateringDistance * FullCateringTotal;
        const float r = v.total / full;
        v.level = r > 1.0f ? MaxPartLevel : r * MaxPartLevel;
    }
    return v;
}

int64_t RouteServiceRules::PackSlots(const Slots& slots) {
    int64_t packed = 0;
    // The clamp keeps each digit below 50; a larger one would carry into the slot before it.
    for (int j = 0; j < SlotCount; ++j) packed += static_cast<int64_t>(std::clamp(slots[j], 0, 49)) * DigitWeights[j];
    return packed;
}

RouteServiceRules::Slots RouteServiceRules::UnpackSlots(int64_t packed) {
    Slots slots{};
    // A packed 157 gives 157 / 50 % 50 = 3 in slot 4 and 157 % 50 = 7 in slot 5.
    for (int j = 0; j < SlotCount; ++j) slots[j] = static_cast<int32_t>((packed / DigitWeights[j]) % 50);
    return slots;
}

int32_t RouteServiceRules::OptionMask(const Options& chosen) {
    // Bit k stands for option k: options 0 and 2 give 5.
    int32_t mask = 0;
    for (int k = 0; k < OptionCount; ++k)
        if (chosen[k]) mask |= 1 << k;
    return mask;
}

RouteServiceRules::Options RouteServiceRules::OptionsOfMask(int32_t mask) {
    Options chosen{};
    for (int k = 0; k < OptionCount; ++k) chosen[k] = (mask >> k & 1) != 0;
    return chosen;
}

RouteServiceRules::LegSettings RouteServiceRules::Settle(const Options& chosen, const Slots& slots, float legDistance) {
    const OptionValues o = ComputeOptionValues(chosen, legDistance);
    const CateringValues c = ComputeCateringValues(slots, legDistance);
    LegSettings s;
    s.optionMask = OptionMask(chosen);
    s.packedSlots = PackSlots(slots);
    // The parts are added before the cut, so their fractions count together: 1.6 + 12.5 gives 14,
    // not 13.
    s.spend = TruncateToInt(o.cost + c.total);
    s.level = c.level + o.level + BaseLevel;
    return s;
}

void RouteServiceRules::StoreLegSettings(GameManager& gm, int leg, const LegSettings& s) {
    // Any other leg is ignored without a log, as the plan has entries for two.
    if (leg < 0 || leg > 1) return;
    gm.routePlan.cateringSlots[leg] = s.packedSlots;
    gm.routePlan.serviceOptions[leg] = s.optionMask;
    gm.routePlan.serviceSpend[leg] = s.spend;
    gm.routePlan.serviceLevel[leg] = s.level;
}

bool RouteServiceRules::ServiceDiffers(const Route& r, const LegSettings& s) {
    // The record keeps the packed slots in `money`. The levels are compared exactly, so both have
    // to come from the same computation.
    return r.serviceOption != s.optionMask || r.money != s.packedSlots || r.serviceSpend != s.spend ||
           r.serviceLevel != s.level;
}

int RouteServiceRules::SectionCount(float legDistance) {
    // The bounds are inclusive: exactly 5000 still shows one section.
    if (legDistance <= 5000.0f) return 1;
    if (legDistance <= 10000.0f) return 2;
    return 3;
}

bool RouteServiceRules::PaidOptionOffered(const GameManager& gm, int a, int b) {
    // Both indexes are checked before the lookup; an unknown airport means no offer.
    if (!gm.airports.Contains(a) || !gm.airports.Contains(b)) return false;
    return gm.airports[a].country != gm.airports[b].country;
}

actions::Verdict RouteServiceRules::PaidOptionCheck(const GameManager& gm, int64_t alreadyOwed) {
    return route_edits::CashCovers(gm, alreadyOwed + PaidOptionPrice);
}

OpenRoute RouteServiceRules::PlannedRoute(const GameManager& gm) {
    const RoutePlanDraft& plan = gm.routePlan;
    OpenRoute open{plan.kind, plan.airports, plan.airportPicks, plan.fleetIndexes, plan.frequency};
    // Every leg entry is filled, also the second one of a plan without a stop.
    for (size_t l = 0; l < open.legs.size(); ++l)
        open.legs[l] = {{plan.faresEconomy[l], plan.faresBusiness[l], plan.faresFirst[l]},
                        plan.serviceOptions[l],
                        plan.cateringSlots[l],
                        plan.serviceSpend[l],
                        plan.serviceLevel[l]};
    return open;
}

SetRouteService RouteServiceRules::ServiceChange(int routeIndex, const LegSettings& s) {
    return {routeIndex, s.optionMask, s.packedSlots, s.spend, s.level};
}
