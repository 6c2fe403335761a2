/*
 * Validates a whole set of flags, then replaces the world's flags and derives the total from them.
 */
#include "actions/airports/SetAirportsInPlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/GameManager.h"

using GameConstants::AirportsInUse;

actions::Verdict SetAirportsInPlay::Check(const GameManager&) const {
    // The spare slot is tested too, so a 2 there refuses the set although Apply would ignore it.
    const auto odd = std::find_if(flags.begin(), flags.end(), [](int32_t f) { return f != 0 && f != 1; });
    if (odd == flags.end()) return actions::Verdict::Ok();
    engine::Debug::LogError(fmt::format("airports in play: airport {} flagged {}", odd - flags.begin(), *odd));
    return actions::Verdict::Refuse(MessageId::ActionUnavailable);
}

SetAirportsInPlay::Applied SetAirportsInPlay::Apply(GameManager& world) const {
    for (int a = 0; a < GameConstants::AirportSlots; ++a) world.airportFlag[a] = a < AirportsInUse ? flags[a] : 0;
    // Counted from the flags just written, so the total cannot disagree with them.
    world.gameSetupC =
        static_cast<int32_t>(std::count(world.airportFlag.begin(), world.airportFlag.begin() + AirportsInUse, 1));
    return {world.gameSetupC};
}
