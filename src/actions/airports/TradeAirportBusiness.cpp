/*
 * One action covers both directions: whether the player holds the business now decides between
 * selling and buying. Check and Apply each read that from the world, so nothing should change it
 * between the two calls.
 */
#include "actions/airports/TradeAirportBusiness.h"

#include "actions/airports/AirportTerms.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict TradeAirportBusiness::Check(const GameManager& world) const {
    const int32_t price = AirportTerms::BusinessPrice(world, airport, item);
    if (!AirportTerms::IsBusiness(airport, item) || price <= 0)
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    // Cash matters only for a purchase; a sale goes through even with an empty account.
    if (!AirportTerms::BusinessHeld(world, airport, item) && world.companyMoney[PlayerCompany] < price)
        return actions::Verdict::Refuse(MessageId::NotEnoughMoney);
    return actions::Verdict::Ok();
}

TradeAirportBusiness::Applied TradeAirportBusiness::Apply(GameManager& world) const {
    const int32_t price = AirportTerms::BusinessPrice(world, airport, item);
    // A reference into the player's record, picked by the item's member pointer, so assigning to
    // it changes the world.
    int32_t& held = world.companyAirports[GameConstants::PlayerCompany][airport].*
                    AirportTerms::Businesses[static_cast<size_t>(item)].held;
    if (held > 0) {
        const int64_t credit = AirportTerms::BusinessSaleCredit(price);
        held = 0;
        world.companyMoney[PlayerCompany] += credit;
        return {true, credit};
    }
    // A purchase reports its price as a positive amount; the sold flag tells the direction.
    held = 1;
    world.companyMoney[PlayerCompany] -= price;
    return {false, price};
}
