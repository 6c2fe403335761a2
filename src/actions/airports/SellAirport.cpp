/*
 * Pays the player for the airport and clears its owner. Apply relies on Check for the ownership
 * and the index.
 */
#include "actions/airports/SellAirport.h"

#include "actions/airports/AirportTerms.h"
#include "state/GameManager.h"

actions::Verdict SellAirport::Check(const GameManager& world) const {
    if (!AirportTerms::PlayerOwns(world, airport)) return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    return actions::Verdict::Ok();
}

SellAirport::Applied SellAirport::Apply(GameManager& world) const {
    // Priced once, while the player still owns the airport, so cash and result agree.
    const int64_t credit = AirportTerms::SaleCredit(world, airport);
    world.companyMoney[GameConstants::PlayerCompany] += credit;
    world.airportStates[airport].owner = 0;
    return {credit};
}
