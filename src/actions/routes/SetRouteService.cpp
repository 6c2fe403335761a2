/*
 * Stores the chosen service in the route's entry and takes the option's price when the stored mask
 * lacks the paid bit and the new one has it.
 */
#include "actions/routes/SetRouteService.h"

#include "actions/routes/RouteEdits.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

bool SetRouteService::BuysPaidOption(const GameManager& world) const {
    return route_edits::HasPaidOption(serviceOptions) &&
           !route_edits::HasPaidOption(world.routes[PlayerCompany][routeIndex].serviceOption);
}

actions::Verdict SetRouteService::Check(const GameManager& world) const {
    if (const actions::Verdict held = route_edits::RouteHeld(world, routeIndex, "route service"); !held.ok())
        return held;
    if (BuysPaidOption(world)) return route_edits::CashCovers(world, route_edits::PaidOptionPrice);
    return actions::Verdict::Ok();
}

SetRouteService::Applied SetRouteService::Apply(GameManager& world) const {
    // Must run before the mask is stored: BuysPaidOption compares it with the one in the entry,
    // and afterwards would find the option already there and charge nothing.
    if (BuysPaidOption(world)) world.companyMoney[PlayerCompany] -= route_edits::PaidOptionPrice;
    Route& r = world.routes[PlayerCompany][routeIndex];
    r.serviceOption = serviceOptions;
    r.money = cateringSlots;
    r.serviceSpend = serviceSpend;
    r.serviceLevel = serviceLevel;
    return {};
}
