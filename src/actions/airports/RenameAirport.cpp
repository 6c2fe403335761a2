/*
 * Check refuses with the first test that fails. Apply stores both texts without testing again, so
 * it relies on a passed Check.
 */
#include "actions/airports/RenameAirport.h"

#include "actions/airports/AirportTerms.h"
#include "state/GameManager.h"

actions::Verdict RenameAirport::Check(const GameManager& world) const {
    if (!AirportTerms::PlayerOwns(world, airport)) return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    if (actions::Verdict refusal = AirportTerms::CheckName(name); !refusal.ok()) return refusal;
    return AirportTerms::CheckCode(code);
}

RenameAirport::Applied RenameAirport::Apply(GameManager& world) const {
    AirportState& s = world.airportStates[airport];
    s.textA = name;
    // Upper-casing happens here, so CheckCode sees the code as it was entered.
    s.textB = AirportTerms::UpperCased(code);
    return {};
}
