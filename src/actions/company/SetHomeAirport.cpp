/*
 * Sets the player's home airport once Allowed has passed it. Check adds only the log line and the
 * refusal, so other callers can ask Allowed about an airport without either.
 */
#include "actions/company/SetHomeAirport.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/GameManager.h"

using namespace GameConstants;

bool SetHomeAirport::Allowed(const GameManager& world, int a) {
    // Each index is tested before it is used: the airport before its record is read, the country
    // before it looks up the region.
    if (a < 0 || a >= AirportSlots) return false;
    const int country = world.airports[a].country;
    if (country < 0 || country >= CountryCount) return false;
    const int region = world.countryRegion[static_cast<size_t>(country)];
    return world.airports[a].state == 1 && world.airportFlag[a] == 1 && region >= 0 && region < RegionCount;
}

actions::Verdict SetHomeAirport::Check(const GameManager& world) const {
    if (Allowed(world, airport)) return actions::Verdict::Ok();
    engine::Debug::LogError(fmt::format("home airport: airport {} is not open and in play", airport));
    return actions::Verdict::Refuse(MessageId::ActionUnavailable);
}

SetHomeAirport::Applied SetHomeAirport::Apply(GameManager& world) const {
    world.companyHomeAirport[PlayerCompany] = airport;
    return {};
}
