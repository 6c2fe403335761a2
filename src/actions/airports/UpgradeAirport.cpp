/*
 * Places an upgrade order: Apply takes the money and records when the work is due, but leaves the
 * level as it is.
 */
#include "actions/airports/UpgradeAirport.h"

#include "actions/airports/AirportTerms.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict UpgradeAirport::Check(const GameManager& world) const {
    using actions::Verdict;
    if (!AirportTerms::PlayerOwns(world, airport)) return Verdict::Refuse(MessageId::ActionUnavailable);
    const int32_t level = world.airportStates[airport].level;
    // Tested before the price, so UpgradePrice is asked only about levels below the top.
    if (level >= AirportTerms::TopLevel || AirportTerms::UpgradePending(world, airport))
        return Verdict::Refuse(MessageId::ActionUnavailable);
    if (world.companyMoney[PlayerCompany] < AirportTerms::UpgradePrice(level))
        return Verdict::Refuse(MessageId::NotEnoughMoney);
    return Verdict::Ok();
}

UpgradeAirport::Applied UpgradeAirport::Apply(GameManager& world) const {
    AirportState& s = world.airportStates[airport];
    // The price depends on the current level, the same one Check compared with the cash.
    const int32_t price = AirportTerms::UpgradePrice(s.level);
    s.upgradeCountdown = AirportTerms::UpgradeMonths;
    world.companyMoney[PlayerCompany] -= price;
    // With three months to wait, an order in month 14 is due in month 17.
    s.upgradeDueMonth = world.currentMonth + AirportTerms::UpgradeMonths;
    return {price};
}
