/*
 * Fits performance options to one aircraft of the player's fleet and charges for the difference.
 * Check proves that the fleet index and the type index are usable, and Apply reads both tables
 * without testing them again. The pricing and the new figures come from fleet_edits.
 */
#include "actions/fleet/FitAircraftOptions.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict FitAircraftOptions::Check(const GameManager& world) const {
    // Comes first because the record below is read by this index.
    if (fleetIndex < 0 || fleetIndex >= world.FleetSize(PlayerCompany)) {
        engine::Debug::LogError(fmt::format("fitting options: the player has no aircraft {}", fleetIndex));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    const Aircraft& a = world.fleets[PlayerCompany][static_cast<std::size_t>(fleetIndex)];
    // Paying for options would give a leased aircraft a book value: it would count as owned.
    if (a.bookValue == 0) {
        engine::Debug::LogError(fmt::format("fitting options: aircraft {} is leased", fleetIndex));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    const int32_t type = a.typeIndex;
    if (!world.aircraftTypes.Contains(type)) {
        engine::Debug::LogError(
            fmt::format("fitting options: aircraft {} is of type {}, which is not in the table", fleetIndex, type));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    return actions::Verdict::Ok();
}

FitAircraftOptions::Applied FitAircraftOptions::Apply(GameManager& world) const {
    Aircraft& a = world.fleets[PlayerCompany][static_cast<std::size_t>(fleetIndex)];
    const AircraftType& t = world.aircraftTypes[static_cast<std::size_t>(a.typeIndex)];
    // Must come before the option fields are overwritten, as it compares the new choice with them.
    // For a type priced 50,000,000, going from engine option 1 to 3 costs one unit more:
    // 5,000,000.
    const int64_t price =
        fleet_edits::OptionsPrice(fleet_edits::OptionUnit(t.price), options, {a.engineOption, a.extraOption});
    world.companyMoney[PlayerCompany] -= price;
    // The sum is made in 64 bits and only then held to the 32-bit field.
    a.bookValue = fleet_edits::Saturate(a.bookValue + price);
    a.engineOption = options.engine;
    a.extraOption = options.extra;
    // Starts again from the type's figures, so bonuses fitted earlier are not counted twice.
    fleet_edits::FitOptionFigures(a, t, options);
    return {price};
}
