/*
 * Sets one on/off facility count in the player's record, once Check has ruled out unknown kinds
 * and a cargo terminal still in use.
 */
#include "actions/airports/SwitchAirportFacility.h"

#include <fmt/format.h>

#include "actions/airports/AirportTerms.h"
#include "actions/airports/SlotTerms.h"
#include "engine/Debug.h"
#include "state/GameManager.h"

actions::Verdict SwitchAirportFacility::Check(const GameManager& world) const {
    if (!AirportTerms::IsAirport(airport) || !SlotTerms::IsToggleKind(kind)) {
        engine::Debug::LogError(fmt::format("airport facility: no kind {} at airport {}", kind, airport));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    // The final 1 asks for freight routes. Switching on, and the other two kinds, skip the route
    // search.
    if (kind == SlotTerms::KindCargo && !on && SlotTerms::RouteEndsAt(world, airport, pick, 1))
        return actions::Verdict::Refuse(MessageId::CargoTerminalInUse);
    return actions::Verdict::Ok();
}

// ToggleField gives null for a kind outside 4 to 6 and its result is dereferenced directly, so
// Check must have passed first.
SwitchAirportFacility::Applied SwitchAirportFacility::Apply(GameManager& world) const {
    *SlotTerms::ToggleField(world.companyAirports[SlotTerms::Player][airport], kind) = on ? 1 : 0;
    return {};
}
