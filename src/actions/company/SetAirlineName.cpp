/*
 * Replaces the player's company name with the typed one; Apply copies it unchanged, so Check has
 * to stop unusable names beforehand.
 */
#include "actions/company/SetAirlineName.h"

#include "state/TypedNames.h"
#include "state/GameManager.h"

actions::Verdict SetAirlineName::Check(const GameManager&) const {
    // Tested first, so that an empty field gets its own message.
    if (name.empty()) return actions::Verdict::Refuse(MessageId::AirlineNameMissing);
    if (!typed_names::HoldsNoSeparator(name)) return actions::Verdict::Refuse(MessageId::CharacterNotAllowed);
    return actions::Verdict::Ok();
}

SetAirlineName::Applied SetAirlineName::Apply(GameManager& world) const {
    world.companyNames[GameConstants::PlayerCompany] = name;
    return {};
}
