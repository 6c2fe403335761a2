/*
 * Buys an unowned airport for the player at the price worked out from its level and demands, plus
 * the points the action carries. Apply makes no tests and needs an OK check first.
 */
#include "actions/airports/BuyAirport.h"

#include "actions/airports/AirportTerms.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict BuyAirport::Check(const GameManager& world) const {
    using actions::Verdict;
    if (!AirportTerms::IsAirport(airport) || world.airportStates[airport].owner != 0)
        return Verdict::Refuse(MessageId::AirportNotAcquirable);
    if (world.companyMoney[PlayerCompany] < AirportTerms::AirportPrice(world, airport))
        return Verdict::Refuse(MessageId::NotEnoughMoney);
    if (world.secondBalance < secondPrice) return Verdict::Refuse(MessageId::AskOpenShopForPoints);
    return Verdict::Ok();
}

BuyAirport::Applied BuyAirport::Apply(GameManager& world) const {
    // Worked out afresh instead of being kept from Check, so the two agree only while the
    // airport's level and demands stay unchanged between them.
    const int64_t price = AirportTerms::AirportPrice(world, airport);
    world.companyMoney[PlayerCompany] -= price;
    world.secondBalance -= secondPrice;
    world.airportStates[airport].owner = AirportTerms::PlayerOwner;
    return {price};
}
