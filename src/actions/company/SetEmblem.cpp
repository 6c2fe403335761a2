/*
 * Stores the emblem's number for the player's company, after a range check that logs the number it
 * turns down.
 */
#include "actions/company/SetEmblem.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/GameManager.h"

actions::Verdict SetEmblem::Check(const GameManager&) const {
    // NoLogo is the lowest number accepted; EmblemCount itself is already one too many.
    if (emblem >= GameConstants::NoLogo && emblem < EmblemCount) return actions::Verdict::Ok();
    engine::Debug::LogError(fmt::format("emblem: there is no emblem {}", emblem));
    return actions::Verdict::Refuse(MessageId::ActionUnavailable);
}

SetEmblem::Applied SetEmblem::Apply(GameManager& world) const {
    world.companyLogo[GameConstants::PlayerCompany] = emblem;
    return {};
}
