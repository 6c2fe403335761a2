/*
 * Finds the aircraft due a refit, prices them and renews them. Check and Apply each call Plan
 * afresh, so they agree only while the world stays unchanged between them. Check has to pass
 * first, because Apply scores every aircraft without testing whether its type has cabin figures.
 */
#include "actions/fleet/RefitFleet.h"

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "engine/Debug.h"
#include "state/GameManager.h"
#include "state/Truncate.h"

using GameConstants::PlayerCompany;

RefitFleet::Refit RefitFleet::Plan(const GameManager& world) const {
    Refit refit;
    const int32_t n = world.FleetSize(PlayerCompany);
    for (int32_t i = 0; i < n; ++i) {
        const Aircraft& a = world.fleets[PlayerCompany][static_cast<std::size_t>(i)];
        if (!fleet_edits::DueForRefit(world, a, typeFilter, threshold)) continue;
        refit.fleetIndexes.push_back(i);
        // A type without cabin figures stays in the list but adds no cost: Check needs to find it
        // there to refuse the refit.
        if (fleet_edits::HasCabinFigures(world.aircraftTypes[static_cast<std::size_t>(a.typeIndex)]))
            refit.total += fleet_edits::ScoreOf(world, a).cost;
    }
    return refit;
}

actions::Verdict RefitFleet::Check(const GameManager& world) const {
    const Refit refit = Plan(world);
    if (refit.fleetIndexes.empty()) return actions::Verdict::Refuse(MessageId::NoAircraftMatchThreshold);
    for (const int32_t i : refit.fleetIndexes) {
        const int32_t type = world.fleets[PlayerCompany][static_cast<std::size_t>(i)].typeIndex;
        if (fleet_edits::HasCabinFigures(world.aircraftTypes[static_cast<std::size_t>(type)])) continue;
        engine::Debug::LogError(
            fmt::format("fleet refit: aircraft {} is of type {}, which has no seats or no price", i, type));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    return actions::Verdict::Ok();
}

RefitFleet::Applied RefitFleet::Apply(GameManager& world) const {
    // The list and the total are fixed before the first aircraft changes, so what the loop writes
    // cannot alter who is refitted or what is charged.
    const Refit refit = Plan(world);
    for (const int32_t i : refit.fleetIndexes) {
        Aircraft& a = world.fleets[PlayerCompany][static_cast<std::size_t>(i)];
        const fleet_edits::ServiceScore score = fleet_edits::ScoreOf(world, a);
        a.condition = TruncateToInt(score.rating);
        a.bookValue = fleet_edits::Saturate(static_cast<int64_t>(a.bookValue) + score.cost / 2);
        a.refitMonth = world.currentMonth;
    }
    world.companyMoney[PlayerCompany] -= refit.total;
    return {static_cast<int32_t>(refit.fleetIndexes.size()), refit.total};
}
