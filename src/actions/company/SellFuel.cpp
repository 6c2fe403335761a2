/*
 * Turns part of the player's fuel stock into cash, with one quantity driving both sides: Apply
 * takes it off the stock and credits its worth. Check must pass first, since Apply does not test
 * the quantity again.
 */
#include "actions/company/SellFuel.h"

#include "actions/company/FuelTerms.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"

using actions::Verdict;
using GameConstants::PlayerCompany;

Verdict SellFuel::Check(const GameManager& world) const {
    if (quantity < 1 || quantity > FuelTerms::MostToSell(world)) return Verdict::Refuse(MessageId::ActionUnavailable);
    return Verdict::Ok();
}

SellFuel::Applied SellFuel::Apply(GameManager& world) const {
    // Worked out before the stock is touched; the same figure is credited and returned.
    const int64_t amount = FuelTerms::SaleAmount(world, quantity);
    world.companyFuelStock[PlayerCompany] -= static_cast<float>(quantity);
    Saturating::Add(world.companyMoney[PlayerCompany], amount);
    return {amount};
}
