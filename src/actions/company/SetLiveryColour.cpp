/*
 * Paints the chosen livery parts of the player's company in one colour. Check looks at the three
 * channels only; which parts change is left to Apply.
 */
#include "actions/company/SetLiveryColour.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/GameManager.h"

actions::Verdict SetLiveryColour::Check(const GameManager&) const {
    if (std::all_of(colour.begin(), colour.end(), [](int32_t c) { return c >= 0 && c <= 255; }))
        return actions::Verdict::Ok();
    engine::Debug::LogError(fmt::format("livery: no colour ({}, {}, {})", colour[0], colour[1], colour[2]));
    return actions::Verdict::Refuse(MessageId::ActionUnavailable);
}

SetLiveryColour::Applied SetLiveryColour::Apply(GameManager& world) const {
    auto& livery = world.companyClassTable[GameConstants::PlayerCompany];
    // With parts 0 and 2 chosen, entries 0 and 2 take the colour; with none chosen the livery
    // stays as it was.
    for (size_t k = 0; k < parts.size(); ++k)
        if (parts[k]) livery[k] = colour;
    return {};
}
