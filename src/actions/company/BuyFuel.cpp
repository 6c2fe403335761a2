/*
 * Check and Apply both take the charge from FuelTerms::BuyAmount, so the sum tested against the
 * cash is the sum paid while the world stays unchanged.
 */
#include "actions/company/BuyFuel.h"

#include "actions/company/FuelTerms.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using actions::Verdict;
using GameConstants::PlayerCompany;

Verdict BuyFuel::Check(const GameManager& world) const {
    if (quantity < 1 || quantity > FuelTerms::Room(world)) return Verdict::Refuse(MessageId::ActionUnavailable);
    if (FuelTerms::BuyAmount(world, quantity) > world.companyMoney[PlayerCompany])
        return Verdict::Refuse(MessageId::NotEnoughMoney);
    return Verdict::Ok();
}

BuyFuel::Applied BuyFuel::Apply(GameManager& world) const {
    const int64_t amount = FuelTerms::BuyAmount(world, quantity);
    // Must come before the stock grows, because the average adds the quantity itself: 100 in stock
    // plus 50 bought is divided by 150, not 200.
    world.companyFuelStockPrice[PlayerCompany] = FuelTerms::AveragePriceAfterBuying(world, quantity);
    world.companyFuelStock[PlayerCompany] += static_cast<float>(quantity);
    world.companyMoney[PlayerCompany] -= amount;
    return {amount};
}
