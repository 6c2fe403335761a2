/*
 * Adds one amount to cash and company value. Nothing here recognises a repeat, so each Apply
 * credits the amount again.
 */
#include "actions/company/CreditPurchase.h"

#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict CreditPurchase::Check(const GameManager&) const { return actions::Verdict::Ok(); }

CreditPurchase::Applied CreditPurchase::Apply(GameManager& world) const {
    world.companyMoney[PlayerCompany] += amount;
    world.companyValue[PlayerCompany] += amount;
    return {};
}
