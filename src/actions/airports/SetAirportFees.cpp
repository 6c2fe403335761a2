/*
 * Writes the whole set of fees in one go; a fee out of range is adjusted rather than refused.
 */
#include "actions/airports/SetAirportFees.h"

#include <algorithm>

#include "state/GameManager.h"

actions::Verdict SetAirportFees::Check(const GameManager& world) const {
    if (!AirportTerms::PlayerOwns(world, airport)) return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    return actions::Verdict::Ok();
}

SetAirportFees::Applied SetAirportFees::Apply(GameManager& world) const {
    AirportState& s = world.airportStates[airport];
    // Fees, FeeFields and FeeMaxima are matched by index, so they must keep the same order. A fee
    // of -5 is stored as 0.
    for (size_t k = 0; k < fees.size(); ++k)
        s.*AirportTerms::FeeFields[k] = std::clamp(fees[k], 0, AirportTerms::FeeMaxima[k]);
    return {};
}
