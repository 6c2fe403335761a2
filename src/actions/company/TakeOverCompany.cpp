/*
 * Carries out a take-over through CompanyOps, which supplies the candidate test, the price, the
 * room check and the exchange itself. Check changes nothing in the world; Apply relies on it
 * having passed.
 */
#include "actions/company/TakeOverCompany.h"

#include <string>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/CompanyOps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict TakeOverCompany::Check(const GameManager& world) const {
    using actions::Verdict;
    if (!CompanyOps::IsTakeoverCandidate(world, company) || !world.CompanyActive(PlayerCompany)) {
        engine::Debug::LogWarning(fmt::format("take-over: company {} cannot be taken over", company));
        return Verdict::Refuse(MessageId::ActionUnavailable);
    }
    if (world.companyMoney[PlayerCompany] < CompanyOps::TakeoverPrice(world, company))
        return Verdict::Refuse(MessageId::NotEnoughMoney);
    // An empty result means the merge fits; otherwise its message is passed on with the limit as
    // text.
    if (const auto refusal = CompanyOps::CheckExchange(world, PlayerCompany, company))
        return Verdict::Refuse(refusal->message, std::to_string(refusal->limit));
    return Verdict::Ok();
}

TakeOverCompany::Applied TakeOverCompany::Apply(GameManager& world) const {
    // Read before the exchange, because the price rests on the rival's fleet, which the exchange
    // hands over.
    const int64_t price = CompanyOps::TakeoverPrice(world, company);
    CompanyOps::Exchange(world, PlayerCompany, company);
    return {price};
}
